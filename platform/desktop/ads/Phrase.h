#pragma once

#include <string>
#include <string_view>

#include "engine/system/device/Device.h"

namespace Platform::Desktop {

/// A text of the ad SDK's own screens. They follow the device's language, since they know nothing of the game's.
struct Phrase {
    operator std::string() const { return std::string(Engine::Device::LanguageCode() == "fr" ? french : english); }

    std::string_view english;
    std::string_view french;
};

inline constexpr Phrase Advertisement{"Advertisement", "Publicité"};

} // namespace Platform::Desktop
