/*
 * Measures what saving an answer and building the world cost in a game whose player has finished
 * everything. A FinishedGame writes that progress to a temporary data folder and then launches the
 * game from it, so the work runs against state read back from the disk. One comparison sets an
 * answer against plain writes of the same documents; the other two set a large world against a
 * small one. The services and GameManager are reached through static calls, so a FinishedGame must
 * be alive before Answer is called.
 */
#include <filesystem>
#include <memory>

#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"
#include "framework/core/analytics/FakeTracker.h"
#include "game/core/GameManager.h"
#include "game/core/Services.h"
#include "platform/desktop/Desktop.h"
#include "tests/bench/Measure.h"
#include "tests/support/Fixtures.h"
#include "tests/support/SampleContent.h"

namespace Testing {
namespace {

using namespace Zelto;

constexpr int QuestionsPerQuiz = 20;
constexpr int LargeQuizCount = 500;
constexpr int SmallQuizCount = 50;

/// A player who has answered every question of a world, in which every fifth quiz is a bonus.
class FinishedGame {
public:
    // The order matters: the data folder is claimed before anything is saved, the quizzes exist
    // before progress is made for them, and the progress is on the disk before Launch reads it.
    // Quizzes 4, 9, 14 and so on are the bonus ones, and quiz 7 asks for 7 stars.
    explicit FinishedGame(int quizCount) {
        if (!Engine::Folders::UseData(folder.Path())) {
            throw std::runtime_error("The data folder is taken.");
        }
        Platform::Desktop::Install({});
        for (int id = 0; id < quizCount; ++id) {
            content.WorldById[WorldIds::Default].Quizzes.push_back(
                WithQuestions(QuestionsPerQuiz, {.Id = id, .UnlockStarsCount = id, .IsBonus = id % 5 == 4}));
        }
        SaveProgress();
        Launch();
    }

    /// Reads the progress from the disk and builds the world.
    void Launch() {
        Services::Init();
        Services::InitAdsService();
        GameManager::Create(SampleTuning(), content, {}, tracker, ticks);
    }

    /// Reopens a question, so that the answer is paid and saved like any first one.
    static void Answer() {
        // Without this reset only the first call would find an open question, and repeated timings
        // would measure something else.
        GameManager::Motor().ResumeToQuestion(WorldIds::Default, 0, 0)->QuestionPersistentData()->IsCompleted = false;
        GameManager::Motor().CheckAnswerAndCompleteQuestion({.text = "RED FOX"}, [](const AnswerResult&) {});
    }

    // Reads the .json files at any depth, in whatever order the directory iterator gives them.
    [[nodiscard]] std::vector<std::string> SavedDocuments() const {
        std::vector<std::string> documents;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            if (entry.path().extension() == ".json") {
                documents.push_back(Engine::Files::Read(entry).value());
            }
        }
        return documents;
    }

private:
    void SaveProgress() {
        Services::Init();
        QuestionPersistenceManager stores(Services::FilePersistenceManagerProvider());
        const auto world = stores.GetWorldPersistentData(WorldIds::Default);
        const auto global = stores.GetGlobalPersistentData();
        const QuestionPersistentData completed{.LifeCount = 5,
                                               .IsCompleted = true,
                                               .NextLifeRefillDt = Engine::DateTime::UtcNow(),
                                               .LettersStatus = std::vector(7, LetterStatus::Found)};
        for (const QuizDto& quiz : content.WorldById[WorldIds::Default].Quizzes) {
            for (const QuestionDto& question : quiz.Questions) {
                // Each question gets an object of its own, so reopening one in Answer leaves the
                // others completed.
                world->QuestionPersistentsDataByQuizId[quiz.Id].push_back(
                    std::make_shared<QuestionPersistentData>(completed));
                // Completion is recorded twice, in the question's own data and in this global set,
                // and both are saved below.
                global->CompletedQuestionIds.insert(question.Id);
            }
        }
        stores.SaveQuestions(*world);
        stores.SaveGlobal(global);
    }

    TemporaryFolder folder;
    GameDataDto content;
    Talvek::Utilities::FakeTracker tracker;
    Talvek::Utilities::FakeTickProvider ticks;
};

/// The large content against as many questions in small ones: 1 is linear, 10 quadratic.
Comparison Growth(const std::function<void(FinishedGame&)>& work) {
    constexpr int Rounds = 3;
    const auto with = [&](int quizCount) {
        return [&work, quizCount] {
            return InOwnProcess([&] {
                FinishedGame game(quizCount);
                // Scales the time to the large content: 50 quizzes count ten times, 500 once. If
                // 50 quizzes take 2 ms, linear work takes 20 ms for 500 and both sides report 20;
                // quadratic work takes 200 ms against 20.
                return BestMilliseconds([&] { work(game); }) * LargeQuizCount / quizCount;
            });
        };
    };
    return InTurn(Rounds, with(LargeQuizCount), with(SmallQuizCount));
}

Comparison AnswerAgainstBareWrite() {
    constexpr int Rounds = 30;
    const FinishedGame game(LargeQuizCount);
    // The first answer comes before the documents are read, so the copies hold what the game has
    // saved after an answer.
    FinishedGame::Answer();
    // The documents are read once, into the closure, so the timed part only writes. The copies are
    // named bare-0, bare-1 and so on, and leave the game's own files alone.
    const auto writeAll = [documents = game.SavedDocuments()] {
        for (std::size_t i = 0; i < documents.size(); ++i) {
            BareWrite(Engine::Folders::Data() / fmt::format("bare-{}", i), documents[i]);
        }
    };
    return InTurn(
        Rounds, [] { return Milliseconds(FinishedGame::Answer); }, [&] { return Milliseconds(writeAll); });
}

} // namespace

std::vector<Target> RulesTargets() {
    return {{"rules/answer", 5, AnswerAgainstBareWrite},
            {"rules/answer-growth", 2, [] { return Growth([](FinishedGame&) { FinishedGame::Answer(); }); }},
            {"rules/world-growth", 2, [] { return Growth(&FinishedGame::Launch); }}};
}

} // namespace Testing
