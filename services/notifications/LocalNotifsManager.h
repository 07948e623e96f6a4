#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Lifetime.h"
#include "framework/core/utilities/ComponentSingleton.h"
#include "services/notifications/DefaultSerializer.h"
#include "services/notifications/IGameNotificationsPlatform.h"
#include "services/notifications/ILocalNotifScheduler.h"

namespace Talvek::Notifs {

struct ChannelData {
    std::string id;
    std::string name;
    std::string description;
};

/// Collects notifications while the game runs, hands them to the system when it loses the focus and takes them back
/// when it returns.
class LocalNotifsManager final : public Utilities::ComponentSingleton<LocalNotifsManager>, public ILocalNotifScheduler {
public:
    /// Carries the game's id of the notification, its user action (or an empty text) and its custom data.
    using LocalNotifOpenedDel = Engine::Event<int, const std::string&, const Engine::ValueMap&>;

    static constexpr std::string_view DefaultFilename = "__localNotifications__";
    static inline bool DebugLogsEnabled = false;
    static inline const Engine::Lifetime::Enrolment freshTraces{[] { DebugLogsEnabled = false; }};

    LocalNotifsManager() { isPersistant = true; }

    void AddNotification(const std::string& title, const std::string& body, int delayInSeconds, int notificationID,
                         Engine::ValueMap customData = {}, const std::string& channelID = {}) override;
    void AddNotification(const std::string& title, const std::string& body, double delayInSeconds, int notificationID,
                         Engine::ValueMap customData = {}, const std::string& channelID = {});
    /// Takes two translation keys with "{0}" in them, and draws one of the numbers for which both are translated.
    void AddNotificationVariant(const std::string& baseNotifTitleKey, const std::string& baseNotifMessageKey,
                                double delayInSeconds, int notificationID, Engine::ValueMap customData = {},
                                const std::string& channelID = {});
    void CancelPendingNotification(int notificationID) override;

    /// `callback` runs whatever the answer.
    void RequestNotificationPermission(Engine::Action callback);
    /// `OnNotificationOpened` is held back until this has been called. It throws, as a `std::system_error`, while the
    /// system cannot read the notifications that it keeps, among which may be the one that opened the game.
    void CheckLastNotifOpened();

    [[nodiscard]] bool IsInitialized() const { return isInitialized; }
    [[nodiscard]] bool InBackground() const { return !inForeground; }
    [[nodiscard]] const std::vector<PendingNotification>& PendingNotifications() const { return pendingNotifications; }

    bool shouldDisplayBadge = true;
    std::vector<ChannelData> channelsData{{"main_channel", "Default Channel", "Generic notifications"}};
    /// A `DefaultSerializer` unless one is set before the first frame.
    std::shared_ptr<IPendingNotificationsSerializer> serializer;

    /// The game has done what the notification that it was told of asked for, and the change that it makes now tells
    /// so. Until then, the system may open that notification again at a later start.
    void ConfirmNotificationOpened(const std::string& uniqueId);

    /// Raised once for each notification that the player opens.
    LocalNotifOpenedDel OnNotificationOpened;

private:
    void OnStart() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

    [[nodiscard]] bool RequireInitialized(std::string_view operation) const;
    [[nodiscard]] std::string ChannelOrDefault(const std::string& channelID) const;
    Engine::Routine AwaitPermission(Engine::Action callback);
    void OnForegrounding();
    void OnBackgrounding();
    void RemoveObsoleteNotifications();
    void KeepEarliestOfEachId();
    void OnNotificationReceived(const std::shared_ptr<IGameNotification>& notification);
    void DispatchOnNotificationOpened();

    std::unique_ptr<IGameNotificationsPlatform> platform;
    std::vector<PendingNotification> pendingNotifications;
    bool isInitialized = false;
    bool inForeground = true;
    bool hasForegrounding = false;
    bool hasCheckLastNotifOpened = false;
    std::set<std::string> notificationsOpenedUniqueIds;
    /// The system's ids of those that were reported and are not yet confirmed, by their unique ids.
    std::map<std::string, int> unconfirmed;
    std::shared_ptr<IGameNotification> lastNotification;
};

} // namespace Talvek::Notifs
