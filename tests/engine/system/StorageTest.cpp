#include <csignal>

#include <sys/resource.h>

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
        const TemporaryFolder other;
        ASSERT_TRUE(Folders::UseData(other.Path()));
        ASSERT_FALSE(Preferences::HasKey("any"));
        ASSERT_TRUE(Folders::UseData(data.Path()));
        Saves::Retry();
    }
};

TEST_F(Storage, AWriteThatFailsHalfwayLeavesTheOldContent) {
    const fs::path file = data.Path() / "new/folder/file";
    const std::string old("old\0bytes", 9);
    EXPECT_FALSE(Files::Read(file));
    Files::Write(file, old);

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(Files::Write(file, std::string(1000, 'x')), std::system_error);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(Files::Read(file), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Storage, APathCannotLeaveItsFolder) {
    EXPECT_EQ(Files::Inside("/base", "a/../b/..c"), fs::path("/base/b/..c"));
    for (const char* relative : {"", ".", "..", "a/..", "a/../../b", "/etc/passwd"}) {
        EXPECT_FALSE(Files::Inside("/base", relative)) << relative;
    }
}

TEST_F(Storage, TheDataFolderIsPrivate) {
    ASSERT_TRUE(Folders::UseData(data.Path() / "fresh/folder"));
    EXPECT_EQ(fs::status(Folders::Data()).permissions(), fs::perms::owner_all);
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
    EXPECT_EQ(Preferences::GetString("number", "default"), "default");
    EXPECT_EQ(Preferences::GetInt("text", 3), 3);
    EXPECT_FALSE(Preferences::HasKey("deleted"));
}

TEST_F(Storage, EachDamagedPreferenceFileIsKeptAside) {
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
    EXPECT_THROW(Preferences::EnsureRead(), std::system_error);
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_FALSE(fs::exists(data.Path() / "preferences.json.damaged"));
    EXPECT_EQ(log.Take("cannot be read"), 1);

    fs::remove(file);
    fs::rename(aside, file);
    Preferences::EnsureRead();
    EXPECT_EQ(Preferences::GetInt("coins"), 120);
    Preferences::Save();
    EXPECT_EQ(Files::Read(file), R"({"coins":120,"id":"new"})");
}

TEST_F(Storage, AChangeThatIsCutShortIsFinishedWhenTheFolderIsTakenAgain) {
    const fs::path written = data.Path() / "a/written.json";
    const fs::path blocked = data.Path() / "b/blocked.json";
    const fs::path removed = data.Path() / "removed.json";
    Files::Write(removed, "old");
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

    fs::remove(blocked.parent_path());
    Reopen();
    EXPECT_EQ(Files::Read(written), "new a");
    EXPECT_EQ(Files::Read(blocked), "new b");
    EXPECT_FALSE(fs::exists(removed));
    EXPECT_FALSE(fs::exists(data.Path() / "saves.journal"));
}

TEST_F(Storage, AJournalThatIsNotWholeOrLeavesTheFolderChangesNothing) {
    const fs::path target = data.Path() / "target";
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
        EXPECT_THAT(seen, testing::ElementsAre("alone none"));
    }

    EXPECT_THAT(seen, testing::ElementsAre("alone none", "outer new", "inner new", "last new"));
    EXPECT_EQ(log.Take("a listener fails"), 1);
}

} // namespace
} // namespace Engine
