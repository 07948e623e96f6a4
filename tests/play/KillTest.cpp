#include <csignal>
#include <random>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "engine/base/Record.h"
#include "engine/system/storage/Descriptor.h"
#include "engine/system/storage/Files.h"
#include "tests/play/Process.h"
#include "tests/support/Fixtures.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::IsEmpty;
namespace fs = std::filesystem;

/// Within these, the driver buys no quiz, so the coins only grow.
constexpr int QuestionsPerPlayer = 60;
/// A start and a few answers.
constexpr int MostFileChanges = 120;
constexpr int LongestDelayMicroseconds = 50'000;

struct Progress {
    int completed = 0;
    int coins = 0;
};

/// Counts the files that appear or are renamed in a folder and below it. It is a clock that runs alike on a slow and
/// on a fast machine, and it ticks in the middle of each save.
class FileChanges {
public:
    explicit FileChanges(const fs::path& folder) {
        Watch(folder);
        for (const fs::path& entry : fs::recursive_directory_iterator(folder)) {
            Watch(entry);
        }
    }

    void Await(int count, Process& writer) const {
        constexpr int PatienceMilliseconds = 100;
        for (pollfd source{changes.Number(), POLLIN, 0}; count > 0 && writer.IsRunning();) {
            if (poll(&source, 1, PatienceMilliseconds) > 0) {
                count -= CountNew();
            }
        }
    }

private:
    void Watch(const fs::path& folder) const {
        inotify_add_watch(changes.Number(), folder.c_str(), IN_ONLYDIR | IN_CREATE | IN_MOVED_TO);
    }

    [[nodiscard]] int CountNew() const {
        std::array<char, 4096> buffer{};
        const ssize_t size = read(changes.Number(), buffer.data(), buffer.size());
        int count = 0;
        for (ssize_t at = 0; at < size; ++count) {
            inotify_event event{};
            std::memcpy(&event, &buffer.at(at), sizeof event);
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
        return count;
    }

    Descriptor changes{inotify_init1(IN_CLOEXEC)};
};

class KillTest : public EngineTest {
protected:
    KillTest() {
        fs::create_directory(folder);
        setenv("XDG_RUNTIME_DIR", sockets.Path().c_str(), 1);
    }

    static Progress LastStateIn(const std::string& output, Progress otherwise) {
        const auto lines = WholeLines(output);
        if (lines.empty()) {
            return otherwise;
        }
        const Value state = ParseJson(lines.back());
        return {FromValue<int>(state["completed"]), FromValue<int>(state["coins"])};
    }

    /// Every other kill comes straight after a change of a file, and the rest at any moment.
    Outcome PlayUntilKilled(int round) {
        std::string script;
        for (int question = 0; question < QuestionsPerPlayer; ++question) {
            script += "play 1\nstate\n";
        }
        const FileChanges changes(folder);
        Process game(command, script);
        changes.Await(std::uniform_int_distribution(1, MostFileChanges)(random), game);
        const int delay = std::uniform_int_distribution(0, LongestDelayMicroseconds)(random);
        std::this_thread::sleep_for(std::chrono::microseconds(round % 2 * delay));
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
    std::string command = "brindlemoor-drive --verbose --data-dir " + ShellQuoted(folder);
    fs::file_time_type roundStart;
    std::mt19937 random{static_cast<unsigned>(CountFrom("BRINDLEMOOR_KILL_SEED", 1))};
};

TEST_F(KillTest, TheGameStartsAgainWithEveryAnswerThatItHadConfirmed) {
    const int rounds = CountFrom("BRINDLEMOOR_KILLS", 6);
    Progress held;
    int answers = 0;
    int savesCutShort = 0;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round + 1));
        roundStart = fs::file_time_type::clock::now();
        const Outcome killed = PlayUntilKilled(round);
        ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << killed.errors;
        const Progress confirmed = LastStateIn(killed.output, held);
        answers += confirmed.completed - held.completed;
        savesCutShort += ExpectEveryFileReadable();

        const Outcome restart = RunProcess(command, "until [Screen] Home\nstate");
        ASSERT_EQ(restart.exitCode, 0) << restart.errors;
        EXPECT_THAT(ProblemsIn(killed.errors + "\n" + restart.errors), IsEmpty());
        EXPECT_TRUE(fs::is_empty(sockets.Path())) << "The killed run's socket is still there.";
        held = LastStateIn(restart.output, {});
        EXPECT_THAT(held.completed - confirmed.completed, testing::AnyOf(0, 1));
        EXPECT_GE(held.coins, confirmed.coins);

        if (held.completed >= QuestionsPerPlayer) {
            fs::remove_all(folder);
            fs::create_directory(folder);
            held = {};
        }
    }
    EXPECT_GT(answers, 0) << "No kill came late enough to prove anything.";
    RecordProperty("answers", answers);
    RecordProperty("savesCutShort", savesCutShort);
}

} // namespace
} // namespace Testing
