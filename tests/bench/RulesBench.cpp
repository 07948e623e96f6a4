#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"
#include "framework/core/analytics/FakeTracker.h"
#include "game/core/GameManager.h"
#include "game/core/Services.h"
#include "platform/desktop/Desktop.h"
#include "tests/bench/Measure.h"
#include "tests/support/Fixtures.h"
#include "tests/support/SampleContent.h"

namespace Zelto {
namespace {

constexpr int QuestionsPerQuiz = 20;
constexpr int LargeQuizCount = 500;
constexpr int SmallQuizCount = 50;

using Testing::BestSeconds;

/// A player who has answered every question of a world, in which every fifth quiz is a bonus.
class FinishedGame {
public:
    explicit FinishedGame(int quizCount) {
        if (!Engine::Folders::UseData(folder.Path())) {
            throw std::runtime_error("The data folder is taken.");
        }
        Platform::Desktop::Install({});
        for (int id = 0; id < quizCount; ++id) {
            content.WorldById[WorldIds::Default].Quizzes.push_back(
                Testing::WithQuestions(QuestionsPerQuiz, {.Id = id, .UnlockStarsCount = id, .IsBonus = id % 5 == 4}));
        }
        SaveProgress();
        Launch();
    }

    /// Reads the progress from the disk and builds the world.
    void Launch() {
        Services::Init();
        Services::InitAdsService();
        GameManager::Create(Testing::SampleTuning(), content, {}, tracker, ticks);
    }

    /// Reopens a question, so that the answer is paid and saved like any first one.
    static void Answer() {
        GameManager::Motor().ResumeToQuestion(WorldIds::Default, 0, 0)->QuestionPersistentData()->IsCompleted = false;
        GameManager::Motor().CheckAnswerAndCompleteQuestion({.text = "RED FOX"}, [](const AnswerResult&) {});
    }

    /// What writing and flushing the saved files takes with nothing else to do.
    [[nodiscard]] double BareWriteSeconds() const {
        std::vector<std::string> documents;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            if (entry.path().extension() == ".json") {
                documents.push_back(Engine::Files::Read(entry).value());
            }
        }
        return BestSeconds([&] {
            for (std::size_t i = 0; i < documents.size(); ++i) {
                Testing::BareWrite(folder.Path() / fmt::format("bare-{}", i), documents[i]);
            }
        });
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
                world->QuestionPersistentsDataByQuizId[quiz.Id].push_back(
                    std::make_shared<QuestionPersistentData>(completed));
                global->CompletedQuestionIds.insert(question.Id);
            }
        }
        stores.SaveQuestions(*world);
        stores.SaveGlobal(global);
    }

    Testing::TemporaryFolder folder;
    GameDataDto content;
    Talvek::Utilities::FakeTracker tracker;
    Talvek::Utilities::FakeTickProvider ticks;
};

/// "growth" is the cost of a question in the large content over that in the small one: 1 is linear, 10 quadratic.
void ReportGrowth(benchmark::State& state, const std::function<void(FinishedGame&)>& work) {
    const auto measure = [&](int quizCount) {
        FinishedGame game(quizCount);
        return BestSeconds([&] { work(game); });
    };
    for ([[maybe_unused]] auto iteration : state) {
        const double small = measure(SmallQuizCount);
        const double large = measure(LargeQuizCount);
        state.SetIterationTime(large);
        state.counters["growth"] = (large / LargeQuizCount) / (small / SmallQuizCount);
    }
}

void BuildingAWorld(benchmark::State& state) {
    ReportGrowth(state, &FinishedGame::Launch);
}

void CorrectAnswer(benchmark::State& state) {
    ReportGrowth(state, [](FinishedGame&) { FinishedGame::Answer(); });
}

/// "ratio" should stay below 5.
void CorrectAnswerAgainstABareWrite(benchmark::State& state) {
    const FinishedGame game(LargeQuizCount);
    for ([[maybe_unused]] auto iteration : state) {
        const double answer = BestSeconds(FinishedGame::Answer);
        state.SetIterationTime(answer);
        state.counters["ratio"] = answer / game.BareWriteSeconds();
    }
}

BENCHMARK(BuildingAWorld)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CorrectAnswer)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CorrectAnswerAgainstABareWrite)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Zelto
