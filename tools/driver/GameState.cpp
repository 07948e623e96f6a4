#include "tools/driver/GameState.h"

#include "engine/base/Record.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/GameManager.h"
#include "game/screens/question/QuestionView.h"

namespace Tools {

using Talvek::Navigation::NavigationManager;
using Zelto::GameManager;

GameState GameState::Read() {
    GameState state;
    if (const auto navigation = NavigationManager::Instance()) {
        // The loading screen belongs to the first scene, and the navigation knows nothing of it.
        state.screen = navigation->CurrentScreen() ? navigation->CurrentScreen()->Name : "Loading";
    }
    for (const auto& popup : Talvek::Navigation::PopupView::AllPopups()) {
        state.popups.push_back(popup->Name());
    }
    if (!GameManager::Instance()) {
        return state;
    }
    state.coins = GameManager::CountableResourcesManager().SoftCounter();
    state.completed = GameManager::QuestionManager().GetAllWorldCompletedQuestionCount();
    const auto* view = FindRunning<Zelto::QuestionView>();
    if (const auto shown = view ? view->QuestionWithData() : nullptr) {
        state.question = shown->Question.Id;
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
                                              {"question", ToValue(question)},
                                              {"lives", ToValue(lives)}});
}

} // namespace Tools
