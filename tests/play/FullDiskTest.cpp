#include <sys/mount.h>

#include "engine/base/Record.h"
#include "engine/system/storage/Files.h"
#include "tests/play/Process.h"
#include "tests/support/Fixtures.h"

namespace Testing {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

/// The real program on a disk of 400 KB, which the pictures of a few questions fill.
class FullDiskTest : public EngineTest {
protected:
    FullDiskTest() { isMounted = mount("tmpfs", disk.Path().c_str(), "tmpfs", 0, "size=400k") == 0; }
    ~FullDiskTest() override {
        if (isMounted) {
            umount2(disk.Path().c_str(), MNT_DETACH);
        }
    }

    [[nodiscard]] std::pair<int, int> CompletedAndCoinsAfter(const std::string& script) const {
        const Outcome run = RunProcess(command, script + "\nstate");
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        const auto lines = WholeLines(run.output);
        if (lines.empty()) {
            return {};
        }
        const Value state = ParseJson(lines.back());
        return {FromValue<int>(state["completed"]), FromValue<int>(state["coins"])};
    }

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
    EXPECT_EQ(CompletedAndCoinsAfter("until [Screen] Home"), std::pair(3, 130));

    const std::string log = Files::Read(folder / "brindlemoor.log").value_or("");
    EXPECT_NE(log.find("make room for progress"), std::string::npos);
    EXPECT_EQ(log.find("A save has to wait"), std::string::npos)
        << "A save failed although the caches could make room.";
}

} // namespace
} // namespace Testing
