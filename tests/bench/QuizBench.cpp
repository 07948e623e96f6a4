#include <algorithm>
#include <functional>
#include <limits>

#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/GameManager.h"
#include "game/scenes/Catalogue.h"
#include "game/screens/quiz/QuestionButton.h"
#include "game/screens/quiz/QuizContainer.h"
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

    /// From the call that opens the quiz until the last picture of its grid shows.
    double Open() {
        const Zelto::QuizPtr quiz = Zelto::GameManager::QuestionManager().GetQuiz(0);
        return Milliseconds([&] {
            NavigationManager::Instance()->ShowScreen(Zelto::Screens::Quiz(), Zelto::QuizScreen::ParametersFor(quiz));
            const auto& screen = dynamic_cast<Zelto::QuizScreen&>(*Zelto::Screens::Quiz().GetInstance());
            const SceneObject& grid = *screen.quizContainer->container;
            Await([&] { return screen.IsActiveAndEnabled() && IsLastPictureShown(grid); });
        });
    }

    /// Until the quiz's screen has gone, so that the next opening does not pay for freeing it.
    void GoHome() {
        NavigationManager::Instance()->ShowScreen(Zelto::Screens::Home());
        Await([this] { return game.driver->Shows("[Screen] Home") && Cells().empty(); });
        game.driver->Frame();
    }

private:
    void Await(const std::function<bool()>& isReady) {
        if (!game.driver->RunUntil(isReady)) {
            throw std::runtime_error("The screen did not come");
        }
    }

    static std::vector<Zelto::QuestionButton*> Cells() {
        return Scene::Current().Root().GetAllInChildren<Zelto::QuestionButton>();
    }

    /// The cells ask for their pictures in turn, and the manager answers in that order. It names each texture that it
    /// gives after where the picture came from.
    static bool IsLastPictureShown(const SceneObject& grid) {
        const auto cells = grid.Children();
        if (cells.empty()) {
            return false;
        }
        const Sprite& sprite = cells.back()->Require<Zelto::QuestionButton>().preview->Source()->Sprite();
        return sprite && sprite.texture->Name().starts_with('[');
    }

    WholeGame game;
};

/// The best of several openings, of which the first may still have to read the picture from the disk.
double OpeningMilliseconds(int questionCount) {
    constexpr int Openings = 20;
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
