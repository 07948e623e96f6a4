#pragma once

#include "framework/core/utilities/LoadingQueue.h"
#include "framework/ui/navigation/PopupData.h"
#include "game/core/views/BaseScreen.h"
#include "game/screens/home/HomeScreenTutorialsHandler.h"
#include "game/screens/home/tabs/Tabs.h"

namespace Zelto {

/// The screen of the worlds and their quizzes. Each time it is made, it presents whatever waits for the player, one
/// thing after another.
class HomeScreen : public BaseScreen {
public:
    static void OnTabSelected(const TabItem& tab);
    void DisplayTabCurrentWorld() const;

    Engine::Ref<Tabs> tabs;
    Engine::Ref<Talvek::Navigation::PopupData> appRatePopupData;
    Engine::Ref<HomeScreenTutorialsHandler> homeScreenTutorialsHandler;

private:
    using PopupRef = Engine::Ref<Talvek::Navigation::PopupView>;

    void OnCreated() override;

    /// The steps of the start queue; each ends in `CompleteStep`.
    void ActivateUserAction();
    void ShowGeniusCongratsPopup();
    void ActivateTutorials();
    void ShowAppRatePopup();

    void ShowPopupSoon(std::function<PopupRef()> createPopup);
    void CompleteStep() const;

    Engine::Ref<Talvek::Utilities::LoadingQueue> loadingQueue;
};

} // namespace Zelto
