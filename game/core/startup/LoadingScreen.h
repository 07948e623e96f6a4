#pragma once

#include "framework/core/utilities/LoadingQueue.h"
#include "framework/ui/navigation/ScreenData.h"
#include "game/core/content/ContentReader.h"
#include "game/core/tuning/GameConfig.h"
#include "game/core/views/BaseScreen.h"

namespace Zelto {

/// The first screen: it starts the services one after another, loads the content, builds the game and goes home.
class LoadingScreen : public BaseScreen {
public:
    [[nodiscard]] const GameConfig& gameConfig() const { return gameConfigProd; }

    /// From 0 to 1.
    Engine::Event<float> OnProgressChanged;
    Engine::Ref<Talvek::Navigation::ScreenData> homeScreen;
    GameConfig gameConfigProd;

private:
    void OnCreated() override;
    /// The preparation and the steps, once the preparation has gone through.
    void Start();
    static void Initialize();
    void OnLoadingProgress(float progress) const { OnProgressChanged.Raise(progress); }
    void OnLoadingComplete() const { ShowScreen(homeScreen); }

    /// A step that is done when its action returns, and one that is done when it calls `CompleteStep`.
    void AddStep(std::string stepName, float weight, Engine::Action action);
    void AddWaitingStep(std::string stepName, float weight, void (LoadingScreen::*action)());
    void AddItem(std::string stepName, float weight, Engine::Action action);
    void CompleteStep() { loadingQueue->SetItemComplete(); }

    void HandleConsent();
    void InitFacebook();
    void InitializeRemoteConfig();
    void CheckMinAppVersion();
    void OverrideGameConfigWithRemoteConfigValues();
    void InitAppWithQuestions();
    void InitAppWithDailyQuestions();
    void IntializeGameManager();
    void InitLocalNotifs();
    /// The notification that opened the game is known only once the schedule has been read.
    void CheckLastNotifOpened();

    void TakeGameData(ContentResult<GameDataDto> result);
    void TakeDailyData(ContentResult<DailyDataDto> result);

    Engine::Ref<Talvek::Utilities::LoadingQueue> loadingQueue;
    GameDataDto gameDataDto;
    DailyDataDto dailyDataDto;
};

} // namespace Zelto
