#include "tests/game/core/RulesTest.h"

#include "framework/core/analytics/TalvekTracker.h"
#include "game/core/Services.h"
#include "platform/desktop/Desktop.h"

namespace Testing {

using namespace Zelto;

RulesTest::RulesTest() {
    Platform::Desktop::Install({.serverUrl = TestServer::DeadUrl()});
    Talvek::Utilities::TalvekTracker::Instance().AddTracker(tracker);
    Services::Init();
    ticks.StartTick();
    SetWorld("default", {WithQuestions(4, {.Id = 1})});
}

void RulesTest::Start() {
    Services::Init();
    Services::InitAdsService();
    GameManager::Create(config, content, daily, *tracker, ticks);
}

void RulesTest::SetWorld(const std::string& id, std::vector<QuizDto> quizzes) {
    content.WorldById[id] = {id, std::move(quizzes)};
}

AnswerResult RulesTest::Spell(const std::string& text, bool cameFromHint) {
    std::optional<AnswerResult> result;
    Motor().CheckAnswerAndCompleteQuestion({.text = text, .cameFromHint = cameFromHint},
                                           [&](const AnswerResult& given) { result = given; });
    return result.value();
}

AnswerResult RulesTest::Solve(int quizIndex, const std::vector<int>& questionIndexes) {
    AnswerResult result;
    for (const int index : questionIndexes) {
        result = Spell(Motor().ResumeToQuestion("default", quizIndex, index)->Question.Answers.front());
        EXPECT_EQ(result.outcome, AnswerResult::Outcome::Correct);
    }
    return result;
}

QuestionPersistentData& RulesTest::Record() {
    return *Questions().GetCurrentQuestionWithData()->QuestionPersistentData();
}

std::filesystem::path RulesTest::DocumentOf(const std::string& storeId) const {
    return data.Path() / "talvekPersistence" / storeId / "memory_jsonTextSerializer/all_data.json";
}

} // namespace Testing
