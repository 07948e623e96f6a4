/*
 * Waits for the manager's last call before the background and then adds the planned notifications,
 * so that their delays count from the moment the player leaves.
 */
#include "services/notifications/LocalNotifsRemoteConfigScheduler.h"

#include "engine/base/Log.h"
#include "framework/online/config/RemoteConfigManager.h"
#include "framework/online/localization/LocalizationExtension.h"
#include "services/notifications/LocalNotifsManager.h"

namespace Talvek::Notifs {
namespace {

void Add(const LocalNotifData& entry) {
    auto& manager = *LocalNotifsManager::Instance();
    // Variant keys are passed on untranslated, because the number must be filled in before the
    // lookup.
    if (entry.HasVariants) {
        manager.AddNotificationVariant(entry.Title, entry.Message, entry.DelayInSeconds, entry.Id, entry.CustomData,
                                       entry.ChannelID);
    } else {
        manager.AddNotification(Localization::Localize(entry.Title), Localization::Localize(entry.Message),
                                entry.DelayInSeconds, entry.Id, entry.CustomData, entry.ChannelID);
    }
}

} // namespace

void LocalNotifsRemoteConfigScheduler::OnStart() {
    LocalNotifsManager::Instance()->OnBeforeSchedulePendingNotifications.Connect(
        *this, &LocalNotifsRemoteConfigScheduler::ScheduleNotifications);
}

void LocalNotifsRemoteConfigScheduler::ScheduleNotifications() {
    // The configuration is read once and then kept. If it is not ready yet, the next departure
    // tries again.
    if (const auto& config = RemoteConfig::RemoteConfigManager::Instance();
        !localNotifsData && config.IsInitialized()) {
        localNotifsData = config.GetValue<LocalNotifsData>(RemoteConfigKey);
    }
    if (!localNotifsData) {
        return;
    }
    // Entries are added again at each departure; where a restored one has the same id, the manager
    // keeps whichever is due first.
    for (const auto& entry : localNotifsData->LocalNotifs) {
        // A malformed template costs only its own notification.
        Engine::Log::Guard([&] { Add(entry); });
    }
}

} // namespace Talvek::Notifs
