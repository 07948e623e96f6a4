/*
 * Sets the locale variables of the process and checks the culture name that Device makes of them,
 * with English where they name no language.
 */
#include "engine/system/device/Device.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Device, TakesItsLanguageAndRegionFromTheEnvironment) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"fr_CA.UTF-8", "fr-CA"}, {"de_DE@euro", "de-DE"}, {"pt", "pt"}, {"C.UTF-8", "en"}, {"", "en"}};
    // LC_ALL and LC_MESSAGES take precedence over LANG, so neither may hold a value here.
    setenv("LC_ALL", "", 1);
    unsetenv("LC_MESSAGES");
    for (const auto& [locale, culture] : cases) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(Device::CurrentCulture().Name(), culture) << locale;
    }
}

} // namespace
} // namespace Engine
