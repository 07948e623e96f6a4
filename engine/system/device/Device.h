#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Format.h"

/// What the program knows of the machine that it runs on.
namespace Engine::Device {

/// The user's language as a lower-case code such as "fr"; "en" when the environment names none.
[[nodiscard]] std::string LanguageCode();
/// The user's region as an upper-case code such as "CA"; empty when the environment names none.
[[nodiscard]] std::string RegionCode();
[[nodiscard]] Culture CurrentCulture();

[[nodiscard]] std::string OperatingSystem();
/// The kind of system that the program was built to run on, such as "Linux" or "Android".
[[nodiscard]] std::string_view PlatformName();
[[nodiscard]] std::string Name();
[[nodiscard]] std::string Model();
[[nodiscard]] std::string Processor();
[[nodiscard]] int MemoryMegabytes();

struct MemoryUse {
    std::uint64_t allocatedBytes = 0;
    std::uint64_t reservedBytes = 0;
};
[[nodiscard]] MemoryUse ProcessMemory();

} // namespace Engine::Device
