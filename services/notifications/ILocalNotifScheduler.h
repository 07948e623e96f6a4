#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Value.h"

namespace Talvek::Notifs {

/// The notification manager as a reminder sees it.
class ILocalNotifScheduler {
public:
    virtual ~ILocalNotifScheduler() = default;

    /// An unknown or empty channel means the first one.
    virtual void AddNotification(const std::string& title, const std::string& body, int delayInSeconds,
                                 int notificationID, Engine::ValueMap customData, const std::string& channelID) = 0;
    virtual void CancelPendingNotification(int notificationID) = 0;

    /// The last chance to add or cancel before the application goes to the background.
    Engine::Event<> OnBeforeSchedulePendingNotifications;
};

} // namespace Talvek::Notifs
