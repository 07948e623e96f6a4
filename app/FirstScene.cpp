#include "app/FirstScene.h"

#include "engine/scene/Scene.h"
#include "engine/system/media/Audio.h"
#include "engine/system/storage/Saves.h"
#include "engine/ui/loop/FrameLoop.h"
#include "framework/core/device/AndroidPlugins.h"
#include "framework/core/images/ImageLoaderManager.h"
#include "framework/core/images/Texture2DPersistenceManager.h"
#include "framework/core/utilities/MainThreadUtil.h"
#include "framework/online/api/ApiRequest.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/GameManager.h"
#include "game/core/Services.h"
#include "game/core/actions/ActionHandlers.h"
#include "game/core/application/ApplicationManager.h"
#include "game/core/application/DebugOptions.h"
#include "game/core/pacing/MaxAdsEventTrackerV2.h"
#include "game/core/reminders/DailyQuestionNotificationScheduler.h"
#include "game/core/web/ApiManager.h"
#include "game/scenes/Catalogue.h"
#include "game/scenes/bugreport/BugReport.h"
#include "game/scenes/keyboard/Keyboard.h"
#include "game/scenes/kit/Frames.h"
#include "game/scenes/notices/Notices.h"
#include "game/screens/notices/NoInternetPopupDisplayer.h"
#include "game/screens/question/VKeyboardEventHandlerWithSound.h"
#include "services/analytics/EventTrackers.h"
#include "services/notifications/LocalNotifsManager.h"
#include "services/notifications/LocalNotifsRemoteConfigScheduler.h"

namespace App {
namespace {

using namespace Talvek;
using namespace Zelto;
using Engine::SceneObject;
using Navigation::NavigationManager;

void BuildNavigation(SceneObject& root) {
    root.SetName("NavigationManager");
    auto& navigation = root.Add<NavigationManager>();
    navigation.HomeScreen = Screens::Home();
    navigation.Screens = Screens::All();
    navigation.Popups = Popups::All();
    navigation.Transitions = {Transitions::Default(), Transitions::Bottom()};
}

void BuildNotifications(SceneObject& root) {
    root.SetName("LocalNotifsManager");
    root.Add<Notifs::LocalNotifsManager>();
    root.Add<Notifs::LocalNotifsRemoteConfigScheduler>();
}

void BuildFirstScene(const Settings& settings) {
    Engine::Instantiate(BuildNavigation);
    Engine::Instantiate(BuildNotifications);
    Engine::Instantiate(Keyboard<VKeyboardEventHandlerWithSound>());
    Engine::Instantiate(BuildNoInternetDisplayer);
    Services::SetNoInternetDisplayer(NoInternetPopupDisplayer::Instance());
    // A server that is named holds the content, and is no image host to trust with its key.
    AddBugReport(settings.isServerBuiltIn ? settings.serverAddress : "");
    NavigationManager::Instance()->ShowScreen(Screens::Loading());
}

void RunLoadHooks() {
    ApiManager::InitializeOnLoad();
    ActionHandlers::Initialize();
    DailyQuestionNotificationScheduler::Init();
    Utilities::AndroidPlugins::Init();
    DebugOptions::OnStartup();

    Tracker::ApiEventTracker::StartTracking();
    Tracker::BugReportEventTracker::StartTracking();
    Tracker::LocalNotifsEventTracker::StartTracking();
    Tracker::MaxAdsEventTrackerV2::StartTracking();
    Tracker::NavigationEventTracker::StartTracking();
    Tracker::RemoteConfigEventTracker::StartTracking();
}

/// A save fails in the middle of some rule, which must end before a popup opens.
void ReportFailedSave() {
    Engine::FrameLoop::Defer([] { ApplicationManager::DisplayErrorPopup("SAVE_FAILED", Engine::Saves::Retry); });
}

/// Progress comes first on a full disk: the pictures and the replies can be downloaded again.
void MakeRoomForProgress() {
    Engine::Log::Info("The disk is full, so the pictures and the replies that were kept make room for progress");
    // Without the manager, no picture has left memory for its copy on the disk.
    if (const auto images = Persistence::ImageLoaderManager::Instance()) {
        images->ClearDiskCache();
    } else {
        Services::Texture2DPersistenceManager()->ClearAll();
    }
    Api::ApiRequest::ClearAllCaches();
}

/// The previews that have left memory are offline only where their copies on the disk are.
void MakeLastRoomForProgress() {
    if (const auto images = Persistence::ImageLoaderManager::Instance()) {
        images->ClearOnlyCopies();
    }
}

} // namespace

void LoadFirstScene(const Settings& settings) {
    Services::SetDeployment({.serverUrl = settings.serverAddress});
    // By then the player's settings have been applied to the volumes.
    GameManager::OnInitialized.Connect([] { Engine::Audio::PlayMusic("music"); });
    Engine::Saves::OnDiskFailed.Connect(ReportFailedSave);
    Engine::Saves::OnDiskFull.Connect(MakeRoomForProgress);
    Engine::Saves::OnDiskStillFull.Connect(MakeLastRoomForProgress);

    auto& scene = Engine::Scene::Current();
    scene.OnBeforeFirstScene.Connect(Utilities::MainThreadUtil::Create);
    scene.OnAfterFirstScene.Connect(RunLoadHooks);
    scene.Load([settings] { BuildFirstScene(settings); });
    // A change that a kill cut short is finished once the caches can make room for it and a failure can be shown.
    Engine::Saves::Retry();
}

} // namespace App
