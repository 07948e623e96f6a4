#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

namespace Platform {

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    std::vector<int> vibrationPattern;
};

struct Notification {
    static constexpr int NoNumber = -1;

    std::string title;
    std::string text;
    std::string intentData;
    std::string smallIcon;
    std::string largeIcon;
    Engine::DateTime fireTime;
    int number = NoNumber;
    bool shouldAutoCancel = false;
};

/// A notification as the centre holds it.
struct SentNotification {
    int id = 0;
    std::string channel;
    Notification notification;
};

/// The system's centre for local notifications.
class INotificationCenter {
public:
    enum class Permission { NotRequested, RequestPending, Allowed, Denied };

    virtual ~INotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Schedules a notification under `id`, in place of any that has it, or else under a new id; gives the id. While
    /// what the centre keeps cannot be read, it cannot tell which ids are free: it gives none, and takes one once read.
    virtual std::optional<int> Send(const Notification& notification, const std::string& channel,
                                    std::optional<int> id) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelDisplayed(int id) = 0;
    virtual void CancelAllDisplayed() = 0;

    /// The notification that was tapped to open the application.
    [[nodiscard]] virtual std::optional<SentNotification> LastOpened() const = 0;
    /// The application has done what the opened notification with that id asked for. A centre that remembers what was
    /// opened counts it as opened only from then, in the change that the caller makes, so that one whose action a quit
    /// or a kill cut short opens again.
    virtual void ConfirmOpened(int id) = 0;

    /// Reads again what the centre keeps, while the disk refuses it, and throws that refusal as a `std::system_error`.
    /// Until it has been read, the centre writes nothing over it, and what it is asked meanwhile is done again over
    /// what it holds.
    virtual void EnsureRead() = 0;

    virtual void RequestPermission() = 0;
    [[nodiscard]] virtual Permission PermissionStatus() const = 0;

    Engine::Event<const SentNotification&> OnReceived;
};

} // namespace Platform
