/*
 * Plays the content pack that comes with the game from beginning to end in a separate process, and
 * compares the final state with totals worked out from the pack itself. LedgerOf predicts coins
 * and questions from the content and the default tuning, so the test follows along when the pack
 * changes. A second process over the same folder then has to report the same state.
 */
#include "engine/base/Json.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"
#include "game/core/content/ContentReader.h"
#include "game/core/tuning/Tuning.h"
#include "tests/play/Process.h"
#include "tests/support/Fixtures.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;

// The coins and completed questions that the state line of the driver must show.
struct Ledger {
    int questions = 0;
    int coins = 0;
};

Zelto::GameDataDto StarterContent() {
    const auto pack = Folders::Resources() / "pack";
    // The address in the configuration starts with a placeholder for the server, so
    // "$SERVER/game.json" becomes the file game.json in the pack's folder.
    const std::string url = ParseJson(Files::Read(pack / "remote-config.json").value())["GameDataUrl"].AsString();
    return Zelto::ContentReader::ReadGameData(Files::Read(Text::Replace(url, "$SERVER", pack.string())).value())
        .content.value();
}

/// What a player holds who has answered everything and one daily question, without a hint or a video.
Ledger LedgerOf(const Zelto::GameDataDto& content) {
    const Zelto::GameConfig tuning = Zelto::MakeTuning("");
    Ledger ledger{.coins = tuning.DefaultSoftAmount + tuning.DailyQuestionReward.Amount};
    for (const auto& [id, world] : content.WorldById) {
        for (const Zelto::QuizDto& quiz : world.Quizzes) {
            const int count = static_cast<int>(quiz.Questions.size());
            // Rounds up: a quiz of 5 questions pays the step reward for 3 of them, and one of 4
            // for 2.
            const int halfway = (count + 1) / 2;
            ledger.questions += count;
            ledger.coins += count * tuning.GoodAnswerReward.Amount + halfway * tuning.QuizStepPerQuestionReward.Amount +
                            tuning.CompletedQuizReward.Amount - quiz.Cost;
        }
    }
    return ledger;
}

class StarterPackTest : public EngineTest {
protected:
    /// The run takes place at a fixed time, so that no new daily question falls due in it.
    Outcome PlayAt(DateTime time, const std::string& script) {
        // The driver's clock command takes a distance in seconds from now, not a date.
        const DateTime now = DateTime::FromCivil(1970, 1, 1) + std::chrono::seconds(std::time(nullptr));
        return RunProcess("brindlemoor-drive --verbose --data-dir " + ShellQuoted(data.Path() / "player"),
                          fmt::format("clock {:.0f}\n{}", TotalSeconds(time - now), script));
    }
};

TEST_F(StarterPackTest, ANewPlayerFinishesItAndFindsItAllThereAfterARestart) {
    const Ledger ledger = LedgerOf(StarterContent());
    const auto holdsItAll = HasSubstr(fmt::format(R"("coins":{},"completed":{},)", ledger.coins, ledger.questions));

    // The one extra question is the daily one, which the ledger counts in coins but not in
    // questions.
    const Outcome first = PlayAt(StartTime(), fmt::format("play {}\nstate", ledger.questions + 1));
    EXPECT_THAT(ProblemsIn(first.errors), IsEmpty());
    ASSERT_EQ(first.exitCode, 0) << WholeLines(first.errors).back();
    EXPECT_THAT(first.output, holdsItAll);

    // Six hours on, the state is printed before "play 1", which has to fail because everything is
    // answered.
    const Outcome second = PlayAt(StartTime() + 6h, "until [Screen] Home\nstate\nplay 1");
    EXPECT_THAT(ProblemsIn(second.errors), IsEmpty());
    EXPECT_THAT(second.output, holdsItAll);
    EXPECT_THAT(WholeLines(second.errors).back(), HasSubstr("no question is left"));
}

} // namespace
} // namespace Testing
