/*
 * Runs the storage code against real temporary folders and makes the system fail under it: a file
 * size limit, a folder where a file belongs, a process that ends halfway, a full disk. Reopen
 * stands for a restart, after which what reached the disk is checked. Several tests also count log
 * lines, so that a failure is reported once and not at every access.
 */
#include <csignal>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include "engine/system/storage/Descriptor.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"
#include "engine/system/storage/Preferences.h"
#include "engine/system/storage/Saves.h"
#include "tests/support/Fixtures.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class Storage : public Testing::EngineTest {
protected:
    /// Makes the preferences forget what they hold in memory, and the saves take up the folder as a start does.
    void Reopen() {
        // The detour through an empty folder is what clears the memory, and HasKey has to be
        // called during it, so that the preferences are read from there. Retry comes after the
        // switch back, when the journal of the real folder can be found.
        const TemporaryFolder other;
        ASSERT_TRUE(Folders::UseData(other.Path()));
        ASSERT_FALSE(Preferences::HasKey("any"));
        ASSERT_TRUE(Folders::UseData(data.Path()));
        Saves::Retry();
    }
};

TEST_F(Storage, AWriteThatFailsHalfwayLeavesTheOldContent) {
    const fs::path file = data.Path() / "new/folder/file";
    // The length is given because of the zero byte: 3 + 1 + 5 = 9. Without it the string would end
    // at "old", and the test would not show that binary content survives.
    const std::string old("old\0bytes", 9);
    EXPECT_FALSE(Files::Read(file));
    Files::Write(file, old);

    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error, which can be thrown.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit stays as it was, since a process without privileges could not raise it again
    // afterwards. Of the 1000 bytes 100 fit, so the write breaks off in the middle.
    const rlimit tight{100, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(Files::Write(file, std::string(1000, 'x')), std::system_error);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(Files::Read(file), old);
    // One entry means that the failed write left no temporary file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Storage, APathCannotLeaveItsFolder) {
    // "a/.." cancels out, and "..c" is an ordinary name although it starts with two dots. Below,
    // "a/.." is refused because it comes to the base itself, and "a/../../b" because it climbs
    // out.
    EXPECT_EQ(Files::Inside("/base", "a/../b/..c"), fs::path("/base/b/..c"));
    for (const char* relative : {"", ".", "..", "a/..", "a/../../b", "/etc/passwd"}) {
        EXPECT_FALSE(Files::Inside("/base", relative)) << relative;
    }
}

TEST_F(Storage, TheDataFolderIsPrivateWhenTheGameMakesIt) {
    ASSERT_TRUE(Folders::UseData(data.Path() / "fresh/folder"));
    EXPECT_EQ(fs::status(Folders::Data()).permissions(), fs::perms::owner_all);

    // Such as the player's documents, which others may be meant to read.
    const fs::path own = data.Path() / "documents";
    fs::create_directory(own);
    const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(own, open);
    ASSERT_TRUE(Folders::UseData(own));
    EXPECT_EQ(fs::status(own).permissions(), open);
}

TEST_F(Storage, PreferencesKeepTheirValuesAndTheirTypes) {
    Preferences::SetInt("number", -7);
    Preferences::SetString("text", "12");
    Preferences::SetInt("deleted", 1);
    Preferences::Save();
    Preferences::DeleteKey("deleted");
    Preferences::Save();
    Reopen();

    EXPECT_EQ(Preferences::GetInt("number"), -7);
    EXPECT_EQ(Preferences::GetString("text"), "12");
    // A value of the other type counts as missing: the number is not turned into text, nor "12"
    // into 12, so the defaults come back.
    EXPECT_EQ(Preferences::GetString("number", "default"), "default");
    EXPECT_EQ(Preferences::GetInt("text", 3), 3);
    EXPECT_FALSE(Preferences::HasKey("deleted"));
}

TEST_F(Storage, EachDamagedPreferenceFileIsKeptAside) {
    // The first is cut off, the second is valid JSON but not an object. Both count as damaged, and
    // the second gets a numbered name so that it does not replace the first.
    for (const char* damaged : {R"({"coins":1)", "[]"}) {
        Files::Write(data.Path() / "preferences.json", damaged);
        Reopen();
        EXPECT_EQ(Preferences::GetInt("coins", 5), 5);
        EXPECT_EQ(log.Take("damaged"), 1);
    }
    EXPECT_EQ(Files::Read(data.Path() / "preferences.json.damaged"), R"({"coins":1)");
    EXPECT_EQ(Files::Read(data.Path() / "preferences.json.damaged-2"), "[]");
}

TEST_F(Storage, PreferencesThatTheDiskRefusesStayInPlaceUntilTheyCanBeRead) {
    const fs::path file = data.Path() / "preferences.json";
    const fs::path aside = data.Path() / "aside";
    Files::Write(aside, R"({"coins":120})");
    // A folder in its place cannot be read, whoever runs the test.
    fs::create_directory(file);
    Reopen();

    EXPECT_EQ(Preferences::GetInt("coins", 100), 100);
    Preferences::SetInt("coins", 110);
    Preferences::SetString("id", "new");
    Preferences::Save();
    // The getters fall back to defaults while the file is unreadable, but EnsureRead throws, so a
    // caller can tell the two apart.
    EXPECT_THROW(Preferences::EnsureRead(), std::system_error);
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_FALSE(fs::exists(data.Path() / "preferences.json.damaged"));
    EXPECT_EQ(log.Take("cannot be read"), 1);

    fs::remove(file);
    fs::rename(aside, file);
    Preferences::EnsureRead();
    // Once the file can be read, its value wins over one set in the meantime, 120 over 110. The
    // key "id", which the file lacks, is kept and saved with it.
    EXPECT_EQ(Preferences::GetInt("coins"), 120);
    Preferences::Save();
    EXPECT_EQ(Files::Read(file), R"({"coins":120,"id":"new"})");
}

TEST_F(Storage, AChangeThatIsCutShortIsFinishedWhenTheFolderIsTakenAgain) {
    const fs::path written = data.Path() / "a/written.json";
    const fs::path blocked = data.Path() / "b/blocked.json";
    const fs::path removed = data.Path() / "removed.json";
    Files::Write(removed, "old");
    // A plain file named "b" stands where the folder has to be, so the write to b/blocked.json
    // fails after the one to a/written.json.
    Files::Write(blocked.parent_path(), "");
    // The program ends where the change is half made, and nothing is written before the change ends.
    EXPECT_EXIT(
        {
            Saves::OnDiskFailed.Connect([&] { std::_Exit(Files::Read(written) == "new a" ? 0 : 1); });
            {
                const Saves::Batch change;
                Saves::Write(written, "new a");
                Saves::Write(blocked, "new b");
                Saves::Remove(removed);
                if (Files::Read(written)) {
                    std::_Exit(2);
                }
            }
            std::_Exit(3);
        },
        testing::ExitedWithCode(0), "");

    // Clears the way, so that Reopen can finish the change from the journal.
    fs::remove(blocked.parent_path());
    Reopen();
    EXPECT_EQ(Files::Read(written), "new a");
    EXPECT_EQ(Files::Read(blocked), "new b");
    EXPECT_FALSE(fs::exists(removed));
    EXPECT_FALSE(fs::exists(data.Path() / "saves.journal"));
}

TEST_F(Storage, AJournalThatIsNotWholeOrLeavesTheFolderChangesNothing) {
    const fs::path target = data.Path() / "target";
    // In turn: no closing "end", a length of 9 with 8 bytes left, a path that climbs out, an
    // absolute path, and an unknown verb.
    for (const char* journal : {"write 3 target\nabc\n", "write 9 target\nabc\nend\n", "write 3 ../target\nabc\nend\n",
                                "remove /etc/passwd\nend\n", "move target\nend\n"}) {
        Files::Write(data.Path() / "saves.journal", journal);
        Reopen();
        EXPECT_FALSE(fs::exists(target)) << journal;
        EXPECT_FALSE(fs::exists(data.Path() / "saves.journal"));
        EXPECT_EQ(log.Take("cannot be read"), 1);
    }
    EXPECT_EQ(Files::Read(data.Path() / "saves.journal.damaged"), "write 3 target\nabc\n");
}

TEST_F(Storage, WhatAChangeCausesFollowsItsWritesInTheOrderAsked) {
    const fs::path file = data.Path() / "change.json";
    std::vector<std::string> seen;
    auto look = [&](const char* who) {
        // `who` is copied because it is a parameter and gone once `look` returns. The file is read
        // when the callback runs, so the text shows whether the write had happened by then.
        return [&, who] { seen.push_back(fmt::format("{} {}", who, Files::Read(file).value_or("none"))); };
    };
    Saves::AfterWrite(look("alone"));
    {
        const Saves::Batch change;
        Saves::AfterWrite(look("outer"));
        {
            const Saves::Batch inner;
            Saves::Write(file, "new");
            Saves::AfterWrite([] { throw std::runtime_error("a listener fails"); });
            Saves::AfterWrite(look("inner"));
        }
        Saves::AfterWrite(look("last"));
        // The inner batch has ended, yet its callbacks still wait for the outermost one. Just the
        // call made outside a batch has run, at once.
        EXPECT_THAT(seen, testing::ElementsAre("alone none"));
    }

    EXPECT_THAT(seen, testing::ElementsAre("alone none", "outer new", "inner new", "last new"));
    EXPECT_EQ(log.Take("a listener fails"), 1);
}

/// A disk of 64 KB.
class SmallDisk {
public:
    SmallDisk() : isMounted(mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=64k") == 0) {}
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (isMounted) {
            // Detaches even if a file on the disk is still open. This runs before `folder` is
            // destroyed, so the folder is no longer a mount point by then.
            umount2(folder.Path().c_str(), MNT_DETACH);
        }
    }

    [[nodiscard]] const fs::path& Path() const { return folder.Path(); }

    // Has to stay above isMounted: members are initialized in the order of declaration, and the
    // mount needs the path.
    const TemporaryFolder folder{"/tmp"};
    const bool isMounted;
};

TEST_F(Storage, AFullDiskMakesRoomStepByStepUntilTheSaveGoesThrough) {
    const SmallDisk disk;
    if (!disk.isMounted) {
        GTEST_SKIP() << "A small disk needs the right to mount one.";
    }
    ASSERT_TRUE(Folders::UseData(disk.Path()));
    const fs::path spare = disk.Path() / "spare";
    const fs::path dear = disk.Path() / "dear";
    const fs::path save = disk.Path() / "save.json";
    std::vector<std::string> rooms;
    Saves::OnDiskFull.Connect([&] {
        rooms.emplace_back("spare");
        fs::remove(spare);
    });
    Saves::OnDiskStillFull.Connect([&] {
        rooms.emplace_back("dear");
        fs::remove(dear);
    });

    struct Case {
        bool hasSpare;
        bool hasDear;
        std::vector<std::string> rooms;
    };
    // Removing a file that is not there frees nothing, so without the spare the second event
    // follows. With neither file the save cannot be written and has to wait, which gives the
    // single log line at the end.
    const Case cases[] = {{true, true, {"spare"}}, {false, true, {"spare", "dear"}}, {false, false, {"spare", "dear"}}};
    for (const auto& [hasSpare, hasDear, expected] : cases) {
        SCOPED_TRACE(fmt::format("spare {}, dear {}", hasSpare, hasDear));
        Saves::Remove(save);
        for (const auto& [file, isThere] : {std::pair(spare, hasSpare), std::pair(dear, hasDear)}) {
            if (isThere) {
                // 16 KB, so that giving up one file makes room for the save of 8 KB.
                Files::Write(file, std::string(16 << 10, 'x'));
            }
        }
        // Takes every byte that is left.
        const Descriptor filler(open((disk.Path() / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
        for (const std::string block(4096, 'x'); write(filler.Number(), block.data(), block.size()) > 0;) {
        }
        rooms.clear();

        Saves::Write(save, std::string(8 << 10, 'p'));
        EXPECT_EQ(rooms, expected);
        EXPECT_EQ(fs::exists(save), hasSpare || hasDear);
        // The dear file survives just where the spare one was enough.
        EXPECT_EQ(fs::exists(dear), hasSpare);
        fs::remove(disk.Path() / "filler");
    }
    EXPECT_EQ(log.Take("A save has to wait for the disk"), 1);
}

} // namespace
} // namespace Engine
