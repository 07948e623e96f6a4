#include "engine/system/device/Shell.h"

#include "tests/support/Fixtures.h"

namespace Engine {
namespace {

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

} // namespace
} // namespace Engine
