/*
 * Checks that what an action saves and what its completion saves reach the disk as one change. The
 * handler writes one file and calls `done`, the completion writes the other, and the first must
 * not exist before the second is written.
 */
#include "game/core/actions/UserActionManager.h"

#include "engine/system/storage/Saves.h"
#include "tests/support/Fixtures.h"

namespace Zelto {
namespace {

using UserActions = Testing::EngineTest;

TEST_F(UserActions, AnActionThatWaitedAndWhatItsCompletionRecordsAreOneChange) {
    auto& actions = UserActionManager::Instance();
    const auto gift = data.Path() / "gift";
    const auto mark = data.Path() / "mark";
    actions.RegisterActionHandler("give", [&](const IActionManager::ActionData& given, const Engine::Action& done) {
        Engine::Saves::Write(gift, given.Parameters.at(0));
        EXPECT_FALSE(std::filesystem::exists(gift)) << "it waits for the mark";
        done();
    });
    int marks = 0;
    actions.SetAction("give|50", false, [&] {
        ++marks;
        Engine::Saves::Write(mark, "opened");
    });
    // An empty action skips the queue, so `marks` is 1 while "give|50" still waits for Activate.
    actions.SetAction("", false, [&] { ++marks; });
    EXPECT_EQ(marks, 1) << "nothing to do is done at once";
    EXPECT_FALSE(std::filesystem::exists(gift)) << "it waits for the game";

    actions.Activate({});
    EXPECT_EQ(marks, 2);
    EXPECT_TRUE(std::filesystem::exists(gift));
    EXPECT_TRUE(std::filesystem::exists(mark));
}

} // namespace
} // namespace Zelto
