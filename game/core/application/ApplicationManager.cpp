/*
 * Passes requests from the screens on to the browser, the share sheet or an error popup, and works
 * out whether the running version is on sale yet. The page methods build or look up an address and
 * end in OpenURL, which shows a toast when the address could not be opened. The two delayed share
 * methods start the same coroutine, which waits for the end of the frame and then calls
 * ShareTexture. The sale check remembers only a positive comparison.
 */
#include "game/core/application/ApplicationManager.h"

#include "engine/base/Text.h"
#include "engine/system/device/Application.h"
#include "engine/ui/loop/ScreenCapture.h"
#include "framework/core/analytics/TalvekTracker.h"
#include "framework/core/device/AndroidPlugins.h"
#include "framework/core/utilities/UrlOpener.h"
#include "framework/online/config/RemoteConfigManager.h"
#include "framework/online/localization/LocalizationExtension.h"
#include "framework/online/localization/LocalizationManager.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/application/AppConfig.h"
#include "game/core/application/Version.h"
#include "game/core/views/ErrorPopup.h"
#include "platform/Current.h"
#include "platform/IShareSheet.h"

namespace Zelto {
namespace {

using Talvek::Localization::LocalizationManager;
using Talvek::Navigation::NavigationManager;
using Talvek::RemoteConfig::RemoteConfigManager;

// The label "NETWORK" gives "error.NETWORK" if the localization has that key, and "error.GENERIC"
// if not. An empty label is always generic.
std::string TextKeyOf(const std::string& error) {
    const std::string key = "error." + error;
    return !error.empty() && LocalizationManager::Instance().HasLocalization2(key) ? key : "error.GENERIC";
}

void OpenRemotePage(const std::string& key) {
    ApplicationManager::OpenURL(RemoteConfigManager::Instance().GetValue(key, AppConfig::Instance().PlaceholderPage()));
}

// The parameters are taken by value because the coroutine outlives the call that starts it, and
// references to the caller's strings would dangle after the wait.
Engine::Routine ShareAtEndOfFrame(std::string subject, std::string message, std::string url,
                                  std::function<Engine::TexturePtr()> takePicture) {
    co_await Engine::EndOfFrame();
    // The picture is asked for only after the wait, so that a screenshot is taken at the end of
    // the frame and not in the middle of it.
    ApplicationManager::ShareTexture(std::move(subject), std::move(message), std::move(url), takePicture());
}

} // namespace

ApplicationManager& ApplicationManager::Instance() {
    static ApplicationManager instance;
    return instance;
}

Engine::Ref<ErrorPopup> ApplicationManager::DisplayErrorPopup(const std::string& error, Engine::Action callback,
                                                              bool trackError) {
    auto& tracker = Talvek::Utilities::TalvekTracker::Instance();
    // Needed even when trackError is false, since the log line and the popup both show the code.
    const std::string code = tracker.GetErrorCode(error);
    Engine::Log::Warning("ApplicationManager - DisplayErrorPopup() error={} hashCode={}", error, code);
    if (trackError) {
        tracker.TrackError(error);
    }

    auto popup = NavigationManager::Instance()->CreatePopup<ErrorPopup>(error.empty() ? "generic" : error);
    // Connected before Show, so the listener is in place however soon the popup closes.
    if (callback) {
        popup->OnClosed.Connect(std::move(callback));
    }
    popup->LocalizeTitle("errorPopup.title");
    popup->LocalizeContent(TextKeyOf(error));
    popup->SetCode(code);
    popup->Show();
    return popup;
}

void ApplicationManager::GotoTheStorePage() {
    if (const std::string url = AppConfig::Instance().GetStoreUrl(); !Engine::Text::Trim(url).empty()) {
        OpenURL(url);
    }
}

void ApplicationManager::OpenCguPage() {
    OpenRemotePage("cgu_url");
}

void ApplicationManager::OpenPrivacyPage() {
    OpenRemotePage("privacy_policy_url");
}

std::string ApplicationManager::InsertUrlParams(const std::string& url) {
    using Engine::Text::Replace;
    // With language id 2, code "fr" and application code "ZNQ", "?l=$LANG&i=$LANGID&a=$APPCODE"
    // becomes "?l=fr&i=2&a=ZNQ". In the other order "$LANGID" would turn into "frID".
    const auto language = LocalizationManager::Instance().GetCurrentLanguage();
    // "$LANG" is the beginning of "$LANGID", so the longer one goes first.
    std::string filled = Replace(url, "$LANGID", std::to_string(language->LanguageId));
    filled = Replace(filled, "$LANG", language->LanguageCode);
    return Replace(filled, "$APPCODE", AppConfig::Instance().AppCode());
}

void ApplicationManager::OpenURL(const std::string& url, bool /*usewebview*/) {
    if (!Talvek::Utilities::EngineUrlOpener().OpenUrl(url)) {
        Talvek::Utilities::AndroidPlugins::DisplayToast(Talvek::Localization::Localize("toast.pageNotOpened", url));
    }
}

void ApplicationManager::ShareImageAndText(std::string subject, std::string message, std::string url,
                                           Engine::TexturePtr picture) {
    // The function merely hands back the picture it carries, which lets a ready picture use the
    // same coroutine as a screenshot.
    NavigationManager::Instance()->StartRoutine(ShareAtEndOfFrame(
        std::move(subject), std::move(message), std::move(url), [picture = std::move(picture)] { return picture; }));
}

void ApplicationManager::TakeScreenshotAndShare(std::string subject, std::string message, std::string url) {
    // CaptureScreen is passed on and not called here, which leaves the moment of the capture to
    // the coroutine.
    NavigationManager::Instance()->StartRoutine(
        ShareAtEndOfFrame(std::move(subject), std::move(message), std::move(url), Engine::CaptureScreen));
}

void ApplicationManager::ShareTexture(std::string subject, std::string message, std::string url,
                                      Engine::TexturePtr texture) {
    Platform::Current<Platform::IShareSheet>().Open({.subject = std::move(subject),
                                                     .text = std::move(message),
                                                     .url = std::move(url),
                                                     .picture = std::move(texture),
                                                     .fileName = "shared_img.jpg"});
}

bool ApplicationManager::GetIsAppReadyForSale() {
    const auto& remoteConfig = RemoteConfigManager::Instance();
    // Until the remote configuration has arrived the answer is false, but that is not final, as
    // the next call looks again.
    if (isAppReadyForSale || !remoteConfig.IsInitialized()) {
        return isAppReadyForSale;
    }
    const auto onSale = Version::Parse(remoteConfig.GetValue(androidReadyForSaleVersionKey));
    const auto own = Version::Parse(Engine::Application::Version());
    // If either version cannot be parsed, as with "5", which has too few parts, the answer is
    // true. It is not remembered, so a later remote value can still change it.
    if (!onSale || !own) {
        return true;
    }
    // Own version 1.2.0 with 1.3.0 on sale gives true, which then holds without further
    // comparisons. Own version 1.4.0 gives false and is compared again on the next call. The
    // number of parts matters too: 1.2.0 is above an on-sale 1.2 and gives false.
    isAppReadyForSale = *own <= *onSale;
    return isAppReadyForSale;
}

} // namespace Zelto
