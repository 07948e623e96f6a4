/*
 * Gathers a snapshot of the game from its managers and the scene, and writes it as JSON. `Read`
 * fills the members in the order in which the game brings their sources to life, and stops early
 * where one is not there yet, which leaves the rest empty. It changes nothing in the game.
 */
#include "tools/driver/GameState.h"

#include <ranges>

#include "engine/base/Record.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/GameManager.h"
#include "game/screens/question/QuestionView.h"

namespace Tools {

using Talvek::Navigation::NavigationManager;
using Zelto::GameManager;

namespace {

// Adds up the records of each quiz in each world. A question may have no record, and then counts
// as 0.
int CountLetterHints() {
    const auto quizzesByWorld = GameManager::QuestionManager().GetAllQuizzesByWorldId();
    int count = 0;
    for (const auto& quizzes : quizzesByWorld | std::views::values) {
        for (const auto& quiz : quizzes) {
            for (const auto& record : *quiz->QuestionPersistentDatas) {
                count += record ? record->LetterHintUsedCount : 0;
            }
        }
    }
    return count;
}

} // namespace

GameState GameState::Read() {
    GameState state;
    // No navigation leaves `screen` empty, which differs from "Loading", where there is a
    // navigation but no current screen.
    if (const auto navigation = NavigationManager::Instance()) {
        // The loading screen belongs to the first scene, and the navigation knows nothing of it.
        state.screen = navigation->CurrentScreen() ? navigation->CurrentScreen()->Name : "Loading";
    }
    for (const auto& popup : Talvek::Navigation::PopupView::AllPopups()) {
        state.popups.push_back(popup->Name());
    }
    // The managers below are reached through the game manager, so without it only the screen and
    // the popups are known.
    if (!GameManager::Instance()) {
        return state;
    }
    state.coins = GameManager::CountableResourcesManager().SoftCounter();
    state.completed = GameManager::QuestionManager().GetAllWorldCompletedQuestionCount();
    state.hints = CountLetterHints();
    const auto* view = FindRunning<Zelto::QuestionView>();
    // A view may be running before it has a question, so both are checked.
    if (const auto shown = view ? view->QuestionWithData() : nullptr) {
        state.question = shown->Question.Id;
        // Daily questions leave `lives` empty, so an empty value beside a set `question` marks a
        // daily one.
        if (!shown->IsDaily) {
            state.lives = shown->QuestionPersistentData()->LifeCount;
        }
    }
    return state;
}

std::string GameState::ToJson() const {
    using Engine::ToValue;
    return Engine::WriteJson(Engine::ValueMap{{"screen", ToValue(screen)},
                                              {"popups", ToValue(popups)},
                                              {"coins", ToValue(coins)},
                                              {"completed", ToValue(completed)},
                                              {"hints", ToValue(hints)},
                                              {"question", ToValue(question)},
                                              {"lives", ToValue(lives)}});
}

} // namespace Tools
