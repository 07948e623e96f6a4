/*
 * Runs the program as a process of its own, with its data on a tiny mounted disk, and reads its
 * progress from the JSON that the "state" command prints. Each script is a new start on the same
 * folder, so a second call shows what the first one really saved. CutShortTest goes further: it
 * kills the game in the middle of a save, fills the disk, and checks that the journal left behind
 * is finished at a later start.
 */
#include <thread>

#include <fcntl.h>
#include <sys/mount.h>

#include "engine/base/Record.h"
#include "engine/system/storage/Descriptor.h"
#include "engine/system/storage/Files.h"
#include "tests/play/LedgerPack.h"
#include "tests/play/Process.h"
#include "tests/support/Fixtures.h"

namespace Testing {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

/// The real program on a disk of 400 KB, which the pictures of a few questions fill.
class FullDiskTest : public EngineTest {
protected:
    // Mounting needs special rights. Without them isMounted stays false and the tests skip
    // themselves.
    FullDiskTest() { isMounted = mount("tmpfs", disk.Path().c_str(), "tmpfs", 0, "size=400k") == 0; }
    ~FullDiskTest() override {
        if (isMounted) {
            // Runs before the members are destroyed, so the folder is no longer a mount when it is
            // removed. Detaching works even if something still uses the disk.
            umount2(disk.Path().c_str(), MNT_DETACH);
        }
    }

    // The "state" command is added last, so the last whole line is the one to parse. A run without
    // output gives a null value, which CompletedAndCoinsAfter turns into 0 and 0.
    [[nodiscard]] Value StateAfter(const std::string& script) const {
        const Outcome run = RunProcess(command, script + "\nstate");
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        const auto lines = WholeLines(run.output);
        return lines.empty() ? Value() : ParseJson(lines.back());
    }

    [[nodiscard]] std::pair<int, int> CompletedAndCoinsAfter(const std::string& script) const {
        const Value state = StateAfter(script);
        return state.IsNull() ? std::pair(0, 0)
                              : std::pair(FromValue<int>(state["completed"]), FromValue<int>(state["coins"]));
    }

    // The order of these members matters: the folder is built from the disk, and the command from
    // the folder.
    TemporaryFolder disk{"/tmp"};
    fs::path folder = disk.Path() / "player";
    std::string command = "brindlemoor-drive --data-dir " + ShellQuoted(folder);
    bool isMounted = false;
};

TEST_F(FullDiskTest, WhatCanBeDownloadedAgainMakesRoomForProgress) {
    if (!isMounted) {
        GTEST_SKIP() << "A small disk needs the right to mount one.";
    }
    EXPECT_EQ(CompletedAndCoinsAfter("play 3"), std::pair(3, 130));
    // Plays nothing, so the 3 answers and 130 coins can come from the disk alone.
    EXPECT_EQ(CompletedAndCoinsAfter("until [Screen] Home"), std::pair(3, 130));

    const std::string log = Files::Read(folder / "brindlemoor.log").value_or("");
    EXPECT_NE(log.find("make room for progress"), std::string::npos);
    EXPECT_EQ(log.find("A save has to wait"), std::string::npos)
        << "A save failed although the caches could make room.";
}

/// A change that a kill cut short, found by a start on a disk that has filled up since.
class CutShortTest : public FullDiskTest {
protected:
    CutShortTest() {
        // The pack lies in the data folder of the base class, outside the small disk, and so takes
        // none of its 400 KB.
        LedgerPack::Make(data.Path() / "lists", pack);
        command += " --content " + ShellQuoted(pack);
    }

    /// Two answers are saved, and the third is cut short by a kill while the disk refuses its files.
    void AnswerAndBeKilled() const {
        // This run also creates the store folders, which the drafts below need as their parents.
        ASSERT_EQ(CompletedAndCoinsAfter("play 2"), std::pair(2, LedgerPack::CoinsFor(2)));
        std::vector<fs::path> drafts{folder / "preferences.json.tmp"};
        for (const char* store : {"game_global_quiz", "world_default"}) {
            drafts.push_back(folder / "talvekPersistence" / store / "memory_jsonTextSerializer/all_data.json.tmp");
        }
        for (const fs::path& draft : drafts) {
            // A folder under the name of a draft keeps the game from opening a file there. The
            // stores cannot be replaced, whatever room is left, while the journal can still be
            // written.
            fs::create_directory(draft);
        }
        // The long wait keeps the game from ending by itself, so the kill meets it after the
        // answer and before an orderly end. The state it prints is the sign that the answer has
        // been given.
        Process game(command, "play 1\nstate\nwait 3600\n");
        while (game.IsRunning() && game.Output().empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const Outcome killed = game.Stop(SIGKILL);
        // A death by signal is reported as 128 plus its number, here 128 + 9 = 137.
        ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << killed.errors;
        EXPECT_EQ(FromValue<int>(ParseJson(killed.output)["completed"]), 3);
        // The way must be clear again, so that a later start is hindered by the full disk alone.
        for (const fs::path& draft : drafts) {
            fs::remove(draft);
        }
        ASSERT_TRUE(fs::exists(journal));
    }

    /// Takes every byte that is left.
    void FillDisk() const {
        const Descriptor filler(open(fillerFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
        const std::string block(4096, 'x');
        // A partial write still counts as progress; the loop ends when a write takes nothing or
        // fails.
        while (write(filler.Number(), block.data(), block.size()) > 0) {
        }
    }

    fs::path pack = data.Path() / "pack";
    fs::path journal = folder / "saves.journal";
    fs::path fillerFile = disk.Path() / "filler";
    std::pair<int, int> afterTheKill{3, LedgerPack::CoinsFor(3)};
};

TEST_F(CutShortTest, WhatCanBeDownloadedAgainMakesRoomToFinishIt) {
    if (!isMounted) {
        GTEST_SKIP() << "A small disk needs the right to mount one.";
    }
    AnswerAndBeKilled();
    FillDisk();
    EXPECT_EQ(CompletedAndCoinsAfter("until [Screen] Home"), afterTheKill);
    // The filler is still there, so the room can only have come from the game's own files.
    EXPECT_FALSE(fs::exists(journal)) << "The change waited although the caches could make room.";

    fs::remove(fillerFile);
    EXPECT_EQ(CompletedAndCoinsAfter("until [Screen] Home"), afterTheKill);
}

TEST_F(CutShortTest, ThePlayerIsToldWhenNothingCanMakeRoomAndNothingIsLost) {
    if (!isMounted) {
        GTEST_SKIP() << "A small disk needs the right to mount one.";
    }
    AnswerAndBeKilled();
    // The caches go before the disk is filled, so that the filler takes their room too and the
    // game has nothing left to give up.
    for (const char* cache : {"talvekPersistence/images_repository", "talvekPersistence/api"}) {
        fs::remove_all(folder / cache);
    }
    FillDisk();
    const Value state = StateAfter("until [Screen] Home");
    // The third answer is read from the journal and shown at once, though the stores still lack
    // it. The journal has to stay until they can be written.
    EXPECT_EQ(FromValue<int>(state["completed"]), afterTheKill.first);
    EXPECT_EQ(FromValue<int>(state["coins"]), afterTheKill.second);
    EXPECT_THAT(FromValue<std::vector<std::string>>(state["popups"]), testing::Contains("Error"));
    EXPECT_TRUE(fs::exists(journal));

    fs::remove(fillerFile);
    // With room again, this start completes the change and removes the journal.
    EXPECT_EQ(CompletedAndCoinsAfter("until [Screen] Home"), afterTheKill);
    EXPECT_FALSE(fs::exists(journal));
    const std::string log = Files::Read(folder / "brindlemoor.log").value_or("");
    EXPECT_NE(log.find("Finishing a change of"), std::string::npos) << "The change was finished out of the log.";
}

} // namespace
} // namespace Testing
