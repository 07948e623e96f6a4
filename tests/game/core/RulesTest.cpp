/*
 * Gives the rules' tests a game with real managers, and short ways to answer questions in it. The
 * constructor prepares the platform, the tracker, the services and a default world of four
 * questions. A test adjusts the content and then calls Start, which creates the managers that the
 * other helpers rely on. One helper also checks, in separate processes, that an exchange cut short
 * by a failing disk is whole after the next launch.
 */
#include "tests/game/core/RulesTest.h"

#include "engine/system/storage/Files.h"
#include "engine/system/storage/Saves.h"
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

void RulesTest::Start(Talvek::Tracker::ITrackerManager& reports) {
    Services::Init();
    Services::InitAdsService();
    GameManager::Create(config, content, daily, reports, ticks);
}

// An id that is already there is replaced, so a test can put its own quizzes in place of the
// default world's.
void RulesTest::SetWorld(const std::string& id, std::vector<QuizDto> quizzes) {
    content.WorldById[id] = {id, std::move(quizzes)};
}

// The answer must be reported before the call returns: value() throws if the callback has not run.
AnswerResult RulesTest::Spell(const std::string& text, bool cameFromHint) {
    std::optional<AnswerResult> result;
    Motor().CheckAnswerAndCompleteQuestion({.text = text, .cameFromHint = cameFromHint},
                                           [&](const AnswerResult& given) { result = given; });
    return result.value();
}

// Returns the result of the last question, or a default one for an empty list. Each index must
// lead to a question, as it is dereferenced unchecked.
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

// Each EXPECT_EXIT body runs in a child process, so the two launches share only what is on disk.
// The folder is emptied first to keep an earlier call's saves out.
void RulesTest::ExpectWholeAfterACut(const std::string& failingStore, const std::function<void()>& before,
                                     const std::function<void()>& exchange, const std::function<bool()>& isWhole) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(data.Path())) {
        fs::remove_all(entry);
    }
    const fs::path folder = DocumentOf(failingStore).parent_path();
    const fs::path aside = data.Path() / "aside";
    // Only the disk failure handler exits with 0. An exchange that returns without a failed save
    // reaches the exit with 1. _Exit runs no destructors, so the data folder stays for the next
    // launch.
    EXPECT_EXIT(
        {
            Start();
            before();
            // A file in the place of the store's folder makes its save fail, and the program ends right there.
            fs::create_directories(folder);
            fs::rename(folder, aside);
            Engine::Files::Write(folder, "");
            Engine::Saves::OnDiskFailed.Connect([] { std::_Exit(0); });
            exchange();
            std::_Exit(1);
        },
        testing::ExitedWithCode(0), "")
        << "The exchange saved nothing in " << failingStore;
    // The blocking file has to go before the folder can take its name again. The store then holds
    // what it had before the exchange.
    fs::remove(folder);
    fs::rename(aside, folder);
    EXPECT_EXIT(
        {
            // What a launch does when it takes the data folder.
            Engine::Saves::Settle();
            Start();
            std::_Exit(isWhole() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "")
        << "Cut short in the saves of " << failingStore;
}

} // namespace Testing
