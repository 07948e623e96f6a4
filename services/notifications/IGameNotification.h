#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"

namespace Talvek::Notifs {

/// One notification, whatever the operating system makes of it.
class IGameNotification {
public:
    virtual ~IGameNotification() = default;

    /// The operating system's id. The game's own is in the data.
    [[nodiscard]] virtual std::optional<int> Id() const = 0;
    virtual void SetId(std::optional<int> value) = 0;
    [[nodiscard]] virtual std::string Title() const = 0;
    virtual void SetTitle(const std::string& value) = 0;
    [[nodiscard]] virtual std::string Body() const = 0;
    virtual void SetBody(const std::string& value) = 0;
    [[nodiscard]] virtual std::optional<std::string> Subtitle() const = 0;
    virtual void SetSubtitle(const std::optional<std::string>& value) = 0;
    [[nodiscard]] virtual std::string Data() const = 0;
    virtual void SetData(const std::string& value) = 0;
    /// The channel that it is delivered on.
    [[nodiscard]] virtual std::string Group() const = 0;
    virtual void SetGroup(const std::string& value) = 0;
    [[nodiscard]] virtual std::optional<int> BadgeNumber() const = 0;
    virtual void SetBadgeNumber(std::optional<int> value) = 0;
    [[nodiscard]] virtual bool ShouldAutoCancel() const = 0;
    virtual void SetShouldAutoCancel(bool value) = 0;
    [[nodiscard]] virtual std::optional<Engine::DateTime> DeliveryTime() const = 0;
    virtual void SetDeliveryTime(std::optional<Engine::DateTime> value) = 0;
    [[nodiscard]] virtual std::string SmallIcon() const = 0;
    virtual void SetSmallIcon(const std::string& value) = 0;
    [[nodiscard]] virtual std::string LargeIcon() const = 0;
    virtual void SetLargeIcon(const std::string& value) = 0;
};

/// A notification that waits for the application to go to the background.
struct PendingNotification {
    std::shared_ptr<IGameNotification> Notification;
};

} // namespace Talvek::Notifs
