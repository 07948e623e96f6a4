#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/IAdSdk.h"

namespace Platform::Desktop {

/// Holds at most one ad of a format, and shows an `AdCard` for it.
class DesktopFullscreenAds final : public IFullscreenAds, public Engine::Tracked {
public:
    DesktopFullscreenAds(std::string format, bool isRewarded) : format(std::move(format)), isRewarded(isRewarded) {}

    void Load(const std::string& adUnitId) override;
    [[nodiscard]] bool IsReady(const std::string& adUnitId) const override;
    void Show(const std::string& adUnitId, const std::string& placement) override;

    /// While one of these holds an `AdErrorCode`, every load or display fails with it.
    std::optional<int> loadError;
    std::optional<int> displayError;
    /// What each ad claims to earn.
    double revenue = 0;

private:
    void FinishLoad(const std::string& adUnitId);
    [[nodiscard]] std::optional<int> WhyNotShow(const std::string& adUnitId) const;

    std::string format;
    bool isRewarded;
    std::optional<AdInfo> loaded;
};

} // namespace Platform::Desktop
