#include <algorithm>
#include <functional>
#include <limits>

#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/GameManager.h"
#include "game/scenes/Catalogue.h"
#include "game/screens/quiz/QuestionButton.h"
#include "game/screens/quiz/QuizScreen.h"
#include "tests/bench/Measure.h"
#include "tests/bench/WholeGame.h"

namespace Testing {
namespace {

using namespace Engine;
using Talvek::Navigation::NavigationManager;

constexpr int LargeQuestionCount = 10'000;
constexpr int SmallQuestionCount = 1'000;

/// A game whose only quiz has that many questions, which share one picture as made-up questions do.
class LargeQuiz {
public:
    explicit LargeQuiz(int questionCount) {
        game.SetContent({WithQuestions(questionCount, {.Id = 0, .Title = "Topic"})});
        game.Start();
    }

    /// From the tap that opens the quiz until every picture of its grid shows.
    double Open() {
        const Zelto::QuizPtr quiz = Zelto::GameManager::QuestionManager().GetQuiz(0);
        return Milliseconds([&] {
            NavigationManager::Instance()->ShowScreen(Zelto::Screens::Quiz(), Zelto::QuizScreen::ParametersFor(quiz));
            Await("[Screen] Quiz", [] { return ArePicturesShown(); });
        });
    }

    void GoHome() {
        NavigationManager::Instance()->ShowScreen(Zelto::Screens::Home());
        Await("[Screen] Home", [] { return true; });
    }

private:
    void Await(std::string_view screen, const std::function<bool()>& isReady) {
        if (!game.driver->RunUntil([&] { return game.driver->Shows(screen) && isReady(); })) {
            throw std::runtime_error(fmt::format("{} did not come", screen));
        }
    }

    /// The manager names each texture that it gives after where the picture came from.
    static bool ArePicturesShown() {
        const auto cells = Scene::Current().Root().GetAllInChildren<Zelto::QuestionButton>();
        return !cells.empty() && std::ranges::all_of(cells, [](const Zelto::QuestionButton* cell) {
            const Sprite& sprite = cell->preview->Source()->Sprite();
            return sprite && sprite.texture->Name().starts_with('[');
        });
    }

    WholeGame game;
};

/// The best of several openings, of which the first may still have to read the picture from the disk.
double OpeningMilliseconds(int questionCount) {
    constexpr int Openings = 10;
    return InOwnProcess([&] {
        LargeQuiz quiz(questionCount);
        double best = std::numeric_limits<double>::infinity();
        for (int opening = 0; opening < Openings; ++opening) {
            best = std::min(best, quiz.Open());
            quiz.GoHome();
        }
        return best;
    });
}

/// The large quiz against ten small ones: 1 is linear, 10 quadratic.
Comparison OpeningGrowth() {
    constexpr int Rounds = 3;
    constexpr int Times = LargeQuestionCount / SmallQuestionCount;
    return InTurn(
        Rounds, [] { return OpeningMilliseconds(LargeQuestionCount); },
        [] { return Times * OpeningMilliseconds(SmallQuestionCount); });
}

} // namespace

std::vector<Target> QuizTargets() {
    return {{"quiz/open-growth", 1.2, OpeningGrowth}};
}

} // namespace Testing
