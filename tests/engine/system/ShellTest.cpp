/*
 * Gives addresses to Shell::OpenUrl and checks its result, its log and the OnUrlOpened event. The
 * second test swaps PATH for a folder of its own, where a small script stands in for the browser
 * starter and records what it was asked to open.
 */
#include "engine/system/device/Shell.h"

#include <chrono>
#include <thread>

#include "engine/system/storage/Files.h"
#include "tests/support/Fixtures.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

TEST(ShellTest, OnlyWebAddressesAreOpened) {
    Testing::LogWatcher log;
    std::vector<std::string> opened;
    const Subscription listening = Shell::OnUrlOpened.Subscribe([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"https://example.org/a?b=c", "HTTP://example.org", "file:///etc/passwd", "--help", "",
                            "javascript:alert('http://')", "https://example.org/\nsecond line"}) {
        Shell::OpenUrl(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a?b=c", "HTTP://example.org"));
    EXPECT_EQ(log.Take("Not a web address"), 5);
}

using ShellWindowTest = Testing::EngineTest;

TEST_F(ShellWindowTest, AWindowOpensAPageOnlyWhereABrowserCanStart) {
    const Testing::OffscreenVideo video;
    if (!video.available) {
        GTEST_SKIP() << "SDL has no offscreen video here";
    }
    std::vector<std::string> opened;
    const Subscription listening = Shell::OnUrlOpened.Subscribe([&](const std::string& url) { opened.push_back(url); });
    const fs::path bin = data.Path() / "bin";
    fs::create_directories(bin);
    setenv("PATH", bin.c_str(), 1);
    EXPECT_FALSE(Shell::OpenUrl("https://example.org/privacy"));
    EXPECT_EQ(log.Take("Cannot open https://example.org/privacy"), 1);

    const fs::path asked = data.Path() / "asked";
    // The script writes beside the file and then renames it, so the wait below never sees it half
    // written. It calls mv by its full path because PATH holds nothing but `bin`.
    Files::Write(bin / "xdg-open",
                 fmt::format("#!/bin/sh\necho \"$1\" > '{0}.part' && /bin/mv '{0}.part' '{0}'\n", asked.string()));
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    EXPECT_TRUE(Shell::OpenUrl("https://example.org/terms"));
    // The browser is started apart from the game, which does not wait for it.
    for (int tries = 0; tries < 500 && !fs::exists(asked); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Files::Read(asked), "https://example.org/terms\n");
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/terms"));
}

} // namespace
} // namespace Engine
