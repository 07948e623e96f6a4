/*
 * Works the settings popup through taps and checks the effects outside it: audio volumes, opened
 * addresses, popups stacked above it and toasts. InEarlierRun plays a first session whose choices
 * the following Start must find again. Remote addresses are set before the start.
 */
#include "engine/system/device/Application.h"
#include "engine/system/device/Shell.h"
#include "engine/system/media/Audio.h"
#include "game/core/application/AppConfig.h"
#include "tests/support/game/GameTest.h"

namespace Zelto {
namespace {

using namespace Engine;
using testing::ElementsAre;

using SettingsTest = Testing::GameTest;

TEST_F(SettingsTest, EachSwitchSilencesItsOwnKindAndIsRemembered) {
    InEarlierRun([&] {
        Start();
        driver->Tap("Settings");
        EXPECT_FALSE(driver->Shows("Off"));
        driver->Tap("Music");
        EXPECT_EQ(Audio::Volume(Audio::Category::Music), 0);
        EXPECT_GT(Audio::Volume(Audio::Category::Sfx), 0);
        driver->Tap("Sounds");
    });

    Start();
    // Checked before the popup is opened, so the saved choice has to be applied by the start
    // itself and not by showing the switches.
    EXPECT_EQ(Audio::Volume(Audio::Category::Sfx), 0);
    driver->Tap("Settings");
    driver->Wait(0.5);
    // Both switches were turned off in the earlier run, so no "On" may be left. Turning one back
    // on must leave the music silent.
    EXPECT_FALSE(driver->Shows("On"));
    driver->Tap("Sounds");
    EXPECT_TRUE(driver->Shows("On"));
    EXPECT_GT(Audio::Volume(Audio::Category::Sfx), 0);
    EXPECT_EQ(Audio::Volume(Audio::Category::Music), 0);
}

TEST_F(SettingsTest, ADoubleTapLeavesThePopupOpenAndALaterOneOnItsVeilClosesIt) {
    Start();
    // A fixed point is used because it means two things: the gear while the popup is closed, and
    // the veil once it is open. The tap after 0.15 seconds must be ignored, and the one after a
    // further 0.5 seconds closes the popup.
    const Engine::Vec2 gear(48, 48);
    driver->Tap(gear);
    driver->Wait(0.15);
    driver->Tap(gear);
    driver->Wait(0.5);
    EXPECT_THAT(OpenPopups(), testing::ElementsAre("Settings"));
    driver->Tap(gear);
    EXPECT_THAT(OpenPopups(), testing::IsEmpty());
}

TEST_F(SettingsTest, EveryLineLeadsSomewhereAndBack) {
    SetRemote("privacy_policy_url", "https://example.com/privacy");
    SetRemote("cgu_url", "https://example.com/terms");
    std::vector<std::string> opened;
    const Subscription browser = Shell::OnUrlOpened.Subscribe([&](const std::string& url) { opened.push_back(url); });
    Start();
    driver->Tap("Settings");

    driver->Tap("Privacy");
    driver->Tap("Terms");
    EXPECT_THAT(opened, ElementsAre("https://example.com/privacy", "https://example.com/terms"));
    EXPECT_EQ(TextOf("Version"), Application::Version());

    driver->Tap("Rate");
    EXPECT_THAT(OpenPopups(), ElementsAre("Settings", "AppRate"));
    driver->Tap("No");

    // Only the first pair spells out its type, and the second takes it from there. Escape must
    // close just the view on top and leave Settings open beneath it.
    for (const auto& [line, view] : {std::pair{"Consent", "[Consent]"}, {"Report", "BugReportForm"}}) {
        driver->Tap(line);
        driver->Until(view);
        driver->Wait(0.5);
        driver->Press(Key::Escape);
        driver->Wait(0.5);
        EXPECT_FALSE(driver->Shows(view)) << view;
        EXPECT_THAT(OpenPopups(), ElementsAre("Settings")) << view;
    }
}

TEST_F(SettingsTest, WhereNoBrowserCanStartAToastGivesTheAddressOfEachPage) {
    SetRemote("privacy_policy_url", "https://example.com/privacy");
    SetRemote("cgu_url", "https://example.com/terms");
    const Testing::OffscreenVideo video;
    // Without the offscreen driver the case cannot be played, so it is skipped instead of failing.
    if (!video.available) {
        GTEST_SKIP() << "SDL has no offscreen video here";
    }
    const TemporaryFolder emptyPath;
    // With PATH pointing to an empty folder, no program that could open a page is found by name.
    // The last argument makes setenv replace the value already there.
    setenv("PATH", emptyPath.Path().c_str(), 1);
    Start();
    driver->Tap("Settings");

    const std::string said = "The page could not be opened. Its address is ";
    driver->Tap("Privacy");
    EXPECT_EQ(TextOf("Toast"), said + "https://example.com/privacy");
    driver->Tap("Terms");
    EXPECT_EQ(TextOf("Toast"), said + "https://example.com/terms");
    driver->Tap("Rate");
    driver->Tap("Yes");
    EXPECT_EQ(TextOf("Toast"), said + Zelto::AppConfig::Instance().GetStoreUrl());
    // One log line for each of the three pages tried: privacy, terms and store.
    EXPECT_EQ(log.Take("Cannot open"), 3);
}

} // namespace
} // namespace Zelto
