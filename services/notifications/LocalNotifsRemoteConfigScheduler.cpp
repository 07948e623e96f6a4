#include "services/notifications/LocalNotifsRemoteConfigScheduler.h"

#include "framework/online/config/RemoteConfigManager.h"
#include "framework/online/localization/LocalizationExtension.h"
#include "services/notifications/LocalNotifsManager.h"

namespace Talvek::Notifs {

void LocalNotifsRemoteConfigScheduler::OnStart() {
    LocalNotifsManager::Instance()->OnBeforeSchedulePendingNotifications.Connect(
        *this, &LocalNotifsRemoteConfigScheduler::ScheduleNotifications);
}

void LocalNotifsRemoteConfigScheduler::ScheduleNotifications() {
    if (const auto& config = RemoteConfig::RemoteConfigManager::Instance();
        !localNotifsData && config.IsInitialized()) {
        localNotifsData = config.GetValue<LocalNotifsData>(RemoteConfigKey);
    }
    if (!localNotifsData) {
        return;
    }
    auto& manager = *LocalNotifsManager::Instance();
    for (const auto& entry : localNotifsData->LocalNotifs) {
        if (entry.HasVariants) {
            manager.AddNotificationVariant(entry.Title, entry.Message, entry.DelayInSeconds, entry.Id, entry.CustomData,
                                           entry.ChannelID);
        } else {
            manager.AddNotification(Localization::Localize(entry.Title), Localization::Localize(entry.Message),
                                    entry.DelayInSeconds, entry.Id, entry.CustomData, entry.ChannelID);
        }
    }
}

} // namespace Talvek::Notifs
