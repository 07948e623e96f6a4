/*
 * Runs the cycle of a fullscreen ad with one slot, `loaded`. `Load` fills the slot from the frame
 * loop, or raises the preset `loadError`; `Show` empties it, then either defers a display failure
 * or opens a card whose signals are passed on as the reward and the hidden event.
 */
#include "platform/desktop/ads/DesktopFullscreenAds.h"

#include "engine/scene/Scene.h"
#include "engine/ui/loop/FrameLoop.h"
#include "platform/desktop/ads/AdCard.h"

namespace Platform::Desktop {

using Engine::Bind;
using Engine::FrameLoop::Defer;

void DesktopFullscreenAds::Load(const std::string& adUnitId) {
    Defer(Bind(this, [this, adUnitId] { FinishLoad(adUnitId); }));
}

bool DesktopFullscreenAds::IsReady(const std::string& adUnitId) const {
    return loaded && loaded->adUnitIdentifier == adUnitId;
}

void DesktopFullscreenAds::Show(const std::string& adUnitId, const std::string& placement) {
    const auto error = WhyNotShow(adUnitId);
    // The check above has to come first, because emptying the slot makes `IsReady` false. A failed
    // show empties it too, so another load is needed after either outcome.
    AdInfo shown = std::exchange(loaded, std::nullopt).value_or(AdInfo());
    if (error) {
        Defer(Bind(this, [this, error] { OnDisplayFailed.Raise(*error); }));
        return;
    }
    shown.placement = placement;
    Defer(Bind(this, [this, shown] { OnRevenuePaid.Raise(shown.adUnitIdentifier, shown); }));

    auto& card = AdCard::Open(isRewarded);
    card.OnWatched.Connect(*this, [this] { OnRewardReceived.Raise(); });
    card.OnClosed.Connect(*this, [this] { OnHidden.Raise(); });
}

void DesktopFullscreenAds::FinishLoad(const std::string& adUnitId) {
    if (loadError) {
        OnLoadFailed.Raise(*loadError);
        return;
    }
    const AdInfo info{.adUnitIdentifier = adUnitId,
                      .adFormat = format,
                      .networkName = "desktop",
                      .revenue = revenue,
                      .revenuePrecision = "exact"};
    loaded = info;
    OnLoaded.Raise(info);
}

std::optional<int> DesktopFullscreenAds::WhyNotShow(const std::string& adUnitId) const {
    if (!IsReady(adUnitId)) {
        return AdErrorCode::FullscreenAdNotReady;
    }
    if (Engine::Scene::Current().Root().GetInChildren<AdCard>()) {
        return AdErrorCode::FullscreenAdAlreadyShowing;
    }
    // An empty value means that the ad may be shown.
    return displayError;
}

} // namespace Platform::Desktop
