/*
 * Connects the game's notification interface to the system's notification centre. Outgoing
 * notifications are created here, filled in by the caller and then scheduled, which gives them
 * their id. Incoming ones are wrapped and raised as `NotificationReceived`.
 */
#include "services/notifications/AndroidNotificationsPlatform.h"

#include "platform/Current.h"
#include "services/notifications/AndroidGameNotification.h"

namespace Talvek::Notifs {

AndroidNotificationsPlatform::AndroidNotificationsPlatform()
    : center(Platform::Shared<Platform::INotificationCenter>()),
      received(center->OnReceived.Subscribe(this, [this](const Platform::SentNotification& sent) {
          NotificationReceived.Raise(std::make_shared<AndroidGameNotification>(sent));
      })) {}

void AndroidNotificationsPlatform::RegisterChannel(const GameNotificationChannel& channel) {
    center->RegisterChannel({.id = channel.Id,
                             .name = channel.Name,
                             .description = channel.Description,
                             .importance = Platform::NotificationChannel::Importance::High,
                             .vibrationPattern = channel.VibrationPattern});
}

Engine::Routine AndroidNotificationsPlatform::RequestNotificationPermission() {
    center->RequestPermission();
    // Looks again once a frame until the user has answered. The routine ends on a refusal as well
    // as on consent, and does not say which.
    while (center->PermissionStatus() == Platform::INotificationCenter::Permission::RequestPending) {
        co_await Engine::NextFrame();
    }
}

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::CreateNotification() {
    // The channel is copied at this moment, so a later change of the default leaves this
    // notification alone.
    return std::make_shared<AndroidGameNotification>(DefaultChannelId);
}

void AndroidNotificationsPlatform::ScheduleNotification(IGameNotification& notification) {
    // Only notifications of the Android kind are accepted; for another the cast throws
    // `std::bad_cast`.
    auto& android = dynamic_cast<AndroidGameNotification&>(notification);
    android.SetId(center->Send(android.Record(), android.DeliveredChannel(), android.Id()));
}

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::GetLastNotification() {
    const auto opened = center->LastOpened();
    return opened ? std::make_shared<AndroidGameNotification>(*opened) : nullptr;
}

} // namespace Talvek::Notifs
