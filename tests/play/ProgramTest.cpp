/*
 * Runs the built programs as child processes and checks what a user at a terminal gets from them:
 * the exit code, the output and the errors. The tests hold the programs to one scheme, with 0 for
 * success, 1 for a failure and 2 for wrong usage. The fixture names a data folder but does not
 * create it, so a folder that is still absent afterwards shows that the program gave up before it
 * set up its data.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"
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
    // Begins with a space so that it can be appended to a command. It is built from `folder`,
    // which therefore has to be declared first.
    std::string inFolder = " --data-dir " + ShellQuoted(folder);
};

TEST_F(ProgramTest, LogsToItsDataFolderAndToTheTerminalOnlyWhenAsked) {
    // The log file must be written even in the quiet run, where both streams stay empty.
    const Outcome quiet = RunProcess("brindlemoor-drive" + inFolder, "wait 1");
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.output + quiet.errors, "");
    EXPECT_THAT(Engine::Files::Read(folder / "brindlemoor.log").value(), HasSubstr("starts"));

    const Outcome verbose = RunProcess("brindlemoor-drive --verbose" + inFolder);
    EXPECT_EQ(verbose.output, "");
    EXPECT_THAT(verbose.errors, HasSubstr("starts"));
}

TEST_F(ProgramTest, AWrongOptionGivesTheUsage) {
    // In turn: an unknown option, a scheme other than http, a server together with a content
    // folder, a folder that does not exist, an unclosed bracket, a space in the address and a port
    // above 65535. The inner single quotes keep the address with the space one argument for the
    // shell.
    for (const char* options : {"--nonsense", "--server ftp://a", "--server http://a --content /", "--content /no/such",
                                "--server http://[::1", "--server 'http://a b/'", "--server http://a:99999"}) {
        const Outcome outcome = RunProcess(fmt::format("brindlemoor {}{}", options, inFolder));
        EXPECT_EQ(outcome.exitCode, 2) << options;
        EXPECT_THAT(outcome.errors, HasSubstr("Usage: brindlemoor")) << options;
    }
    // Holds for the whole loop: one command that made the folder before refusing its options would
    // fail this.
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(ProgramTest, TheToolsGiveTheUsageForAMissingArgument) {
    // The second command names the lists but not where the pack should go.
    for (const char* command : {"brindlemoor-pack", "brindlemoor-pack pack .", "brindlemoor-host"}) {
        const Outcome outcome = RunProcess(command);
        EXPECT_EQ(outcome.exitCode, 2) << command;
        EXPECT_THAT(outcome.errors, HasSubstr("required")) << command;
    }
}

TEST_F(ProgramTest, APackThatCannotBePlayedIsNamedBeforeAWindowOpens) {
    namespace fs = std::filesystem;
    const fs::path pack = data.Path() / "pack";
    const fs::path config = pack / "remote-config.json";
    // Finds the file that an address in the config stands for by dropping everything up to the
    // first slash: "$SERVER/x.json" becomes x.json in the pack. It reads the config at each call,
    // so it must run while the config is still whole.
    const auto served = [&](const char* key) {
        const std::string url = Engine::ParseJson(Engine::Files::Read(config).value())[key].AsString();
        return pack / url.substr(url.find('/') + 1);
    };
    struct Damage {
        /// Gives the file at fault, and damages the pack.
        std::function<fs::path()> make;
        // The text expected straight after the faulty path and a colon.
        std::string reason;
    };
    // Puts the work off until `make` is called, because the file can be looked up only once a
    // fresh pack has been copied. An empty `json` removes the file instead of writing it.
    const auto writing = [&](std::function<fs::path()> file, std::string json) {
        return [file = std::move(file), json = std::move(json)] {
            const fs::path faulty = file();
            json.empty() ? (void)fs::remove(faulty) : Engine::Files::Write(faulty, json);
            return faulty;
        };
    };
    const auto gameData = [&] { return served("GameDataUrl"); };
    const auto dailyData = [&] { return served("DailyDataUrl"); };
    const auto configFile = [&] { return config; };
    // The two sizes are exact and change with the JSON around the padding. 24 << 20 spaces are
    // 25165824 bytes, and the 41 characters around them make 25165865. 16 << 20 spaces are
    // 16777216 bytes, and the 16 characters after them make 16777232.
    const std::vector<Damage> damages{
        {writing(gameData, R"({"WorldById":)"), "Invalid game content: Malformed JSON"},
        {writing(dailyData, R"({"Questions":[{"Id":1,"Answers":["A"]},{"Id":2,"Answers":[]}]})"),
         "question 2 has no answer, so it cannot be played"},
        {writing(gameData, R"({"WorldById":{"default":{"Quizzes":[{"Id":1,"Questions":[{"Id":5,"Answers":["A"]},)"
                           R"({"Id":5,"Answers":["B"]}]}]}}})"),
         R"(world "default", quiz 1: question 5 has an id that is taken, so it cannot be played)"},
        {writing(dailyData, ""), "is missing, and \"DailyDataUrl\" names it"},
        {writing(configFile, R"({"GameDataUrl":"$SERVER/../pack/ZNQ/data/x.json"})"),
         "\"GameDataUrl\" leads out of the pack"},
        {writing(configFile, R"({"GetGameDataDtoFromRemoteConfig":"True","GameData":{}})"),
         "\"GameData\": Invalid game content: there is no world"},
        {writing(configFile, "{}"), "\"GameDataUrl\" is missing"},
        {writing(configFile, "[]"), "is no JSON object"},
        {writing(configFile, R"({"GameDataUrl":"$SERVER/x.json","pad":")" + std::string(24 << 20, ' ') + "\"}"),
         "takes 25165865 bytes, more than the 24 MB that it may"},
        {writing(gameData, std::string(16 << 20, ' ') + R"({"WorldById":{}})"),
         "Invalid game content: it takes 16777232 bytes, more than the 16 MB that it may"},
        {writing(configFile, ""), "is missing"},
        {[&] {
             // Leaves a folder that looks like the packer's input. The fault lies with the folder
             // as a whole, so its own path is returned.
             fs::remove_all(pack / "ZNQ");
             Engine::Files::Write(pack / "worlds/default.txt", "quiz 1 | Animals\n1 | emoji:cat | ? | Cat\n");
             return pack;
         },
         "holds question lists, not a pack: pack them first with \"brindlemoor-pack pack"},
    };
    for (const auto& [make, reason] : damages) {
        // Each case starts from an intact copy, so that no damage carries over to the next.
        fs::remove_all(pack);
        fs::copy(Engine::Folders::Resources() / "pack", pack, fs::copy_options::recursive);
        const fs::path faulty = make();
        // With no display to open a window on, a program that tried the window first would fail
        // for that reason and not name the pack.
        const Outcome outcome =
            RunProcess("env -u DISPLAY -u WAYLAND_DISPLAY brindlemoor --content " + ShellQuoted(pack) + inFolder);
        EXPECT_EQ(outcome.exitCode, 1) << reason;
        // The expression has to match the whole text, so a second line of errors fails it.
        EXPECT_THAT(outcome.errors, MatchesRegex("brindlemoor: [^\n]*\n")) << reason;
        EXPECT_THAT(outcome.errors, HasSubstr(faulty.string() + ": " + reason));
        EXPECT_FALSE(fs::exists(folder));
    }
}

TEST_F(ProgramTest, TheHostSaysThatListsArePackedFirst) {
    const std::filesystem::path lists = data.Path() / "lists";
    Engine::Files::Write(lists / "worlds/default.txt", "quiz 1 | Animals\n1 | emoji:cat | ? | Cat\n");
    const Outcome outcome = RunProcess("brindlemoor-host --port 0 --pack " + ShellQuoted(lists));
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.errors, HasSubstr(lists.string() + " holds question lists, not a pack"));
}

TEST_F(ProgramTest, TheDriversHelpListsWhatAScriptMaySay) {
    const Outcome help = RunProcess("brindlemoor-drive --help");
    EXPECT_EQ(help.exitCode, 0);
    // The line end and two spaces before each usage, and the space after it, tie the match to an
    // entry's start, not to a mention elsewhere in the help.
    for (const char* usage : {"wait S", "tap X Y", "tap NAME", "key NAME", "focus on|off", "monkey SEED N", "tree"}) {
        EXPECT_THAT(help.output, HasSubstr("\n  " + std::string(usage) + " ")) << usage;
    }
}

TEST_F(ProgramTest, AFailureIsOneLineAndExitCode1) {
    // Each reason becomes part of a regular expression below, so it must hold no special
    // characters.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"brindlemoor --data-dir " + ShellQuoted(data.Path()), "already running"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER brindlemoor" + inFolder, "display"},
        {"brindlemoor-drive" + inFolder, "line 1, tap Nothing"}};
    for (const auto& [command, reason] : cases) {
        const Outcome outcome = RunProcess(command, "tap Nothing\ntree");
        EXPECT_EQ(outcome.exitCode, 1) << command;
        // For the driver this also shows that a script ends at its first failure: "tree" comes
        // after the failed tap and must print nothing.
        EXPECT_EQ(outcome.output, "");
        EXPECT_THAT(outcome.errors, MatchesRegex("[^\n]*" + reason + "[^\n]*\n"));
    }
}

} // namespace
} // namespace Testing
