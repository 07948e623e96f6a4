#pragma once

#include "game/core/pacing/IAdDisabler.h"

namespace Zelto {

/// The game's entries in the debug console.
class DebugOptions : public IAdDisabler {
public:
    static DebugOptions& Current();
    /// Registers the entries, where the program has a console.
    static void OnStartup();

    [[nodiscard]] bool DisableAds() const override { return false; }

    /// Each shows one of the device's ids in a toast.
    static void Idfv();
    static void Adid();
    static void DeviceId();

    static void OpenSettings();
    static void OpenPrivacySettings();
    static void OpenAdsSettings();
    static void OpenAppSettings();
};

} // namespace Zelto
