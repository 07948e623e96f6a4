#include "game/core/reminders/DailyQuestionNotificationScheduler.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Saturate.h"
#include "framework/online/config/RemoteConfigManager.h"
#include "framework/online/localization/LocalizationExtension.h"
#include "game/core/GameManager.h"
#include "game/core/application/AppConfig.h"
#include "services/notifications/LocalNotifsManager.h"

namespace Zelto::DailyQuestionNotificationScheduler {
namespace {

using Talvek::Localization::Localize;
using Talvek::Notifs::LocalNotifsManager;

/// Any more would run into the ids of the question reminders.
constexpr int MaxCount =
    QuestionNotificationConfig::DisplayQuestionWithMoreCoinsNotifId - AppConfig::DailyRewardNotifBase - 1;
/// A reminder takes the position of its date among the `MaxCount + 1` that are looked at.
constexpr int CancelledIdCount = MaxCount + 1;

/// The first time that the local clock shows `hour` while the question that starts then is on offer.
Engine::DateTime NotificationTime(Engine::DateTime localStart, std::chrono::hours hour) {
    const bool isNextDay = hour < std::chrono::floor<std::chrono::hours>(localStart.TimeOfDay());
    return localStart.Date() + std::chrono::days(isNextDay ? 1 : 0) + hour;
}

void AddReminder(int id, Engine::TimeSpan delay) {
    const GameConfig& config = GameManager::GameConfig();
    const int reward = config.DailyQuestionReward.Times(config.DailyRewardAdFactor).Amount;
    const int seconds = Engine::Saturate<int>(std::chrono::floor<std::chrono::seconds>(delay).count());
    LocalNotifsManager::Instance()->AddNotification(Localize("dailyQuestion.notif.title"),
                                                    Localize("dailyQuestion.notif.desc", reward, reward), seconds, id);
}

} // namespace

void Init() {
    LocalNotifsManager::Instance()->OnBeforeSchedulePendingNotifications.Connect(ScheduleNotifications);
}

void ScheduleNotifications() {
    if (!GameManager::Instance()) {
        return;
    }
    CancelNotifs();

    const auto& remote = Talvek::RemoteConfig::RemoteConfigManager::Instance();
    int remaining = std::clamp(remote.GetValue("daily_notif_count_to_schedule", 3), 0, MaxCount);
    const std::chrono::hours hour(std::clamp(remote.GetValue("daily_notif_notify_hour", 12), 0, 23));
    const Engine::DateTime now = GameManager::TimeProvider().Now().ToLocalTime();

    // One date more than needed, since the hour may have passed for the first.
    int id = AppConfig::DailyRewardNotifBase;
    for (const auto start :
         GameManager::DailyQuestionManager().GetNextUncompletedDailyQuestionDatesUtc(remaining + 1)) {
        if (const auto time = NotificationTime(start.ToLocalTime(), hour); remaining > 0 && time > now) {
            AddReminder(id, time - now);
            --remaining;
        }
        ++id;
    }
}

void CancelNotifs() {
    for (int offset = 0; offset < CancelledIdCount; ++offset) {
        LocalNotifsManager::Instance()->CancelPendingNotification(AppConfig::DailyRewardNotifBase + offset);
    }
}

} // namespace Zelto::DailyQuestionNotificationScheduler
