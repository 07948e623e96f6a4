/*
 * Builds a complete game from small defaults and plays it briefly, so that whatever a fuzzing
 * program puts in its place meets the real rules. The constructor sets the clock, claims a data
 * folder and fills in the content. A caller changes the members or the folder before Play, which
 * hands them to the managers and then walks through the worlds. A broken promise ends the process
 * through Require.
 */
#include "tests/fuzz/FreshGame.h"

#include <ranges>

#include "engine/system/storage/Folders.h"
#include "framework/core/analytics/FakeTracker.h"
#include "game/core/GameManager.h"
#include "game/core/Services.h"
#include "game/core/tuning/Tuning.h"
#include "platform/desktop/Desktop.h"
#include "tests/fuzz/Harness.h"
#include "tests/support/SampleContent.h"

namespace Fuzzing {
namespace {

using namespace Zelto;
using namespace std::chrono_literals;

constexpr const char* DeadServer = "http://127.0.0.1:1";

// The callback writes to a local by reference, so the answer must be checked before the call
// returns. With no report, the outcome keeps its zero value.
AnswerResult::Outcome Spell(const std::string& text) {
    AnswerResult::Outcome outcome{};
    GameManager::Motor().CheckAnswerAndCompleteQuestion({.text = text, .cameFromHint = true},
                                                        [&](const AnswerResult& result) { outcome = result.outcome; });
    return outcome;
}

// The hint, the wrong answer and the refills come before the main answer, which is the one step
// whose effect is required. Answers must not be empty, since front() is taken unchecked.
void PlayQuestion(const QuestionWithData& question) {
    GameMotor& motor = GameManager::Motor();
    GameManager::TrackCurrentQuestionDisplay(question);
    motor.GiveHint(Hint::OneLetter, {});
    Spell("WRONG?");
    GameManager::TimeProvider().Add(90min);
    GameManager::QuestionManager().TryRefillLifeOnCurrentQuestion();
    motor.RefillLife(false);
    Spell(question.Question.Answers.front());
    Require(question.IsQuestionCompleted(), "the main answer completes its question");
}

void PlayWorld(const World& world) {
    std::ignore = GameManager::QuestionManager().IsWorldUnlocked(world.Id);
    for (const QuizPtr& quiz : world.Quizzes | std::views::take(2)) {
        if (quiz->IsPayable()) {
            GameManager::Motor().BuyQuiz(*quiz);
        }
        // A quiz may hold fewer than two questions, as the second sample quiz does with its one.
        // An index that yields no question is passed over.
        for (const int index : {0, 1}) {
            if (const auto question = GameManager::Motor().ResumeToQuestion(world.Id, quiz->Index, index)) {
                PlayQuestion(*question);
            }
        }
    }
}

} // namespace

FreshGame::FreshGame() : config(MakeTuning(DeadServer)) {
    Engine::WallClock::Set(Engine::DateTime::FromCivil(2025, 3, 12, 10h));
    Require(Engine::Folders::UseData(data.Path()), "a new data folder is free");
    content.WorldById[WorldIds::Default] = {
        WorldIds::Default, {Testing::WithQuestions(3, {.Id = 1}), Testing::WithQuestions(1, {.Id = 2, .Cost = 50})}};
    daily.Questions = {Testing::MakeQuestion(9000, {"Owl"})};
}

void FreshGame::Play() {
    // Static, so that it outlives this call and serves each later game in the process.
    static Talvek::Utilities::FakeTickProvider ticks;
    Platform::Desktop::Install({.serverUrl = DeadServer});
    Services::Init();
    Services::InitAdsService();
    GameManager::Create(config, content, daily, Talvek::Utilities::FakeTracker::Instance(), ticks);

    for (const std::string& worldId : content.WorldById | std::views::keys) {
        // Taken from the manager, not from content, so the walk sees the world as the manager
        // holds it. The result is dereferenced unchecked, so the manager must know each id in
        // content.
        PlayWorld(*GameManager::QuestionManager().GetWorld(worldId));
    }
    std::ignore = GameManager::DailyQuestionManager().GetNextUncompletedDailyQuestionDatesUtc(3);
    std::ignore = GameManager::ShopManager().GetFreeOffers();
    std::ignore = GameManager::QuestionInterstitialManager().GetQuestionCountBeforeAd();
    GameManager::QuestionInterstitialManager().SkipNextDisplaysAfterRewarded();
    GameManager::AdFormatDecider().ValidateAdSeen("quizStep", GameManager::AdFormatDecider().GetProba("quizStep", 1));
}

} // namespace Fuzzing
