#include <csignal>
#include <functional>
#include <random>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "engine/base/Record.h"
#include "engine/system/storage/Descriptor.h"
#include "engine/system/storage/Files.h"
#include "tests/play/LedgerPack.h"
#include "tests/play/Process.h"
#include "tests/support/Fixtures.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::IsEmpty;
namespace fs = std::filesystem;

using namespace LedgerPack;

/// Fewer than the pack holds, so that a run always has more to play than its kill waits for.
constexpr int QuestionsPerPlayer = 60;
/// One question in this many gets a letter bought before it is answered.
constexpr int QuestionsPerHint = 4;
/// A start and a few answers.
constexpr int MostFileChanges = 120;
constexpr int LongestDelayMicroseconds = 50'000;
/// Where the files of one exchange are listed before they are written.
constexpr std::string_view Journal = "saves.journal";
/// The name of each document of progress.
constexpr std::string_view Records = "all_data.json";

struct Progress {
    int completed = 0;
    int hints = 0;
    int coins = 0;
};

int LedgerOf(const Progress& progress) {
    return CoinsFor(progress.completed, progress.hints);
}

/// Counts the files that appear, are renamed or go in a folder and below it. It is a clock that runs alike on a slow
/// and on a fast machine, and it ticks in the middle of each save.
class FileChanges {
public:
    using Filter = std::function<bool(const inotify_event& event, std::string_view name)>;

    explicit FileChanges(const fs::path& folder) {
        Watch(folder);
        for (const fs::path& entry : fs::recursive_directory_iterator(folder)) {
            Watch(entry);
        }
    }

    /// Returns as soon as the `count`th change that `filter` takes has been seen, or once the writer has ended.
    void Await(int count, Process& writer, const Filter& filter = {}) const {
        constexpr int PatienceMilliseconds = 100;
        for (pollfd source{changes.Number(), POLLIN, 0}; count > 0 && writer.IsRunning();) {
            if (poll(&source, 1, PatienceMilliseconds) > 0) {
                count -= CountNew(filter);
            }
        }
    }

private:
    void Watch(const fs::path& folder) const {
        inotify_add_watch(changes.Number(), folder.c_str(), IN_ONLYDIR | IN_CREATE | IN_MOVED_TO | IN_DELETE);
    }

    [[nodiscard]] int CountNew(const Filter& filter) const {
        std::array<char, 4096> buffer{};
        const ssize_t size = read(changes.Number(), buffer.data(), buffer.size());
        int count = 0;
        for (ssize_t at = 0; at < size;) {
            inotify_event event{};
            std::memcpy(&event, &buffer.at(at), sizeof event);
            const std::string_view name(event.len > 0 ? &buffer.at(at + sizeof event) : "");
            at += static_cast<ssize_t>(sizeof event + event.len);
            count += filter ? filter(event, name) : (event.mask & IN_DELETE) == 0;
        }
        return count;
    }

    Descriptor changes{inotify_init1(IN_CLOEXEC)};
};

/// How a round chooses the moment of its kill.
enum class Aim {
    /// Straight after a change of a file, or at any moment.
    Random,
    /// While the files of an answer are written: its journal is in place.
    WithinAnAnswer,
    /// Just after the answer that completes a quiz, before its popup can show.
    BeforeAQuizPopup,
    /// While the files of a hint are written, between its payment and its letter.
    WithinAHint,
};
constexpr int AimCount = 4;

class KillTest : public EngineTest {
protected:
    KillTest() {
        fs::create_directory(folder);
        setenv("XDG_RUNTIME_DIR", sockets.Path().c_str(), 1);
        Make(data.Path() / "lists", pack);
    }

    static Progress LastStateIn(const std::string& output, Progress otherwise) {
        const auto lines = WholeLines(output);
        if (lines.empty()) {
            return otherwise;
        }
        const Value state = ParseJson(lines.back());
        return {FromValue<int>(state["completed"]), FromValue<int>(state["hints"]), FromValue<int>(state["coins"])};
    }

    /// Buys a letter now and then, as a player would on an open question. The aims that count journals need every
    /// one of them to be an answer's, so only the others buy, and a kill within a hint has its hint come first.
    std::string ScriptFor(Aim aim) {
        const bool buys = aim == Aim::Random || aim == Aim::WithinAHint;
        std::string script = aim == Aim::WithinAHint ? "reach\ntap Hint\nstate\n" : "";
        for (int question = 0; question < QuestionsPerPlayer; ++question) {
            if (buys && std::uniform_int_distribution(1, QuestionsPerHint)(random) == 1) {
                script += "reach\ntap Hint\nstate\n";
            }
            script += "play 1\nstate\n";
        }
        return script;
    }

    /// A quarter of the kills come straight after a change of a file or at any moment, a quarter while an answer is
    /// saved, a quarter right after the last answer of a quiz and a quarter while a hint is saved.
    Outcome PlayUntilKilled(int round, Aim aim, int completed) {
        const std::string script = ScriptFor(aim);
        const FileChanges changes(folder);
        Process game(command, script);
        const auto isJournal = [](std::uint32_t mask) {
            return [mask](const inotify_event& event, std::string_view name) {
                return (event.mask & mask) != 0 && name == Journal;
            };
        };
        switch (aim) {
        case Aim::Random: {
            changes.Await(std::uniform_int_distribution(1, MostFileChanges)(random), game);
            const int delay = std::uniform_int_distribution(0, LongestDelayMicroseconds)(random);
            std::this_thread::sleep_for(std::chrono::microseconds(round / AimCount % 2 * delay));
            break;
        }
        case Aim::WithinAnAnswer:
            changes.Await(std::uniform_int_distribution(1, 4)(random), game, isJournal(IN_MOVED_TO));
            break;
        case Aim::BeforeAQuizPopup:
            // Each answer writes one journal and then removes it.
            changes.Await(QuestionsPerQuiz - completed % QuestionsPerQuiz, game, isJournal(IN_DELETE));
            ++killsBeforeAQuizPopup;
            break;
        case Aim::WithinAHint:
            // A hint writes its journal, then the records of its question, and last the coins that pay for it.
            changes.Await(std::uniform_int_distribution(1, 3)(random), game,
                          [](const inotify_event& event, std::string_view name) {
                              return (event.mask & IN_MOVED_TO) != 0 && (name == Journal || name == Records);
                          });
            ++killsWithinAHint;
            break;
        }
        return game.Stop(SIGKILL);
    }

    /// Gives the number of saves that were cut short.
    int ExpectEveryFileReadable() const {
        int drafts = 0;
        for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
            if (file.extension() == ".json") {
                EXPECT_NO_THROW(std::ignore = ParseJson(Files::Read(file).value())) << file;
            } else if (file.extension() == ".tmp" && fs::last_write_time(file) >= roundStart) {
                ++drafts;
            }
        }
        return drafts;
    }

    TemporaryFolder sockets{"/tmp"};
    fs::path folder = data.Path() / "player";
    fs::path pack = data.Path() / "pack";
    std::string command =
        "brindlemoor-drive --verbose --data-dir " + ShellQuoted(folder) + " --content " + ShellQuoted(pack);
    int killsBeforeAQuizPopup = 0;
    int killsWithinAHint = 0;
    fs::file_time_type roundStart;
    std::mt19937 random{static_cast<unsigned>(CountFrom("BRINDLEMOOR_KILL_SEED", 1))};
};

TEST_F(KillTest, TheGameStartsAgainWithEveryAnswerAndEveryCoinThatItHadConfirmed) {
    const int rounds = CountFrom("BRINDLEMOOR_KILLS", 6);
    Progress held{.coins = StartCoins};
    int answers = 0;
    int hints = 0;
    int savesCutShort = 0;
    int ledgerChecks = 0;
    int changesLeftHalfMade = 0;
    int hintsLeftHalfMade = 0;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round + 1));
        roundStart = fs::file_time_type::clock::now();
        const auto aim = static_cast<Aim>(round % AimCount);
        const Outcome killed = PlayUntilKilled(round, aim, held.completed);
        ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << killed.errors;
        const Progress confirmed = LastStateIn(killed.output, held);
        answers += confirmed.completed - held.completed;
        savesCutShort += ExpectEveryFileReadable();
        const bool isHalfMade = fs::exists(folder / Journal);
        changesLeftHalfMade += static_cast<int>(isHalfMade);
        hintsLeftHalfMade += static_cast<int>(isHalfMade && aim == Aim::WithinAHint);

        const Outcome restart = RunProcess(command, "until [Screen] Home\nstate");
        ASSERT_EQ(restart.exitCode, 0) << restart.errors;
        EXPECT_THAT(ProblemsIn(killed.errors + "\n" + restart.errors), IsEmpty());
        EXPECT_TRUE(fs::is_empty(sockets.Path())) << "The killed run's socket is still there.";
        const int hintsBefore = held.hints;
        held = LastStateIn(restart.output, {});
        hints += held.hints - hintsBefore;
        // The kill may come after an answer or a hint was saved and before the driver could report it.
        EXPECT_THAT(held.completed - confirmed.completed, testing::AnyOf(0, 1));
        EXPECT_THAT(held.hints - confirmed.hints, testing::AnyOf(0, 1));
        EXPECT_EQ(held.coins, LedgerOf(held)) << held.completed << " questions, " << held.hints << " hints";
        ++ledgerChecks;

        if (held.completed >= QuestionsPerPlayer) {
            fs::remove_all(folder);
            fs::create_directory(folder);
            held = {.coins = StartCoins};
        }
    }
    EXPECT_GT(answers, 0) << "No kill came late enough to prove anything.";
    EXPECT_GT(hints, 0) << "No hint was bought.";
    RecordProperty("answers", answers);
    RecordProperty("hints", hints);
    RecordProperty("savesCutShort", savesCutShort);
    RecordProperty("killsBeforeAQuizPopup", killsBeforeAQuizPopup);
    RecordProperty("killsWithinAHint", killsWithinAHint);
    RecordProperty("ledgerChecks", ledgerChecks);
    RecordProperty("changesLeftHalfMade", changesLeftHalfMade);
    RecordProperty("hintsLeftHalfMade", hintsLeftHalfMade);
}

} // namespace
} // namespace Testing
