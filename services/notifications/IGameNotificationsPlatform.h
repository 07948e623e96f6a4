#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Routine.h"
#include "services/notifications/IGameNotification.h"

namespace Talvek::Notifs {

/// A kind of notification that the user can switch off as a whole.
struct GameNotificationChannel {
    enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::vector<int> VibrationPattern;
};

/// The operating system's notifications, as the manager drives them.
class IGameNotificationsPlatform {
public:
    virtual ~IGameNotificationsPlatform() = default;

    /// Ends when the system has answered, whatever the answer.
    virtual Engine::Routine RequestNotificationPermission() = 0;
    [[nodiscard]] virtual std::shared_ptr<IGameNotification> CreateNotification() = 0;
    /// Takes one that `CreateNotification` made.
    virtual void ScheduleNotification(IGameNotification& notification) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    /// The one that was tapped to open the application, or null.
    [[nodiscard]] virtual std::shared_ptr<IGameNotification> GetLastNotification() = 0;
    /// The game has done what the opened notification with that id asked for.
    virtual void ConfirmNotificationOpened(int id) = 0;
    /// Throws, as a `std::system_error`, while the system cannot read the notifications that it keeps.
    virtual void EnsureRead() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;

    Engine::Event<const std::shared_ptr<IGameNotification>&> NotificationReceived;
};

} // namespace Talvek::Notifs
