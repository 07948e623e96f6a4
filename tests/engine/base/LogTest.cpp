#include "engine/base/Log.h"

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

} // namespace
} // namespace Engine
