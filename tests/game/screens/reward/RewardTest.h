/*
 * Gives the reward tests their content and the steps they share. For a quiz, OpenFirstQuestion
 * comes first, as it starts the game and the event watch; then Solve brings up the panel, and
 * Continue or a video leads on from it. Reported and StoredRating read the two places where a
 * rating can end up.
 */
#pragma once

#include "game/core/GameManager.h"
#include "tests/support/SampleContent.h"
#include "tests/support/game/AnalyticsEvents.h"
#include "tests/support/game/GameTest.h"
#include "tools/driver/Answers.h"
#include "tools/driver/GameState.h"
#include "tools/driver/Sight.h"

namespace Testing {

/// The game over one quiz of four questions, with its gift after the second. The player starts with 100 coins.
class RewardTest : public GameTest {
public:
    RewardTest() {
        SetContent({WithQuestions(4, {.Id = 1})});
        // A separate overload for the daily question; a derived fixture or a test can replace the
        // content before the start.
        SetContent(Zelto::DailyDataDto{.Questions = {MakeQuestion(900, {"Owl"})}});
    }

    void OpenFirstQuestion() {
        Start();
        events.Watch();
        driver->Tap("Quiz 1");
        driver->Tap("Question 1");
        driver->Until("[Screen] Game");
        driver->Wait(0.5);
    }

    /// Leaves the reward panel at rest.
    void Solve() {
        Tools::Solve(*driver);
        driver->Until("Reward panel");
        driver->Wait(0.5);
    }

    void Continue() {
        driver->Tap("Continue");
        driver->Wait(0.5);
    }

    void WatchVideo() {
        driver->Tap("Multiply");
        // Long enough for the ad to run to its end before it is closed.
        driver->Wait(3.5);
        driver->Tap("CloseAd");
        driver->Wait(0.5);
    }

    void AbandonVideo() {
        driver->Tap("Multiply");
        driver->Tap("AbandonAd");
        driver->Tap("Ok");
        driver->Wait(0.5);
    }

    /// That parameter of every "question_answer_right" so far.
    [[nodiscard]] Engine::ValueList Reported(const std::string& parameter) const {
        Engine::ValueList values;
        for (Engine::ValueMap& parameters : events.Named("question_answer_right")) {
            values.push_back(parameters[parameter]);
        }
        return values;
    }

    // Looks in the first quiz of the default world. Zero means no record as well as no rating.
    [[nodiscard]] static int StoredRating(int questionIndex) {
        const auto record = Zelto::GameManager::QuestionManager()
                                .GetQuestionWithData(Zelto::WorldIds::Default, 0, questionIndex)
                                ->QuestionPersistentData();
        return record ? record->UserRating : 0;
    }

    // Zero when no question is on, so a comparison with an id fails without throwing.
    [[nodiscard]] static int QuestionShown() { return Tools::GameState::Read().question.value_or(0); }

    AnalyticsEvents events;
};

} // namespace Testing
