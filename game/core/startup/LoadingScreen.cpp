/*
 * Takes the app from launch to a ready game manager through a queue of weighted steps. Start
 * prepares the services and lists the steps; a step ends when CompleteStep is called, either by
 * AddStep after a synchronous action or by the waiting step itself. The steps pass data on through
 * members: the remote configuration adjusts gameConfigProd, the two content steps fill gameDataDto
 * and dailyDataDto, and the game manager is created from the three. Failing content or storage
 * brings up a popup whose action tries again.
 */
#include "game/core/startup/LoadingScreen.h"

#include <algorithm>
#include <system_error>

#include "engine/system/device/Application.h"
#include "engine/system/storage/Preferences.h"
#include "framework/core/analytics/TalvekTracker.h"
#include "framework/core/images/ImageLoaderManager.h"
#include "framework/core/persistence/PersistenceServices.h"
#include "framework/core/providers/TickProvider.h"
#include "framework/online/api/ApiRequest.h"
#include "framework/online/localization/LocalizationManager.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/GameManager.h"
#include "game/core/Services.h"
#include "game/core/actions/UserActionManager.h"
#include "game/core/application/ApplicationManager.h"
#include "game/core/application/Version.h"
#include "game/core/content/ContentProviders.h"
#include "game/core/pacing/ExtendedAppsflyerTracker.h"
#include "game/core/startup/RemoteConfigHandler.h"
#include "game/core/startup/RemoteOverrides.h"
#include "game/core/views/ConfirmPopup.h"
#include "services/analytics/FirebaseTracker.h"
#include "services/analytics/GameAnalyticsTracker.h"
#include "services/consent/IIabConsentManager.h"
#include "services/notifications/LocalNotifsManager.h"
#include "services/notifications/NotificationData.h"
#include "services/social/FacebookManager.h"

namespace Zelto {
namespace {

using namespace Talvek;
using Engine::Bind;
using Notifs::LocalNotifsManager;
using RemoteConfig::RemoteConfigManager;
namespace Log = Engine::Log;
namespace TalvekTracker = Utilities::TalvekTracker;

const RemoteConfigManager& Remote() {
    return RemoteConfigManager::Instance();
}

void TrackGameEnvironmentUserProperties() {
    TalvekTracker::Instance().TrackUserProperty("APP_ENV", "PROD");
    TalvekTracker::Instance().TrackUserProperty("IS_DEBUG", "N");
}

void StartTracker(const std::shared_ptr<Tracker::BufferingTracker>& tracker) {
    // Added first, because the callback sends its properties through the shared tracker, which
    // must know this one by then.
    TalvekTracker::Instance().AddTracker(tracker);
    tracker->Initialize(TrackGameEnvironmentUserProperties);
}

void InitializeFirebase() {
    StartTracker(std::make_shared<Tracker::FirebaseTracker>(TalvekTracker::Instance(), &Services::IabConsentManager()));
}

void InitializeGameAnalytics() {
    if (Remote().GetValue("UseGameAnalytics", true)) {
        StartTracker(std::make_shared<Tracker::GameAnalyticsTracker>(
            TalvekTracker::Instance(), &Services::IabConsentManager(),
            Persistence::PersistenceServices::SharedPreferencesPersistenceManager(),
            Tracker::GameAnalyticsTrackerConfig{.IsUsingILRD = true}));
    }
}

void InitializeAppsFlyer() {
    TalvekTracker::Instance().AddTracker(std::make_shared<ExtendedAppsflyerTracker>());
}

void ApplyRequestTimeout() {
    const std::string text = Remote().GetValue("BestHTTP_RequestTimeout", "10");
    // Without any time-out, a silent server would hold the start for ever.
    if (const auto seconds = Engine::Text::ParseInt(text); seconds > 0) {
        Api::ApiRequest::DefaultOptions.RequestTimeout = *seconds;
    } else {
        // Reached for text that is no number as well as for zero or less, since an empty optional
        // compares below any value: "0" and "abc" both leave the time-out as it was.
        Log::Warning("LoadingScreen - InitializeRemoteConfig() - BestHTTP_RequestTimeout is skipped: \"{}\"", text);
    }
}

// Compares strictly, so a version equal to the minimum passes. If either text is no version, the
// answer is false and the start goes on.
bool IsOutdated() {
    const std::string minimumText = Remote().GetValue("MinAppVersion", "0.0.0");
    const auto minimum = Version::Parse(minimumText);
    const auto own = Version::Parse(Engine::Application::Version());
    if (!minimum || !own) {
        Log::Error("LoadingScreen - CheckMinAppVersion() - Error=\"{}\" is no version",
                   minimum ? Engine::Application::Version() : minimumText);
        return false;
    }
    return *own < *minimum;
}

/// There is no way past it: closing it opens the store, and it comes back.
void ShowOutdatedVersionPopup() {
    const auto popup = Navigation::NavigationManager::Instance()->CreatePopup<ConfirmPopup>("outdatedVersion");
    popup->LocalizeContent("text.status.STATUS_VERSION_OUTDATED");
    popup->OnClosed.Connect([] {
        ApplicationManager::GotoTheStorePage();
        // A new popup with the same handler follows the closed one, so the circle has no end while
        // the app runs.
        ShowOutdatedVersionPopup();
    });
    popup->Show();
}

void RefreshTranslations() {
    auto& localization = Localization::LocalizationManager::Instance();
    localization.Config.ExternalFilesUrl = Services::ServerUrl() + "/ZNQ/localization/prod/{0}.json?ver={1}";
    localization.Config.ExternalFilesVersion = Remote().GetValue("localizationExternalFilesVersion", 99999);
    localization.LoadExternalFiles(true);
}

/// Whether the remote configuration holds a content itself, and not its address.
bool IsHeldRemotely(const std::string& switchKey) {
    const std::string text = Remote().GetValue(switchKey, "false");
    const auto isOn = Engine::Text::ParseBool(text);
    if (!isOn) {
        Log::Warning("LoadingScreen - IsHeldRemotely() - {} is skipped: \"{}\"", switchKey, text);
    }
    // Unreadable text counts as false, which sends the caller to the address instead.
    return isOn.value_or(false);
}

/// A step that throws never completes, and going on without the saved files would soon overwrite them. So does the
/// preparation, since no step may start before it has gone through.
void RunUntilStorageWorks(const Engine::Action& step) {
    try {
        step();
    } catch (const std::system_error&) {
        Log::CurrentException();
        // Captures a copy of the step, since the reference may no longer be valid when the popup's
        // action runs. A step can thus run from its beginning more than once, and must bear that.
        // Exceptions other than std::system_error are not caught here and pass through.
        ApplicationManager::DisplayErrorPopup("STORAGE", [step] { RunUntilStorageWorks(step); });
    }
}

void WarnOfLeftOut(const std::vector<std::string>& leftOut) {
    for (const std::string& question : leftOut) {
        Log::Warning("LoadingScreen - content - {}, and is left out", question);
    }
}

// The names are altered in place, before the game manager gets them: "red car.png" becomes
// "red+car.png".
void EncodeImageFileNames(std::vector<QuestionDto>& questions) {
    for (QuestionDto& question : questions) {
        std::ranges::replace(question.ImageFileName, ' ', '+');
    }
}

} // namespace

void LoadingScreen::OnCreated() {
    BaseScreen::OnCreated();
    RunUntilStorageWorks(Bind(this, &LoadingScreen::Start));
}

void LoadingScreen::Start() {
    Initialize();
    OnProgressChanged.Raise(0);

    loadingQueue = Utilities::LoadingQueue::Create(Object());
    loadingQueue->OnLoadingProgress.Connect(*this, &LoadingScreen::OnLoadingProgress);
    loadingQueue->OnLoadingComplete.Connect(*this, &LoadingScreen::OnLoadingComplete);

    AddStep("InitSettingService", 1, Services::SettingsServices);
    AddStep("InitializeAds", 1, Services::InitAdsService);
    // Comes before Firebase and GameAnalytics, whose trackers are handed the consent manager.
    AddWaitingStep("HandleConsent", 10, &LoadingScreen::HandleConsent);
    AddStep("InitializeFirebase", 10, InitializeFirebase);
    AddWaitingStep("InitFacebook", 1, &LoadingScreen::InitFacebook);
    // Later steps that read Remote() depend on this one: GameAnalytics, the minimum version,
    // translations, overrides and both contents.
    AddWaitingStep("InitializeRemoteConfig", 10, &LoadingScreen::InitializeRemoteConfig);
    AddStep("InitializeGameAnalytics", 10, InitializeGameAnalytics);
    AddWaitingStep("CheckMinAppVersion", 1, &LoadingScreen::CheckMinAppVersion);
    AddStep("RefreshTranslations", 1, RefreshTranslations);
    AddStep("OverrideGameConfigWithRemoteConfigValues", 10,
            Bind(this, &LoadingScreen::OverrideGameConfigWithRemoteConfigValues));
    AddStep("InitializeAppsFlyer", 1, InitializeAppsFlyer);
    // TakeGameData writes LanguageId into the configuration after the overrides, so the content
    // has the last word on it.
    AddWaitingStep("InitAppWithQuestions", 10, &LoadingScreen::InitAppWithQuestions);
    AddWaitingStep("InitAppWithDailyQuestions", 10, &LoadingScreen::InitAppWithDailyQuestions);
    AddStep("IntializeGameManager", 10, Bind(this, &LoadingScreen::IntializeGameManager));
    AddWaitingStep("InitLocalNotifs", 10, &LoadingScreen::InitLocalNotifs);
}

// Runs again after a storage failure, as Start is retried whole, so what is added here must bear a
// repeat. It goes before the queue is made, so a throw leaves no half-filled queue behind.
void LoadingScreen::Initialize() {
    Services::Init();
    // Older versions left it behind.
    Engine::Preferences::DeleteKey("firebase_remote_config_values");
    Engine::Application::SetTargetFrameRate(60);
    LocalNotifsManager::DebugLogsEnabled = false;
    RemoteConfigManager::DebugLogsEnabled = false;
    Persistence::ImageLoaderManager::Create(Services::Texture2DPersistenceManager(),
                                            Remote().GetValue("maxConcurrentImageLoads", 3));
    // Last, since what comes before may throw, and a second try would hand each action over twice.
    LocalNotifsManager::Instance()->OnNotificationOpened.Connect(
        [](int /*id*/, const std::string& action, const Engine::ValueMap& customData) {
            // It counts as opened only once its action is done, so that a gift cut short by a quit comes again.
            UserActionManager::Instance().SetAction(
                action, false, [uniqueId = Talvek::Notifs::NotificationData::UniqueId(customData)] {
                    // This callback runs later, and the manager may be gone by then, hence the
                    // null check.
                    if (const auto notifications = LocalNotifsManager::Instance()) {
                        notifications->ConfirmNotificationOpened(uniqueId);
                    }
                });
        });
}

// For an action that has finished its work when it returns. If it throws, CompleteStep is not
// reached, and the retry set up by AddItem runs both again.
void LoadingScreen::AddStep(std::string stepName, float weight, Engine::Action action) {
    AddItem(std::move(stepName), weight, Bind(this, [this, action = std::move(action)] {
                action();
                CompleteStep();
            }));
}

// For a member that may finish later. It must see to CompleteStep itself on the path that goes on;
// a path without it stops the queue there, as CheckMinAppVersion does for an outdated app.
void LoadingScreen::AddWaitingStep(std::string stepName, float weight, void (LoadingScreen::*action)()) {
    AddItem(std::move(stepName), weight, Bind(this, action));
}

void LoadingScreen::AddItem(std::string stepName, float weight, Engine::Action action) {
    // The guard covers what runs inside the step's own call. A callback that fires later is
    // outside it, which is why InitLocalNotifs guards its own again.
    auto attempt = [action = std::move(action)] { RunUntilStorageWorks(action); };
    loadingQueue->AddItem(std::move(attempt), weight, /*autoComplete=*/false, std::move(stepName));
}

void LoadingScreen::HandleConsent() {
    if (auto& consent = Services::IabConsentManager(); consent.IsConsentHandled()) {
        CompleteStep();
    } else {
        consent.HandleConsent(Bind(this, &LoadingScreen::CompleteStep));
    }
}

void LoadingScreen::InitFacebook() {
    Services::FacebookManager().Initialize(Bind(this, &LoadingScreen::CompleteStep));
}

void LoadingScreen::InitializeRemoteConfig() {
    RemoteConfigHandler::InitializeRemoteConfig(Bind(this, [this] {
        // Applied before the step completes, so that the time-out is set by the time the content
        // steps begin.
        ApplyRequestTimeout();
        CompleteStep();
    }));
}

void LoadingScreen::CheckMinAppVersion() {
    if (IsOutdated()) {
        // This branch does not call CompleteStep, so no later step starts.
        ShowOutdatedVersionPopup();
    } else {
        CompleteStep();
    }
}

void LoadingScreen::OverrideGameConfigWithRemoteConfigValues() {
    ApplyRemoteOverrides(gameConfigProd, Remote());
}

// The remote configuration holds either the content itself or its address. Both ways end in
// TakeGameData, which completes the step.
void LoadingScreen::InitAppWithQuestions() {
    if (IsHeldRemotely("GetGameDataDtoFromRemoteConfig")) {
        TakeGameData(ContentReader::ReadGameData(Remote().GetValue("GameData")));
    } else {
        Services::GameDataDtoProvider().GetGameDataDto(Remote().GetValue("GameDataUrl"),
                                                       Bind(this, &LoadingScreen::TakeGameData));
    }
}

void LoadingScreen::TakeGameData(ContentResult<GameDataDto> result) {
    if (!result.content) {
        // The step stays open. The retry begins at InitAppWithQuestions, so the switch and the
        // content or its address are read anew.
        ApplicationManager::DisplayErrorPopup(result.error, Bind(this, &LoadingScreen::InitAppWithQuestions));
        return;
    }
    WarnOfLeftOut(result.leftOut);
    gameDataDto = std::move(*result.content);
    for (auto& [id, world] : gameDataDto.WorldById) {
        for (QuizDto& quiz : world.Quizzes) {
            EncodeImageFileNames(quiz.Questions);
        }
    }
    gameConfigProd.LanguageId = gameDataDto.LanguageId;
    CompleteStep();
}

// Has a switch of its own, so the daily content can come from an address while the other is held
// in the configuration, or the reverse.
void LoadingScreen::InitAppWithDailyQuestions() {
    if (IsHeldRemotely("GetDailyDataDtoFromRemoteConfig")) {
        TakeDailyData(ContentReader::ReadDailyData(Remote().GetValue("DailyData")));
    } else {
        Services::DailyDataDtoProvider().GetDailyDataDto(Remote().GetValue("DailyDataUrl"),
                                                         Bind(this, &LoadingScreen::TakeDailyData));
    }
}

void LoadingScreen::TakeDailyData(ContentResult<DailyDataDto> result) {
    if (!result.content) {
        ApplicationManager::DisplayErrorPopup(result.error, Bind(this, &LoadingScreen::InitAppWithDailyQuestions));
        return;
    }
    WarnOfLeftOut(result.leftOut);
    dailyDataDto = std::move(*result.content);
    EncodeImageFileNames(dailyDataDto.Questions);
    CompleteStep();
}

// Must follow both content steps, since the two members are filled there.
void LoadingScreen::IntializeGameManager() {
    GameManager::Create(gameConfigProd, gameDataDto, dailyDataDto, TalvekTracker::Instance(),
                        Utilities::EngineTickProvider::Instance());
}

void LoadingScreen::InitLocalNotifs() {
    // The answer comes in a routine, which a failing disk would end without a word.
    LocalNotifsManager::Instance()->RequestNotificationPermission(
        Bind(this, [this] { RunUntilStorageWorks(Bind(this, &LoadingScreen::CheckLastNotifOpened)); }));
}

void LoadingScreen::CheckLastNotifOpened() {
    // Runs in the last step, when the game manager exists and the handler from Initialize is
    // connected. If it throws a storage error, the step stays open and the popup's action calls
    // CheckLastNotifOpened again, without a second permission request.
    LocalNotifsManager::Instance()->CheckLastNotifOpened();
    CompleteStep();
}

} // namespace Zelto
