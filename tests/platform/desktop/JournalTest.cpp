/*
 * Checks the journal, which appends calls as lines of JSON to a file, and does so just as far as
 * consent allows. Until consent is decided, lines are held back; the decision then writes or drops
 * them. The tests read the files back to see which lines were kept, also when a file is full or
 * the disk refuses a write.
 */
#include "platform/desktop/Journal.h"

#include <csignal>

#include <sys/resource.h>

#include "tests/support/Fixtures.h"
#include "tests/support/JournalLines.h"

namespace Platform::Desktop {
namespace {

using JournalTest = Testing::EngineTest;

TEST_F(JournalTest, OnlyLinesThatConsentCoversAreWritten) {
    Journal granted("granted");
    granted.Write("early", {{"text", "two\nlines"}});
    EXPECT_FALSE(std::filesystem::exists(granted.File()));
    granted.SetConsent(true);
    // Withdrawing stops later lines but leaves the one already written.
    granted.SetConsent(false);
    granted.Write("withdrawn");
    EXPECT_EQ(Engine::Files::Read(granted.File()),
              R"({"time":"2025-03-12T10:00:00Z","call":"early","text":"two\nlines"})"
              "\n");

    Journal refused("refused");
    refused.Write("early");
    refused.SetConsent(false);
    refused.Write("meanwhile");
    // The refusal has dropped "early" for good, so a later consent brings back neither line.
    refused.SetConsent(true);
    EXPECT_FALSE(std::filesystem::exists(refused.File()));
}

TEST_F(JournalTest, ItNeverGrowsBeyondTwoFiles) {
    Journal journal("sdk");
    journal.SetConsent(true);
    for (int i = 0; i < 7; ++i) {
        // Two such lines pass the limit, so the next one starts a new file: 0 and 1, 2 and 3, 4
        // and 5, then 6. Only the last two files are left, which is why sdk.1 begins with 4.
        journal.Write(std::to_string(i), {{"filler", std::string(Journal::MaxFileBytes / 2, 'x')}});
    }

    EXPECT_EQ(Testing::JournalLines("sdk").at(0)["call"].AsString(), "6");
    EXPECT_EQ(Testing::JournalLines("sdk.1").at(0)["call"].AsString(), "4");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(journal.File().parent_path())), 2);
}

TEST_F(JournalTest, ALineThatAFullDiskTakesOnlyInPartIsLostAloneAndWhole) {
    Journal journal("sdk");
    journal.SetConsent(true);
    journal.Write("first");
    const auto before = std::filesystem::file_size(journal.File());
    {
        // Every write past a few more bytes fails with no room left, as on a full disk.
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // By default this signal ends the process; ignored, it lets the write fail with an error
        // that the journal can handle.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        // Room for 10 bytes of a line of more than 100, so that part of it is written before the
        // failure.
        const rlimit tight{before + 10, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        journal.Write("refused", {{"filler", std::string(100, 'x')}});
        // The limit holds for the whole process, so it is lifted before anything else writes.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }
    journal.Write("after");

    const Engine::ValueList lines = Testing::JournalLines("sdk");
    // Had the 10 bytes stayed in the file, "after" would have been joined to them and could not be
    // parsed.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]["call"].AsString(), "first");
    EXPECT_EQ(lines[1]["call"].AsString(), "after");
}

} // namespace
} // namespace Platform::Desktop
