/*
 * Reads the advertising info through the Android plugin on each call and logs the answer.
 * UpdateData stores nothing: it returns the info, or null with a warning, and its two callers
 * choose what a null means.
 */
#include "services/consent/AndroidGaidService.h"

#include "engine/base/Log.h"
#include "framework/core/device/AndroidPlugins.h"

namespace Talvek::Consent {

namespace {

auto UpdateData() {
    auto info = Utilities::AndroidPlugins::GetAdidInfo();
    if (!info) {
        Engine::Log::Warning("AndroidGaidService - UpdateData() - adidInfo is null");
    }
    return info;
}

} // namespace

std::string AndroidGaidService::Gaid() const {
    const auto info = UpdateData();
    // Without info the identifier is empty.
    std::string gaid = info ? info->Gaid : "";
    Engine::Log::Info("AndroidGaid - Gaid={}", gaid);
    return gaid;
}

bool AndroidGaidService::IsLimitAdTrackingEnabled() const {
    const auto info = UpdateData();
    // The null test comes first, so the info is read only when it is there.
    const bool isLimitAdTrackingEnabled = !info || info->IsLimitAdTrackingEnabled;
    Engine::Log::Info("AndroidGaid - IsLimitAdTrackingEnabled={}", isLimitAdTrackingEnabled);
    return isLimitAdTrackingEnabled;
}

} // namespace Talvek::Consent
