/*
 * Alternates between an error popup and a wait for as long as the network is away. Closing the
 * popup puts up a loader and schedules the next popup; Hide ends the cycle and clears both. The
 * haveInternet flag tells the close handler which of the two cases it is in.
 */
#include "game/screens/notices/NoInternetPopupDisplayer.h"

#include "framework/core/analytics/TalvekTracker.h"
#include "framework/online/localization/LocalizationExtension.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "framework/ui/widgets/look/Loader.h"
#include "game/core/views/ErrorPopup.h"

namespace Zelto {

void NoInternetPopupDisplayer::Display() {
    Talvek::Utilities::TalvekTracker::Instance().TrackEvent("NoInternet");
    Engine::Log::Info("NoInternetPopupDisplayer - Display");
    haveInternet = false;
    HandleNoInternet();
}

void NoInternetPopupDisplayer::Hide() {
    Engine::Log::Info("NoInternetPopupDisplayer - Hide");
    // Must come before the popup is closed, or the close handler would take it for the player's
    // doing and start another round.
    haveInternet = true;
    HandleInternetReached();
}

void NoInternetPopupDisplayer::HandleNoInternet() {
    if (haveInternet || errorPopup) {
        return;
    }
    // A new Display during the wait shows the popup at once, so the scheduled one is dropped.
    CancelInvokes();
    errorPopup = Talvek::Navigation::NavigationManager::Instance()->CreatePopup<ErrorPopup>();
    errorPopup->LocalizeTitle("popup.noInternet.title");
    errorPopup->LocalizeContent("popup.noInternet.content");
    errorPopup->OnClosed.Connect(*this, &NoInternetPopupDisplayer::HandlePopupClosed);
    errorPopup->Show();
}

void NoInternetPopupDisplayer::HandlePopupClosed() {
    errorPopup = nullptr;
    if (haveInternet) {
        return;
    }
    // The loader is made in the first round and kept through later ones until the network is back.
    if (!loader) {
        loader = Engine::Instantiate(loaderTemplate, Object());
        loader->Require<Loader>().SetContent(Talvek::Localization::Localize("loader.noInternet.content"));
    }
    Invoke(delaySecToReDisplayErrorPopup, &NoInternetPopupDisplayer::HandleNoInternet);
}

void NoInternetPopupDisplayer::HandleInternetReached() {
    if (errorPopup) {
        errorPopup->Close();
    }
    if (const auto shown = std::exchange(loader, nullptr)) {
        shown->Destroy();
    }
    CancelInvokes();
}

} // namespace Zelto
