#include <csignal>
#include <cstddef>
#include <map>
#include <random>
#include <set>

#include <sys/resource.h>
#include <sys/syscall.h>

#include "engine/base/Digest.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Preferences.h"
#include "engine/system/storage/Saves.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RefusedCalls.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// A journal as a kill leaves it: the files of one change, closed by the digest of the list.
std::string JournalOf(const std::string& list) {
    return fmt::format("{}end {}\n", list, Digest::Hex(Digest::Md5(list)));
}

std::string Writing(std::string_view file, std::string_view content) {
    return fmt::format("write {} {}\n{}\n", content.size(), file, content);
}

std::string Removing(std::string_view file) {
    return fmt::format("remove {}\n", file);
}

/// Every entry below a folder, links not followed: a file's content, or where a link leads.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        if (entry.is_symlink()) {
            entries[name] = "-> " + fs::read_symlink(entry).string();
        } else if (entry.is_regular_file()) {
            entries[name] = Files::Read(entry).value();
        } else {
            entries[name] = "folder";
        }
    }
    return entries;
}

class JournalTest : public Testing::EngineTest {
protected:
    JournalTest() { getrlimit(RLIMIT_FSIZE, &usual); }
    ~JournalTest() override {
        AllowWrites();
        std::signal(SIGXFSZ, oldSignal);
    }

    /// From now on, every write of more than a few bytes fails.
    void RefuseWrites() const {
        const rlimit tight{10, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }

    void AllowWrites() const { setrlimit(RLIMIT_FSIZE, &usual); }

    const fs::path journal = data.Path() / "saves.journal";
    const fs::path preferences = data.Path() / "preferences.json";
    const fs::path document = data.Path() / "talvekPersistence/world/all_data.json";

private:
    rlimit usual{};
    void (*oldSignal)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(JournalTest, WhatAChangeCutShortHoldsIsReadAndKeptWhileTheDiskRefusesIt) {
    Files::Write(preferences, R"({"coins":110})");
    Files::Write(document, "one question done");
    Files::Write(journal, JournalOf(Writing("talvekPersistence/world/all_data.json", "two questions done") +
                                    Writing("preferences.json", R"({"coins":120})")));
    int failures = 0;
    const Subscription told = Saves::OnDiskFailed.Subscribe([&] { ++failures; });
    RefuseWrites();

    EXPECT_EQ(Preferences::GetInt("coins"), 120);
    EXPECT_EQ(Saves::Read(document), "two questions done");
    Saves::Retry();
    EXPECT_EQ(failures, 1) << "The player was not told that the change could not be finished.";
    EXPECT_EQ(log.Take("has to wait"), 2);

    // Saved again from what was read, which must not bring the older coins back.
    Preferences::SetInt("hints", 1);
    Preferences::Save();
    EXPECT_EQ(log.Take("has to wait"), 1) << "The journal of the new change.";
    AllowWrites();
    Saves::Retry();

    EXPECT_EQ(Files::Read(document), "two questions done");
    EXPECT_EQ(Files::Read(preferences), R"({"coins":120,"hints":1})");
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_EQ(failures, 1);
}

/// From now on, no file can be removed.
void RefuseRemovals() {
#ifdef SYS_unlink
    Testing::RefuseSystemCalls({SYS_unlinkat, SYS_unlink});
#else
    Testing::RefuseSystemCalls({SYS_unlinkat});
#endif
}

TEST_F(JournalTest, AJournalThatCannotBeRemovedNeverBringsBackOlderContent) {
    const fs::path first = data.Path() / "first.json";
    const fs::path second = data.Path() / "second.json";
    // The program is killed once a later save has been made over a change whose journal stayed.
    EXPECT_EXIT(
        {
            RefuseRemovals();
            {
                const Saves::Batch change;
                Saves::Write(first, "old first");
                Saves::Write(second, "old second");
            }
            Saves::Write(first, "new first");
            std::_Exit(Files::Read(first) == "new first" && fs::exists(journal) ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");

    // What a start does.
    Saves::Settle();
    Saves::Retry();
    EXPECT_EQ(Files::Read(first), "new first");
    EXPECT_EQ(Files::Read(second), "old second");
    EXPECT_FALSE(fs::exists(journal));
}

TEST_F(JournalTest, AChangeCutShortIsFinishedWhateverBytesItsNamesHold) {
    // Folders are named after worlds, whose ids may hold any byte but "/" and NUL.
    const std::vector<std::string> names = {"line\nbreak", "back\\slash",      "\\x0a",    "\\",
                                            "\\\\x",       "tab\tcr\rdel\x7f", "\x1b[31m", " spaced ",
                                            "end",         "\xff\xfe",         "\n"};
    std::vector<fs::path> files;
    for (const std::string& name : names) {
        files.push_back(data.Path() / "talvekPersistence" / name / "all_data.json");
    }
    // A kill after the journal, which the refused removal keeps, and before the files that it lists.
    EXPECT_EXIT(
        {
            RefuseRemovals();
            {
                const Saves::Batch change;
                for (const fs::path& file : files) {
                    Saves::Write(file, file.parent_path().filename().string());
                }
                Saves::Remove(files.back());
            }
            std::_Exit(fs::exists(journal) ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    for (const fs::path& file : files) {
        fs::remove(file);
    }
    Files::Write(files.back(), "to be removed");

    Saves::Settle();
    Saves::Retry();
    EXPECT_FALSE(fs::exists(journal.string() + ".damaged"));
    EXPECT_FALSE(fs::exists(journal));
    for (std::size_t index = 0; index + 1 < files.size(); ++index) {
        EXPECT_EQ(Files::Read(files[index]), names[index]) << fmt::format("{:?}", names[index]);
    }
    EXPECT_FALSE(fs::exists(files.back()));
}

/// A journal that a kill left: any bytes may be found in its place.
class JournalFuzzTest : public JournalTest {
protected:
    JournalFuzzTest() {
        Files::Write(preferences, R"({"coins":110})");
        Files::Write(document, R"({"DataByKey":{}})");
        Files::Write(outside.Path() / "victim.json", "not the player's");
        fs::create_directory_symlink(outside.Path(), data.Path() / "out");
        fs::create_symlink(outside.Path() / "victim.json", data.Path() / "link.json");
    }

    /// Each a whole journal, with its digest, that names a file out of its reach.
    [[nodiscard]] std::string Escaping() {
        const std::string content = Draw({"x", R"({"coins":999})", ""});
        const std::string file = Draw({"../escaped.json", "talvekPersistence/../../escaped.json", "out/victim.json",
                                       "out/new.json", "link.json", (outside.Path() / "victim.json").string(),
                                       "/tmp/escaped.json", "talvekPersistence", "preferences.json/below", "", "."});
        const std::string line =
            Draw({Writing(file, content), Removing(file),
                  fmt::format("write 99999999999999999999999 {}\n{}\n", file, content),
                  "write 18446744073709551615 preferences.json\nx\n", "write 4294967297 preferences.json\nx\n",
                  "write -1 preferences.json\n\n", "write 1preferences.json\nx\n", "rename preferences.json\n"});
        // One sound file beside it must not be written either.
        return JournalOf(Sound() + line);
    }

    [[nodiscard]] std::string Sound() { return Writing("preferences.json", Draw({R"({"coins":120})", "{}", ""})); }

    [[nodiscard]] std::string Damaged() {
        std::string bytes = JournalOf(Sound() + Writing("talvekPersistence/world/all_data.json", "[]") +
                                      Removing("talvekPersistence/world/all_data.json"));
        switch (Below(5)) {
        case 0:
            bytes.resize(Below(bytes.size()));
            break;
        case 1:
            // At distinct places, so that no flip undoes another.
            for (const std::size_t at : std::set{Below(bytes.size()), Below(bytes.size()), Below(bytes.size())}) {
                bytes[at] ^= static_cast<char>(1 << Below(8));
            }
            break;
        case 2:
            bytes = Escaping();
            break;
        case 3:
            bytes.resize(Below(200));
            std::ranges::generate(bytes, [&] { return static_cast<char>(Below(256)); });
            break;
        default:
            // A journal cut short in a way that leaves a readable start.
            bytes = Sound() + Writing("talvekPersistence/world/all_data.json", "[]");
        }
        return bytes;
    }

    std::size_t Below(std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random); }

    std::string Draw(std::initializer_list<std::string> choices) { return choices.begin()[Below(choices.size())]; }

    TemporaryFolder outside;
    std::mt19937 random{18};
};

TEST_F(JournalFuzzTest, AnyDamageCostsOnlyTheJournalWhichIsKeptAside) {
    constexpr int Journals = 400;
    for (int round = 0; round < Journals && !HasFailure(); ++round) {
        const std::string bytes = Damaged();
        SCOPED_TRACE(fmt::format("journal {}: {:?}", round, bytes));
        const auto before = Snapshot(data.Path());
        const auto outsideBefore = Snapshot(outside.Path());
        Files::Write(journal, bytes);

        Saves::Settle();
        Saves::Retry();

        EXPECT_EQ(log.Take("cannot be read"), 1);
        EXPECT_FALSE(fs::exists(journal));
        EXPECT_EQ(Files::Read(journal.string() + ".damaged"), bytes);
        fs::remove(journal.string() + ".damaged");
        EXPECT_EQ(Snapshot(data.Path()), before);
        EXPECT_EQ(Snapshot(outside.Path()), outsideBefore);
    }
}

TEST_F(JournalFuzzTest, AWholeJournalIsFinishedWithinTheDataFolderOnly) {
    const fs::path draft = document.string() + ".tmp";
    fs::create_symlink(outside.Path() / "draft.json", draft);
    const auto outsideBefore = Snapshot(outside.Path());
    Files::Write(journal, JournalOf(Sound() + Writing("talvekPersistence/world/all_data.json", "[2]") +
                                    Removing("absent.json") + Writing("new/folder/file.json", "{}")));

    Saves::Settle();
    Saves::Retry();
    // The link in the place of the draft has cost one try.
    EXPECT_EQ(log.Take("has to wait"), 1);
    EXPECT_FALSE(fs::is_symlink(draft));
    Saves::Retry();

    EXPECT_EQ(Files::Read(document), "[2]");
    EXPECT_EQ(Files::Read(data.Path() / "new/folder/file.json"), "{}");
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_EQ(Snapshot(outside.Path()), outsideBefore);
}

} // namespace
} // namespace Engine
