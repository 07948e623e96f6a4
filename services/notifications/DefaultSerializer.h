#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/notifications/IGameNotificationsPlatform.h"

namespace Talvek::Notifs {

/// Keeps the pending notifications while the application is away.
class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;

    virtual void Serialize(const std::vector<PendingNotification>& notifications) = 0;
    [[nodiscard]] virtual std::vector<PendingNotification> Deserialize(IGameNotificationsPlatform& platform) = 0;
};

/// Keeps them as JSON under one preference key. A stored list that cannot be read counts as empty.
class DefaultSerializer final : public IPendingNotificationsSerializer {
public:
    explicit DefaultSerializer(std::string filename) : filename(std::move(filename)) {}

    void Serialize(const std::vector<PendingNotification>& notifications) override;
    [[nodiscard]] std::vector<PendingNotification> Deserialize(IGameNotificationsPlatform& platform) override;

private:
    std::string filename;
};

} // namespace Talvek::Notifs
