/*
 * Gives the home screen tests a small, known game and the helpers to act on it. The constructor
 * sets the content, and a test may replace it before Start(). Complete() changes progress without
 * touching the screen, so Revisit() usually follows to show the result.
 */
#pragma once

#include "engine/ui/controls/RecyclingList.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/GameManager.h"
#include "tests/support/SampleContent.h"
#include "tests/support/game/GameTest.h"
#include "tools/driver/Sight.h"

namespace Testing {

/// The game over four small worlds. In the main one, two stars open level 2 and five open level 3, the last.
class HomeTest : public GameTest {
public:
    HomeTest() { SetContent(FourWorlds()); }

    // Returns a fresh copy, which a test can edit and pass to SetContent().
    static Zelto::GameDataDto FourWorlds() {
        Zelto::GameDataDto content;
        const auto add = [&](const std::string& id, std::vector<Zelto::QuizDto> quizzes) {
            content.WorldById[id] = {id, std::move(quizzes)};
        };
        // A bonus quiz takes no level number: the quizzes at index 0, 1 and 3 are levels 1, 2 and
        // 3, and index 2 is the bonus. Its title holds an unclosed tag, to show that titles are
        // displayed as they are written.
        add("default", {WithQuestions(3, {.Id = 1}), WithQuestions(3, {.Id = 2, .UnlockStarsCount = 2}),
                        WithQuestions(1, {.Id = 3, .Title = "<b>Cats", .IsBonus = true}),
                        WithQuestions(3, {.Id = 4, .UnlockStarsCount = 5})});
        // The first price is within a new player's means, the second far beyond them.
        add("premium", {WithQuestions(2, {.Id = 5, .Title = "Trains", .Cost = 10}),
                        WithQuestions(2, {.Id = 6, .Title = "Yachts", .Cost = 9000})});
        add("celeb", {WithQuestions(9, {.Id = 7}), WithQuestions(1, {.Id = 8, .UnlockStarsCount = 8})});
        add("genius", {WithQuestions(4, {.Id = 9}), WithQuestions(1, {.Id = 10, .UnlockStarsCount = 4})});
        return content;
    }

    static Zelto::QuestionManager& Questions() { return Zelto::GameManager::QuestionManager(); }
    // Looked up on each call, because Revisit() builds a new screen and a kept reference would
    // point into the old one.
    static Engine::RecyclingList& List() { return Tools::Sight().Find("Quizzes")->Require<Engine::RecyclingList>(); }

    /// Completes the first questions of a quiz behind the screen's back.
    static void Complete(const std::string& worldId, int quizIndex, int count) {
        // Starts from the first question each time, so a later call with a larger count goes over
        // the earlier ones again. A failed ASSERT_TRUE leaves only this helper, not the test that
        // called it.
        for (int index = 0; index < count; ++index) {
            ASSERT_TRUE(Questions().ResumeToQuestion(worldId, quizIndex, index));
            Questions().CompleteQuestion();
        }
    }

    /// Everything that can be read on an object.
    static std::vector<std::string> TextsOf(std::string_view name) {
        std::vector<std::string> texts;
        for (const auto* label : Tools::Sight().Find(name)->GetAllInChildren<Engine::Label>()) {
            // Labels that are hidden or disabled are left out, since the player cannot read them.
            if (label->IsActiveAndEnabled()) {
                texts.push_back(label->PlainText());
            }
        }
        return texts;
    }

    /// Shows a fresh home screen, and lets its start queue run.
    void Revisit() {
        Talvek::Navigation::NavigationManager::Instance()->ShowScreen("Home");
        driver->Wait(2);
    }

    void SwipeLeft() { driver->Drag({440, 500}, {100, 500}); }
    void SwipeRight() { driver->Drag({100, 500}, {440, 500}); }

    // Tries a drag and tells whether the list moved on. The list stays where the drag left it.
    bool ListScrolls() {
        const float before = List().View().Offset().y;
        driver->Drag({270, 700}, {270, 300});
        return List().View().Offset().y > before;
    }
};

} // namespace Testing
