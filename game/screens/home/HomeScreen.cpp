/*
 * Runs a start queue of four steps, user action, genius popup, tutorials and rating popup, and
 * switches worlds when a tab is selected. A step ends when CompleteStep is called, either at once
 * because there is nothing to show or later from the callback of whatever it opened. A path that
 * skipped that call would leave the queue waiting.
 */
#include "game/screens/home/HomeScreen.h"

#include "framework/core/analytics/TalvekTracker.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/GameManager.h"
#include "game/core/actions/UserActionManager.h"
#include "game/core/views/AppRatePopup.h"
#include "game/screens/popups/GeniusCongratsPopup.h"

namespace Zelto {
namespace {

using Talvek::Navigation::NavigationManager;

constexpr float StepWeight = 10;
constexpr float PopupDelay = 0.5F;

} // namespace

void HomeScreen::OnTabSelected(const TabItem& tab) {
    GameManager::QuestionManager().ChangeWorldId(tab.Id());
    Talvek::Utilities::TalvekTracker::Instance().TrackEvent("change_world", {{"id", tab.Id()}});
}

void HomeScreen::DisplayTabCurrentWorld() const {
    tabs->Preselect(GameManager::QuestionManager().CurrentWorldId());
}

void HomeScreen::OnCreated() {
    BaseScreen::OnCreated();
    loadingQueue = Talvek::Utilities::LoadingQueue::Create(Object());
    loadingQueue->DebugLogs = true;
    const auto add = [this](const char* name, void (HomeScreen::*step)()) {
        loadingQueue->AddItem(Engine::Bind(this, step), StepWeight, false, name);
    };
    // The order of these calls is the order in which the player meets the steps.
    add("ActivateUserAction", &HomeScreen::ActivateUserAction);
    add("ShowGeniusCongratsPopup", &HomeScreen::ShowGeniusCongratsPopup);
    add("ActivateTutorials", &HomeScreen::ActivateTutorials);
    add("ShowAppRatePopup", &HomeScreen::ShowAppRatePopup);
}

void HomeScreen::ActivateUserAction() {
    // The step lasts until the manager calls back, which may be after Activate has returned.
    UserActionManager::Instance().Activate(Engine::Bind(this, &HomeScreen::CompleteStep));
}

void HomeScreen::ShowGeniusCongratsPopup() {
    // The popup needs the Genius world unlocked and must never have been displayed; otherwise the
    // step ends at once so that the tutorials get their turn.
    if (GeniusCongratsPopup::HasNeverBeenDisplayed() &&
        GameManager::QuestionManager().IsWorldUnlocked(WorldIds::Genius)) {
        ShowPopupSoon(
            [] { return NavigationManager::Instance()->CreatePopup<GeniusCongratsPopup>("genius_congrats"); });
    } else {
        CompleteStep();
    }
}

void HomeScreen::ActivateTutorials() {
    homeScreenTutorialsHandler->HandleTutorials(Engine::Bind(this, &HomeScreen::CompleteStep));
}

void HomeScreen::ShowAppRatePopup() {
    if (AppRatePopup::ShouldDisplayPopup()) {
        ShowPopupSoon([this] { return NavigationManager::Instance()->CreatePopup(appRatePopupData, "appRate"); });
    } else {
        CompleteStep();
    }
}

void HomeScreen::ShowPopupSoon(std::function<PopupRef()> createPopup) {
    // Made only when it is due, so that a player who leaves meanwhile leaves no hidden popup behind.
    Invoke(PopupDelay, [this, createPopup = std::move(createPopup)] {
        const PopupRef popup = createPopup();
        // Connected before Show, so that a popup which closes at once still ends the step.
        popup->OnClosed.Connect(*this, &HomeScreen::CompleteStep);
        popup->Show();
    });
}

void HomeScreen::CompleteStep() const {
    if (loadingQueue) {
        loadingQueue->SetItemComplete();
    }
}

} // namespace Zelto
