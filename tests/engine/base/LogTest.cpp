#include "engine/base/Log.h"

#include <csignal>

#include <sys/resource.h>

#include "engine/system/storage/Files.h"
#include "tests/support/Fixtures.h"

namespace Engine {
namespace {

using LogTest = Testing::EngineTest;

TEST_F(LogTest, ControlCharactersFromOutsideStayWithinTheirLine) {
    const auto file = data.Path() / "test.log";
    Log::WriteToFile(file);
    // What a server could send: a clear screen, a forged line, and a control of the second set in UTF-8.
    Log::Info("value={}", "\x1b[2J\n[2026-01-01 00:00:00.000] [error] forged\r\t\x7f|\u0085|\u00e9");

    const std::string written = Files::Read(file).value();
    EXPECT_EQ(std::ranges::count(written, '\n'), 1) << written;
    EXPECT_THAT(written, testing::EndsWith(R"(value=\x1b[2J\x0a[2026-01-01 00:00:00.000] [error] forged\x0d\x09\x7f|)"
                                           "\\u0085|\u00e9\n"));
    EXPECT_TRUE(log.Contains(R"(\x1b[2J\x0a)")) << "a hook hears the line as it is written";
}

TEST_F(LogTest, ALineFromOutsideIsCutAfterAFewKilobytesAndSaysSo) {
    const auto file = data.Path() / "test.log";
    Log::WriteToFile(file);
    // The cut falls in the middle of an é, and must not leave half of it.
    std::string url(8187, 'a');
    for (int each = 0; each < 100'000; ++each) {
        url += "\u00e9";
    }
    Log::Info("url={}", url);

    const std::string written = Files::Read(file).value();
    EXPECT_LT(written.size(), 8300);
    EXPECT_TRUE(written.ends_with("a\u00e9 [cut: 199998 more bytes]\n")) << written.substr(written.size() - 50);
    EXPECT_TRUE(log.Contains("more bytes]")) << "a hook hears the line as it is written";
}

/// Makes every write past `bytes` of a file fail with no room left, as a full disk does, for as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit before{};
    void (*previousHandler)(int) = nullptr;
};

TEST_F(LogTest, ADiskThatTakesPartOfALineKeepsNoneOfItUntilThereIsRoom) {
    const auto file = data.Path() / "test.log";
    Log::WriteToFile(file);
    const std::string whole = std::string(300, 'x') + '\n';
    std::string written;
    {
        const FileSizeLimit limit(1000);
        for (int line = 0; line < 6; ++line) {
            Log::Info("line {} {}", line, whole.substr(0, 300));
        }
        // Two lines fit, and the third does not.
        written = Files::Read(file).value();
        EXPECT_EQ(std::ranges::count(written, '\n'), 2) << written;
        EXPECT_TRUE(written.ends_with("line 1 " + whole));
    }
    Log::Info("after");

    written = Files::Read(file).value();
    EXPECT_EQ(std::ranges::count(written, '\n'), 7) << written;
    for (int line = 1; line < 6; ++line) {
        EXPECT_THAT(written, testing::HasSubstr(fmt::format("line {} {}[", line - 1, whole)));
    }
    EXPECT_TRUE(written.ends_with("] [info] after\n"));
}

} // namespace
} // namespace Engine
