/*
 * Answers questions about the machine by asking the environment, uname, sysconf and files under
 * /proc afresh at each call. The language, region and culture all start from the one locale that
 * UserLocale picks. Name, Model and the fallback of Processor share a single uname wrapper.
 */
#include "engine/system/device/Device.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unicode/locid.h>
#include <unistd.h>

#include "engine/base/Text.h"

namespace Engine::Device {
namespace {

icu::Locale UserLocale() {
    // LC_ALL outranks LC_MESSAGES, which outranks LANG; a variable that is set but empty counts as
    // unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value != '\0') {
            // Cuts off the encoding and the modifier, so "fr_CA.UTF-8" leaves "fr_CA".
            const std::string name(value, std::strcspn(value, ".@"));
            return {name == "C" || name == "POSIX" ? "en" : name.c_str()};
        }
    }
    return {"en"};
}

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

std::uint64_t PageBytes() {
    return sysconf(_SC_PAGESIZE);
}

} // namespace

std::string LanguageCode() {
    const std::string code = UserLocale().getLanguage();
    return code.empty() ? "en" : code;
}

std::string RegionCode() {
    return UserLocale().getCountry();
}

Culture CurrentCulture() {
    const std::string region = RegionCode();
    return Culture(region.empty() ? LanguageCode() : fmt::format("{}-{}", LanguageCode(), region));
}

std::string OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string_view PlatformName() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__linux__)
    return "Linux";
#else
    return "Unknown";
#endif
}

std::string Name() {
    return SystemNames().nodename;
}

std::string Model() {
    return fmt::format("Desktop {}", SystemNames().machine);
}

std::string Processor() {
    std::ifstream facts("/proc/cpuinfo");
    for (std::string line; std::getline(facts, line);) {
        if (line.starts_with("model name")) {
            // Without a colon, find gives npos, and adding 1 wraps it to 0, so the whole line is
            // kept.
            return std::string(Text::Trim(line.substr(line.find(':') + 1)));
        }
    }
    return SystemNames().machine;
}

int MemoryMegabytes() {
    // The product is taken before the shift: 4194304 pages of 4096 bytes give 16384.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * PageBytes() >> 20);
}

MemoryUse ProcessMemory() {
    std::uint64_t mappedPages = 0;
    std::uint64_t residentPages = 0;
    // The first two numbers are the total and the resident size, in pages; if the file cannot be
    // opened, both stay zero.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return {.allocatedBytes = residentPages * PageBytes(), .reservedBytes = mappedPages * PageBytes()};
}

} // namespace Engine::Device
