/*
 * Takes the notification manager through launches and focus changes and checks what the desktop
 * notification centre holds. Notifications stay pending in the manager while the game has the
 * focus, go to the system when it is lost and are taken back when it returns; a list in the
 * preferences carries them to the next launch. Launch() replaces the manager and the centre but
 * keeps the stored data and the fixture's record of opened notifications, so tests can compare
 * successive launches.
 */
#include "services/notifications/LocalNotifsManager.h"

#include "engine/system/storage/Preferences.h"
#include "engine/ui/loop/FrameLoop.h"
#include "framework/online/localization/LocalizationManager.h"
#include "platform/Current.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/notifications/DesktopNotificationCenter.h"
#include "services/notifications/LocalNotifsRemoteConfigScheduler.h"
#include "services/notifications/NotificationData.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RemoteValues.h"

namespace Talvek::Notifs {
namespace {

using namespace std::chrono_literals;
using Engine::FrameLoop::SetFocus;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Preferences = Engine::Preferences;

struct LocalNotifsManagerTest : Testing::EngineTest {
    /// A new manager and a new notification centre over the same data folder.
    void Launch(std::optional<int> openNotification = {}) {
        // The old manager is destroyed and given a frame before the new centre is installed, so
        // that its teardown does not meet the new centre.
        if (manager) {
            manager->Object().Destroy();
            Frames();
        }
        SetFocus(true);
        Platform::Desktop::Install({.openNotification = openNotification});
        manager = Spawn<LocalNotifsManager>();
        manager->OnNotificationOpened.Connect([this](int id, const std::string& action, const Engine::ValueMap& data) {
            opened.push_back(fmt::format("{} {}", id, action));
            openedUniqueIds.push_back(NotificationData::UniqueId(data));
        });
        Frames();
    }

    /// "title#badge" for each notification that the system holds.
    static std::vector<std::string> Scheduled() {
        // A cast to a reference throws if another kind of centre is installed, so a wrong setup
        // fails here instead of giving an empty list.
        const auto& center = dynamic_cast<Platform::Desktop::DesktopNotificationCenter&>(
            Platform::Current<Platform::INotificationCenter>());
        std::vector<std::string> titles;
        for (const auto& [sent, isDisplayed] : center.Entries()) {
            titles.push_back(fmt::format("{}#{}", sent.notification.title, sent.notification.number));
        }
        return titles;
    }

    static void Translate(const Localization::Language::Texts& texts) {
        Localization::LocalizationManager::Instance().GetCurrentLanguage()->AddTranslations(texts, true);
    }

    Engine::Ref<LocalNotifsManager> manager;
    std::vector<std::string> opened;
    std::vector<std::string> openedUniqueIds;
};

TEST_F(LocalNotifsManagerTest, SchedulesTheEarliestOfEachIdOnLosingTheFocus) {
    Launch();
    // Both of these use id 500, and only the one due after 3600 seconds survives. The 1.4 second
    // delay below is too short and is dropped, while 3 seconds is enough.
    manager->AddNotification("later", "", 7200, 500);
    manager->AddNotification("hour", "", 3600, 500);
    manager->AddNotification("too soon", "", 1.4, 1);
    manager->AddNotification("soon", "", 3, 2);
    manager->AddNotification("cancelled", "", 10, 400);
    manager->AddNotification("cancelled too", "", 20, 400);
    // The signal comes before the handover, so what a listener cancels or adds here still counts.
    // The cancellation removes both entries with id 400.
    manager->OnBeforeSchedulePendingNotifications.Connect([this] {
        manager->CancelPendingNotification(400);
        manager->AddNotification("last minute", "", 60, 3);
    });
    EXPECT_THAT(Scheduled(), IsEmpty());

    SetFocus(false);
    // Badges follow the order of delivery, not of adding: 3 seconds gets 0, 60 gets 1 and 3600
    // gets 2.
    EXPECT_THAT(Scheduled(), ElementsAre("soon#0", "last minute#1", "hour#2"));
}

TEST_F(LocalNotifsManagerTest, TakesItsNotificationsBackAndKeepsThoseStillToCome) {
    setenv("TZ", "Europe/Paris", 1);
    Launch();
    manager->AddNotification("delivered", "", 60, 1);
    manager->AddNotification("Title", "Body", 3600.5, 2, {{"action", "go"}}, "unknown channel");
    SetFocus(false);
    // Two minutes pass the first notification's 60 seconds but not the second one's hour, so only
    // the second is still to come.
    Engine::WallClock::Advance(2min);
    Wait(1);
    SetFocus(true);
    EXPECT_THAT(Scheduled(), IsEmpty());

    Launch();
    SetFocus(false);
    // The badge is 0 because the delivered notification no longer counts ahead of it.
    EXPECT_THAT(Scheduled(), ElementsAre("Title#0"));
    // The start at 10:00 UTC plus 3600.5 seconds is 11:00 UTC, written as 12:00 with the Paris
    // offset of one hour. The unknown channel is stored as main_channel, and the id and a unique
    // id of 32 hex digits are added to the custom data.
    EXPECT_THAT(Preferences::GetString(LocalNotifsManager::DefaultFilename),
                testing::MatchesRegex(
                    R"(\{"notifications":\[\{"Title":"Title","Body":"Body","Subtitle":null,"Group":"main_channel",)"
                    R"("Data":"\{."action.":."go.",."id.":2,."uniqueID.":."[0-9a-f]{32}."\}",)"
                    R"("DeliveryTime":"2025-03-12T12:00:00[.0-9]*\+01:00",)"
                    R"("SmallIcon":"small_icon","LargeIcon":"large_icon"\}\]\})"));
}

TEST_F(LocalNotifsManagerTest, ReportsAnOpenedNotificationOnceAndNotBeforeTheStartAllowsIt) {
    Launch();
    manager->AddNotification("gift", "", 60, 500, {{"action", "soft_reward"}});
    SetFocus(false);

    Launch(500);
    EXPECT_THAT(opened, IsEmpty());
    // The notification that started the game is held until CheckLastNotifOpened() is called, which
    // here happens only after the permission request has finished.
    manager->RequestNotificationPermission([this] { manager->CheckLastNotifOpened(); });
    Frames(2);
    EXPECT_THAT(opened, ElementsAre("500 soft_reward"));
    // Changes of focus must not report the same opening again; the size of 2 after the next launch
    // relies on that.
    SetFocus(false);
    SetFocus(true);
    SetFocus(false);

    // Nothing confirmed that its action was done, so it opens again; this time the game confirms it.
    Launch(500);
    manager->CheckLastNotifOpened();
    // The assertion ends the test early if nothing new was reported, as the next line would then
    // confirm the wrong id.
    ASSERT_EQ(opened.size(), 2);
    manager->ConfirmNotificationOpened(openedUniqueIds.back());

    Launch(500);
    manager->CheckLastNotifOpened();
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(log.Take("no notification 500"), 1);
}

TEST_F(LocalNotifsManagerTest, AnUnreadableStoredListCountsAsEmpty) {
    // The first text is not valid JSON; the second is, but its delivery time cannot be parsed.
    // Both give one log entry and an empty list that accepts new notifications.
    for (const auto* stored : {"{\"notifications\":[{", R"({"notifications":[{"DeliveryTime":"never"}]})"}) {
        Preferences::SetString(LocalNotifsManager::DefaultFilename, stored);
        Launch();
        manager->AddNotification("new", "", 60, 1);
        SetFocus(false);
        EXPECT_THAT(Scheduled(), ElementsAre("new#0"));
        EXPECT_EQ(log.Take("cannot be read"), 1);
    }
}

TEST_F(LocalNotifsManagerTest, DrawsAVariantAmongThoseWithBothTexts) {
    // Variants 0 and 1 have both texts, and variant 2 has no message. Variant 3 is complete but
    // lies beyond that gap, and is not drawn either.
    Translate({{"t0", "A"}, {"m0", "a"}, {"t1", "B"}, {"m1", "b"}, {"t2", "C"}, {"t3", "D"}, {"m3", "d"}});
    Launch();
    for (int i = 0; i < 64; ++i) {
        // The pending list keeps entries with the same id, so one run collects many draws. With
        // two equally likely variants, the chance that 64 draws miss one is 1 in 2^63. The variant
        // passed in the data is replaced by the number drawn.
        manager->AddNotificationVariant("t{0}", "m{0}", 60, 1, {{"variant", 9}});
    }
    std::set<std::string> drawn;
    for (const auto& [each] : manager->PendingNotifications()) {
        const int variant = NotificationData::Variant(NotificationData::CustomData(*each)).value_or(-1);
        drawn.insert(each->Title() + each->Body() + std::to_string(variant));
    }
    EXPECT_THAT(drawn, ElementsAre("Aa0", "Bb1"));
}

TEST_F(LocalNotifsManagerTest, FollowsTheRemotePlanOnceTheConfigurationIsThere) {
    Translate({{"plain", "Come back"}, {"varied0", "Miss you"}});
    // The title of entry 3 cannot be formatted; it is logged and left out without stopping the
    // others. Entry 1 has null custom data, which is accepted.
    Testing::RemoteValues::Set("local_notifs", R"({"LocalNotifs": [
        {"Id": 3, "Title": "broken{", "Message": "plain", "HasVariants": true, "DelayInSeconds": 50},
        {"Id": 1, "Title": "plain", "Message": "plain", "DelayInSeconds": 200, "CustomData": null},
        {"Id": 2, "Title": "varied{0}", "Message": "varied{0}", "HasVariants": true, "DelayInSeconds": 100}]})");
    Launch();
    Spawn<LocalNotifsRemoteConfigScheduler>();
    Frames();
    SetFocus(false);
    EXPECT_THAT(Scheduled(), IsEmpty());

    SetFocus(true);
    // Losing the focus before this point scheduled nothing, because the plan is read only once the
    // configuration is initialised. The result is ordered by delay: 100 seconds, then 200.
    RemoteConfig::RemoteConfigManager::Instance().Initialize([](bool /*success*/) {}, 10);
    SetFocus(false);
    EXPECT_THAT(Scheduled(), ElementsAre("Miss you#0", "Come back#1"));
    EXPECT_EQ(log.Take("lone brace"), 1);
}

} // namespace
} // namespace Talvek::Notifs
