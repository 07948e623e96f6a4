/*
 * Checks when an action given to Saves::AfterWrite may run: once the files of the change it
 * belongs to are on disk, and in the order in which the actions were given. Block makes writes of
 * a file fail, Unblock lifts that, and Saves::Retry then writes what was waiting and runs the
 * actions held behind it. Look records what the disk held at the moment an action ran, which shows
 * both the order and the state it saw.
 */
#include <fcntl.h>
#include <sys/mount.h>

#include "engine/system/storage/Descriptor.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"
#include "engine/system/storage/Saves.h"
#include "tests/support/Fixtures.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

/// What changes of two files cause, while the disk refuses one of them.
class AfterWriteTest : public Testing::EngineTest {
protected:
    /// A folder in the place of its draft, so that only this file is refused.
    static void Block(const fs::path& file) { fs::create_directory(Draft(file)); }
    // Only clears the way. Nothing is written until Saves::Retry is called.
    static void Unblock(const fs::path& file) { fs::remove(Draft(file)); }

    /// Notes who ran, and what the disk held then.
    Action Look(const char* who) {
        // The files are read when the action runs, not when it is made, so the entry tells what
        // was on disk at that moment.
        return [this, who] {
            seen.push_back(fmt::format("{}: {}, {}", who, Files::Read(first).value_or("none"),
                                       Files::Read(second).value_or("none")));
        };
    }

    const fs::path first = data.Path() / "first.json";
    const fs::path second = data.Path() / "second.json";
    std::vector<std::string> seen;

private:
    static fs::path Draft(const fs::path& file) { return fs::path(file) += ".tmp"; }
};

TEST_F(AfterWriteTest, WhatAChangeCausesWaitsForItsFilesAndKeepsItsPlace) {
    Saves::AfterWrite(Look("at once"));
    Block(first);
    {
        // The writes of a batch belong together and are made when it goes out of scope, so the
        // action joins this change and has to wait with it.
        const Saves::Batch change;
        Saves::Write(first, "1");
        Saves::AfterWrite([this] {
            Look("first")();
            Saves::AfterWrite(Look("within first"));
        });
    }
    {
        const Saves::Batch change;
        // This file is not blocked, yet its action is held all the same, since the one before it
        // is still waiting.
        Saves::Write(second, "2");
        Saves::AfterWrite(Look("second"));
    }
    // Writes nothing of its own, but still takes its place behind the actions that are held.
    Saves::AfterWrite(Look("alone"));
    {
        // The first change waits for this content now, since the earlier one is never written on its own.
        const Saves::Batch change;
        Saves::Write(first, "1 again");
        Saves::AfterWrite(Look("third"));
    }
    // A retry that fails again must run nothing and must not repeat the log entry, which is
    // counted at the end.
    Saves::Retry();
    EXPECT_EQ(Files::Read(second), "2");
    EXPECT_THAT(seen, ElementsAre("at once: none, none"));

    Unblock(first);
    Saves::Retry();
    Saves::Retry();
    // What a held action causes comes within it.
    EXPECT_THAT(seen, ElementsAre("at once: none, none", "first: 1 again, 2", "within first: 1 again, 2",
                                  "second: 1 again, 2", "alone: 1 again, 2", "third: 1 again, 2"));
    EXPECT_EQ(log.Take("has to wait"), 1);
}

TEST_F(AfterWriteTest, WhatAChangeCausesIsDroppedWhenTheProgramEndsFirst) {
    Block(first);
    {
        const Saves::Batch change;
        Saves::Write(first, "1");
        // Not blocked itself, but part of the same change as the blocked file, so the journal has
        // to bring both after the restart.
        Saves::Write(second, "2");
        Saves::AfterWrite(Look("cut short"));
    }
    Saves::AfterWrite(Look("after it"));
    EXPECT_EQ(log.Take("has to wait"), 1);
    // Held actions live in memory only and are gone with this run, both the one of the change and
    // the one queued after it.
    Restart();

    Unblock(first);
    Saves::Retry();
    Saves::AfterWrite(Look("next run"));
    EXPECT_THAT(seen, ElementsAre("next run: 1, 2")) << "The journal finishes the change, but tells nothing of it.";
}

TEST_F(AfterWriteTest, AReportOfAnEarlierChangeWaitsForNoLaterOne) {
    Saves::Change earlier;
    {
        const Saves::Batch change;
        Saves::Write(first, "1");
        // Names the change of this batch, so that a report made later can still be tied to it.
        earlier = Saves::Current();
    }
    Block(second);
    Saves::Write(second, "2");
    Saves::AfterWrite(Look("of the later"));
    {
        // Within this scope an action belongs to the earlier change, whose file is already
        // written. It therefore runs at once, past the action held for the second file.
        const Saves::Reporting reporting(earlier);
        Saves::AfterWrite(Look("of the earlier"));
    }
    Saves::AfterWrite([this] {
        Look("held")();
        // Its own write waits, so what it tells of it waits too.
        Saves::Write(first, "3");
        Saves::AfterWrite(Look("of what the held one wrote"));
    });
    EXPECT_THAT(seen, ElementsAre("of the earlier: 1, none"));

    // The blocks change places: the next retry writes the second file and runs both held actions,
    // but the write that the last one makes is refused in its turn. That is the second wait
    // counted below.
    Block(first);
    Unblock(second);
    Saves::Retry();
    EXPECT_THAT(seen, ElementsAre("of the earlier: 1, none", "of the later: 1, 2", "held: 1, 2"));
    Unblock(first);
    Saves::Retry();
    EXPECT_THAT(seen, ElementsAre("of the earlier: 1, none", "of the later: 1, 2", "held: 1, 2",
                                  "of what the held one wrote: 3, 2"));
    EXPECT_EQ(log.Take("has to wait"), 2);
}

TEST_F(AfterWriteTest, AReportWithinAHeldActionWaitsForNoLaterChange) {
    Block(first);
    {
        const Saves::Batch change;
        Saves::Write(first, "1");
        Saves::AfterWrite([this] {
            Look("held")();
            // Given while the held action runs, so it belongs to that action's change and not to
            // the later write, which is still blocked. Both entries therefore show the second file
            // as missing.
            Saves::AfterWrite(Look("within it"));
        });
    }
    Block(second);
    Saves::Write(second, "2");

    Unblock(first);
    Saves::Retry();
    EXPECT_THAT(seen, ElementsAre("held: 1, none", "within it: 1, none"));
    Unblock(second);
    Saves::Retry();
    EXPECT_EQ(log.Take("has to wait"), 2);
}

TEST_F(AfterWriteTest, PastTheBoundTheOldestHeldActionsGiveWay) {
    Block(first);
    Saves::Write(first, "1");
    std::vector<std::size_t> ran;
    // Three more than may be held, so indexes 0, 1 and 2 are dropped and the first to run is 3.
    // The log speaks once when the dropping begins and once more with the total after the retry.
    for (std::size_t index = 0; index < Saves::MaxHeldActions + 3; ++index) {
        Saves::AfterWrite([&ran, index] { ran.push_back(index); });
    }
    EXPECT_EQ(log.Take("the oldest give way"), 1);

    Unblock(first);
    Saves::Retry();
    ASSERT_EQ(ran.size(), Saves::MaxHeldActions);
    EXPECT_EQ(ran.front(), 3U);
    EXPECT_EQ(ran.back(), Saves::MaxHeldActions + 2);
    EXPECT_EQ(log.Take("3 reports that waited for the disk gave way"), 1);
    EXPECT_EQ(log.Take("has to wait"), 1);
}

/// A disk of 64 KB, which a filler has filled.
class FullDiskAfterWriteTest : public AfterWriteTest {
protected:
    // Mounting needs rights that the process may lack. In that case isMounted stays false, the
    // data folder is left alone and the test skips itself.
    FullDiskAfterWriteTest() {
        isMounted = mount("tmpfs", disk.Path().c_str(), "tmpfs", 0, "size=64k") == 0;
        if (isMounted) {
            EXPECT_TRUE(Folders::UseData(disk.Path()));
            const Descriptor filler(open(fillerFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
            const std::string block(4096, 'x');
            // Ends when the disk takes nothing more and write returns -1.
            while (write(filler.Number(), block.data(), block.size()) > 0) {
            }
        }
    }
    ~FullDiskAfterWriteTest() override {
        if (isMounted) {
            // The data folder goes back to the one of the base fixture before its disk disappears.
            // MNT_DETACH takes the disk away even if something on it is still open.
            EXPECT_TRUE(Folders::UseData(data.Path()));
            umount2(disk.Path().c_str(), MNT_DETACH);
        }
    }

    // Must stay above the two paths, which are built from it, as members are initialised in the
    // order of their declaration.
    TemporaryFolder disk{"/tmp"};
    fs::path fillerFile = disk.Path() / "filler";
    fs::path file = disk.Path() / "progress.json";
    bool isMounted = false;
};

TEST_F(FullDiskAfterWriteTest, AChangeMadeWhileRoomIsMadeComesAfterTheChangeThatNeedsIt) {
    if (!isMounted) {
        GTEST_SKIP() << "A small disk needs the right to mount one.";
    }
    auto look = [&](const char* who) {
        return [&, who] { seen.push_back(fmt::format("{}: {} bytes", who, Files::Read(file).value_or("").size())); };
    };
    int tries = 0;
    // Called while the write of the change is failing, and frees no room. Its own batch writes
    // nothing, so its action could run at once, but it has to queue behind the change that caused
    // it.
    const Subscription makeRoom = Saves::OnDiskFull.Subscribe([&] {
        ++tries;
        const Saves::Batch cleaning;
        Saves::AfterWrite(look("cleaning"));
    });
    {
        const Saves::Batch change;
        Saves::Write(file, std::string(8192, 'p'));
        Saves::AfterWrite(look("change"));
    }
    EXPECT_EQ(tries, 1);
    EXPECT_THAT(seen, IsEmpty()) << "The change was told of before its file was written.";
    EXPECT_EQ(log.Take("No space left"), 1);

    // Frees the room that the 8192 bytes need, so that the retry succeeds and runs both actions in
    // their order.
    fs::remove(fillerFile);
    Saves::Retry();
    EXPECT_THAT(seen, ElementsAre("change: 8192 bytes", "cleaning: 8192 bytes"));
}

} // namespace
} // namespace Engine
