/*
 * Checks which analytics events follow from API responses, navigation, notifications, the bug
 * report form and remote configuration. StartTracking connects an event tracker to its signals, so
 * it comes before the tests raise them or cause them with requests to a local server. The
 * resulting calls go through the shared TalvekTracker to a Recorder, which writes each as one line
 * of text. Comparing that list checks names, parameters and order together.
 */
#include "services/analytics/EventTrackers.h"

#include "framework/core/analytics/FakeTracker.h"
#include "framework/core/analytics/TalvekTracker.h"
#include "framework/online/api/ApiRequest.h"
#include "framework/ui/navigation/PopupView.h"
#include "framework/ui/navigation/ScreenView.h"
#include "platform/desktop/Desktop.h"
#include "services/analytics/FirebaseTracker.h"
#include "services/bugreport/BugReportManager.h"
#include "services/config/FirebaseRemoteConfigSource.h"
#include "services/notifications/LocalNotifsManager.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RemoteValues.h"
#include "tests/support/TestServer.h"

namespace Talvek::Tracker {
namespace {

using RemoteConfig::RemoteConfigManager;
using testing::ElementsAre;
using testing::StartsWith;

// Turns each tracking call into a short text. Events without parameters appear as the bare name,
// and others with their parameters as JSON after a space.
class Recorder : public Utilities::FakeTracker {
public:
    // The remote value is read before the event is noted, so whatever that read reports is listed
    // ahead of the event itself.
    void TrackEvent(const std::string& name, const Engine::ValueMap& parameters) override {
        // As the game's attribution back-end does for its filter.
        std::ignore = RemoteConfigManager::Instance().GetValue("filter", true);
        calls.push_back(parameters.empty() ? name : name + ' ' + Engine::WriteJson(parameters));
    }

    void TrackPageview(const std::string& name, const Engine::ValueMap& /*parameters*/) override {
        calls.push_back("page " + name);
    }

    // The measured time varies between runs, so the text tells just whether it was above zero.
    float TrackTimer(const std::string& name, float time) override {
        calls.push_back((time > 0 ? "timer " : "idle timer ") + name);
        return time;
    }

    void TrackError(const std::string& error) override { calls.push_back("error " + error); }

    std::vector<std::string> calls;
};

class EventTrackersTest : public Testing::EngineTest {
public:
    // The shared tracker has to know the recorder before a test starts tracking. The empty JSON
    // object lets a fetch of the remote configuration succeed without bringing any values.
    EventTrackersTest() {
        Platform::Desktop::Settings settings;
        settings.serverUrl = server.Url();
        Platform::Desktop::Install(settings);
        Utilities::TalvekTracker::Instance().AddTracker(recorder);

        Testing::TestServer::Reply reply;
        reply.body = "{}";
        server.On("/remote-config.json", reply);
    }

    Testing::TestServer server;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    // Refers into the recorder, so it must be declared after it: members are initialized in the
    // order of their declaration.
    std::vector<std::string>& calls = recorder->calls;
};

// The query, with its key, must not show up in the event name. The connection time differs from
// run to run, so the first text is compared up to that point. The server has no reply for the
// second path and answers 404.
TEST_F(EventTrackersTest, AResponseIsReportedByItsPathWithoutTheQuery) {
    ApiEventTracker::StartTracking();
    for (const char* path : {"/remote-config.json?key=secret", "/missing"}) {
        Api::ApiRequest::Builder(server.Url(path)).Build()->Send();
        // Lets one response arrive before the next request leaves, which fixes the order of the
        // two events.
        Wait(1);
    }

    EXPECT_THAT(calls,
                ElementsAre(StartsWith(R"(Api/remote-config.json {"Success":true,"StatusCode":200,"ConnectionTime":)"),
                            R"(Api/missing {"Success":false,"StatusCode":404,"ServiceError":"Not Found"})"));
    EXPECT_EQ(log.Take("Not Found"), 1);
}

TEST_F(EventTrackersTest, ScreensPopupsNotificationsAndTheBugReportAreReported) {
    using namespace Navigation;
    auto& notifications = Spawn<Notifs::LocalNotifsManager>();
    NavigationEventTracker::StartTracking();
    LocalNotifsEventTracker::StartTracking();
    BugReportEventTracker::StartTracking();

    ScreenView screen;
    screen.SetName("Home");
    ScreenView::OnScreenShown.Raise(screen);
    const PopupResult confirmed("Confirmed");
    PopupView popup;
    // The popup without an identifier is opened and closed too, but adds nothing to the list.
    for (const char* identifier : {"", "shop"}) {
        popup.Identifier = identifier;
        PopupView::OnPopupOpened.Raise(popup);
        PopupView::OnPopupClosed.Raise(popup, confirmed);
    }
    // The popup still has the identifier "shop" from the loop. Closing without a result is
    // reported as null, not left out.
    PopupView::OnPopupClosed.Raise(popup, {});
    notifications.OnNotificationOpened.Raise(500, "", {});
    notifications.OnNotificationOpened.Raise(501, "", {{"variant", 3}});
    BugReport::BugReportManager::OnFormSubmitted.Raise();

    EXPECT_THAT(calls, ElementsAre("page Screen_Home", "page Popup_shop", R"(ClosePopup_shop {"result":"Confirmed"})",
                                   R"(ClosePopup_shop {"result":null})", "notif/500/clicked",
                                   R"(notif/501/clicked {"variant":"variant_3"})", "bug_report_submit_form"));
}

TEST_F(EventTrackersTest, FetchesAreReportedUnderTheSourcesName) {
    RemoteConfigEventTracker::StartTracking();
    // Takes the events of the Firebase tracker itself, so that they do not mix with those in the
    // recorder.
    Utilities::FakeTracker unheard;
    const auto source = std::make_shared<RemoteConfig::FirebaseRemoteConfigSource>(
        std::make_shared<FirebaseTracker>(unheard, nullptr), true, true, 0, false, 0);
    RemoteConfigManager::Instance().AddSource(source);
    RemoteConfigManager::Instance().Initialize({}, 10);
    Wait(1);
    // Fakes a failed fetch after the successful one. It is reported without a timer.
    source->OnFetched.Raise(*source, false);

    EXPECT_THAT(
        calls, ElementsAre("rc_FirebaseRemoteConfigSource_fetched", "timer rc_timer_FirebaseRemoteConfigSource_fetched",
                           "rc_initilized", "rc_FirebaseRemoteConfigSource_failsToFetch"));
    EXPECT_EQ(log.Take("iabConsentManager is null"), 1);
}

// Reading the filter for "event" fails and is reported as an event of its own, for which the
// recorder reads the filter again. That second read fails and logs too, but must not be reported,
// or the reports would go on without end. Hence two log lines, one report, and "event" last.
TEST_F(EventTrackersTest, AnUnreadableValueThatABackEndReadsIsReportedOnce) {
    RemoteConfigEventTracker::StartTracking();
    Testing::RemoteValues::Set("filter", "broken");

    Utilities::TalvekTracker::Instance().TrackEvent("event");

    EXPECT_THAT(calls, ElementsAre(StartsWith(R"(rc_deserialization_failed {"id":"bool","error_message":)"),
                                   "error rc_deserialization_failed_bool", "event"));
    EXPECT_EQ(log.Take("Deserialization failed"), 2);
}

} // namespace
} // namespace Talvek::Tracker
