#include "engine/system/storage/Files.h"
#include "tests/play/Process.h"
#include "tests/support/Fixtures.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

class ProgramTest : public EngineTest {
protected:
    /// Too long for a socket's path.
    std::filesystem::path folder = data.Path() / std::string(120, 'd');
    std::string inFolder = " --data-dir " + ShellQuoted(folder);
};

TEST_F(ProgramTest, LogsToItsDataFolderAndToTheTerminalOnlyWhenAsked) {
    const Outcome quiet = RunProcess("brindlemoor-drive" + inFolder, "wait 1");
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.output + quiet.errors, "");
    EXPECT_THAT(Engine::Files::Read(folder / "brindlemoor.log").value(), HasSubstr("starts"));

    const Outcome verbose = RunProcess("brindlemoor-drive --verbose" + inFolder);
    EXPECT_EQ(verbose.output, "");
    EXPECT_THAT(verbose.errors, HasSubstr("starts"));
}

TEST_F(ProgramTest, AWrongOptionGivesTheUsage) {
    for (const char* options :
         {"--nonsense", "--server ftp://a", "--server http://a --content /", "--content /no/such"}) {
        const Outcome outcome = RunProcess(fmt::format("brindlemoor {}{}", options, inFolder));
        EXPECT_EQ(outcome.exitCode, 2) << options;
        EXPECT_THAT(outcome.errors, HasSubstr("Usage: brindlemoor")) << options;
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(ProgramTest, TheDriversHelpListsWhatAScriptMaySay) {
    const Outcome help = RunProcess("brindlemoor-drive --help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* usage : {"wait S", "tap X Y", "tap NAME", "key NAME", "focus on|off", "monkey SEED N", "tree"}) {
        EXPECT_THAT(help.output, HasSubstr("\n  " + std::string(usage) + " ")) << usage;
    }
}

TEST_F(ProgramTest, AFailureIsOneLineAndExitCode1) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"brindlemoor --data-dir " + ShellQuoted(data.Path()), "already running"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER brindlemoor" + inFolder, "display"},
        {"brindlemoor-drive" + inFolder, "line 1, tap Nothing"}};
    for (const auto& [command, reason] : cases) {
        const Outcome outcome = RunProcess(command, "tap Nothing\ntree");
        EXPECT_EQ(outcome.exitCode, 1) << command;
        EXPECT_EQ(outcome.output, "");
        EXPECT_THAT(outcome.errors, MatchesRegex("[^\n]*" + reason + "[^\n]*\n"));
    }
}

} // namespace
} // namespace Testing
