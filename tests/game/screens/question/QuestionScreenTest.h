#pragma once

#include "game/screens/question/QuestionView.h"
#include "tests/support/SampleContent.h"
#include "tests/support/game/GameTest.h"
#include "tools/driver/Answers.h"
#include "tools/driver/GameState.h"
#include "tools/driver/Sight.h"

namespace Testing {

/// The game with two short quizzes, the second of which opens when the first is done. Every answer is "Red fox".
class QuestionScreenTest : public GameTest {
public:
    static constexpr int StartingCoins = 100;

    QuestionScreenTest() { UseQuizOf(4); }

    void UseQuizOf(int questions) {
        SetContent({WithQuestions(questions, {.Id = 1}), WithQuestions(2, {.Id = 2, .UnlockStarsCount = questions})});
    }

    /// Starts the game and goes to the first question, whose first letter is given away.
    void OpenFirstQuestion() {
        Start();
        driver->Tap("Quiz 1");
        Open("Question 1");
    }

    void Open(std::string_view cell) {
        driver->Tap(cell);
        driver->Until("[Screen] Game");
        driver->Wait(0.5);
    }

    void SolveAndSeePanel() {
        Tools::Solve(*driver);
        driver->Until("Reward panel");
        driver->Wait(1);
    }

    void Continue() {
        driver->Tap("Continue");
        driver->Wait(0.6);
    }

    void Submit(const std::string& typed) {
        driver->Type(typed);
        driver->Press(Engine::Key::Return);
    }

    [[nodiscard]] static Tools::GameState State() { return Tools::GameState::Read(); }

    [[nodiscard]] static bool IsWithinReach(std::string_view name) {
        const Tools::Sight sight;
        return sight.AimAt(*sight.Find(name)).point.has_value();
    }
};

} // namespace Testing
