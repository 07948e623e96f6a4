/*
 * Keeps the game's notifications in a list while it runs and gives them to the platform only when
 * the focus is lost. When the focus returns, the platform's scheduled and displayed ones are
 * withdrawn and the list is read back through the serializer. Opened notifications take a second
 * path, from the platform through lastNotification to OnNotificationOpened, once for each unique
 * id. That path stays shut until CheckLastNotifOpened has been called and the game is in the
 * foreground. OnStart has to run first, because it creates the platform that both paths use.
 */
#include "services/notifications/LocalNotifsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "engine/base/Digest.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "framework/online/localization/LocalizationExtension.h"
#include "services/notifications/AndroidNotificationsPlatform.h"
#include "services/notifications/NotificationData.h"

namespace Talvek::Notifs {

namespace {

constexpr std::chrono::seconds minimumNotificationTime(2);
constexpr int MaxVariants = 15;
constexpr std::size_t UniqueIdBytes = 16;

// The arguments are evaluated even while the logs are off; only the formatting is skipped.
template <class... Args>
void Trace(fmt::format_string<Args...> pattern, Args&&... args) {
    if (LocalNotifsManager::DebugLogsEnabled) {
        Engine::Log::Info(pattern, std::forward<Args>(args)...);
    }
}

std::optional<int> GameIdOf(const PendingNotification& pending) {
    return NotificationData::GameId(NotificationData::CustomData(*pending.Notification));
}

// Counts up from 0 until either key lacks a translation, so variants must be numbered without
// gaps: with 0, 1 and 3 translated, the count stops at 2 and the draw gives 0 or 1. With none
// translated the answer is 0.
int DrawVariant(const std::string& titleKey, const std::string& messageKey) {
    const auto& localization = Localization::LocalizationManager::Instance();
    int count = 0;
    while (count < MaxVariants && localization.HasLocalization(Engine::Format(titleKey, {count})) &&
           localization.HasLocalization(Engine::Format(messageKey, {count}))) {
        ++count;
    }
    static std::minstd_rand Random(std::random_device{}());
    return count == 0 ? 0 : std::uniform_int_distribution(0, count - 1)(Random);
}

} // namespace

void LocalNotifsManager::AddNotification(const std::string& title, const std::string& body, int delayInSeconds,
                                         int notificationID, Engine::ValueMap customData,
                                         const std::string& channelID) {
    // A request made before OnStart is dropped, not kept for later.
    if (!RequireInitialized("AddNotification")) {
        return;
    }
    // Both keys overwrite what the caller stored under them. The game id may repeat, while the
    // random unique id tells apart two notifications that share it.
    customData[NotificationData::IdKey] = notificationID;
    customData[NotificationData::UniqueIdKey] = Engine::Digest::Hex(Engine::Digest::RandomBytes(UniqueIdBytes));
    const std::string data = Engine::WriteJson(std::move(customData));
    Trace("LocalNotifsManager - AddNotification() - ID={} customData={} title={} body={} delayInSeconds={}",
          notificationID, data, title, body, delayInSeconds);

    const auto notification = platform->CreateNotification();
    if (!notification) {
        if (DebugLogsEnabled) {
            Engine::Log::Error(
                "LocalNotifsManager - AddNotification() - Failed because Platform?.CreateNotification()=null");
        }
        return;
    }
    notification->SetTitle(title);
    notification->SetBody(body);
    notification->SetGroup(ChannelOrDefault(channelID));
    // The time is fixed here, so the delay counts from this call and not from the moment the
    // application goes to the background.
    notification->SetDeliveryTime(Engine::DateTime::Now() + std::chrono::seconds(delayInSeconds));
    notification->SetSmallIcon("small_icon");
    notification->SetLargeIcon("large_icon");
    notification->SetData(data);
    pendingNotifications.push_back({notification});
}

void LocalNotifsManager::AddNotification(const std::string& title, const std::string& body, double delayInSeconds,
                                         int notificationID, Engine::ValueMap customData,
                                         const std::string& channelID) {
    // std::lrint sends a half to its even neighbour.
    const double longest = std::numeric_limits<int>::max();
    // The clamp keeps the result within an int: 3e9 becomes 2147483647. In range, 2.5 becomes 2
    // and 3.5 becomes 4.
    const auto seconds = static_cast<int>(std::lrint(std::clamp(delayInSeconds, -longest, longest)));
    // An int argument selects the other overload, so this does not call itself.
    AddNotification(title, body, seconds, notificationID, std::move(customData), channelID);
}

void LocalNotifsManager::AddNotificationVariant(const std::string& baseNotifTitleKey,
                                                const std::string& baseNotifMessageKey, double delayInSeconds,
                                                int notificationID, Engine::ValueMap customData,
                                                const std::string& channelID) {
    // One draw serves both keys, so that title and message belong together. The number also goes
    // into the custom data, where NotificationData::Variant can read it back.
    const int variant = DrawVariant(baseNotifTitleKey, baseNotifMessageKey);
    customData[NotificationData::VariantKey] = variant;
    AddNotification(Localization::Localize(Engine::Format(baseNotifTitleKey, {variant})),
                    Localization::Localize(Engine::Format(baseNotifMessageKey, {variant})), delayInSeconds,
                    notificationID, std::move(customData), channelID);
}

void LocalNotifsManager::CancelPendingNotification(int notificationID) {
    if (RequireInitialized("CancelPendingNotification")) {
        // AddNotification lets several entries share an id, so each match goes. An entry without a
        // readable id matches nothing.
        std::erase_if(pendingNotifications, [&](const auto& pending) { return GameIdOf(pending) == notificationID; });
    }
}

void LocalNotifsManager::RequestNotificationPermission(Engine::Action callback) {
    StartRoutine(AwaitPermission(std::move(callback)));
}

void LocalNotifsManager::CheckLastNotifOpened() {
    Trace("LocalNotifsManager - CheckLastNotifOpened()");
    if (isInitialized) {
        platform->EnsureRead();
    }
    // Set only after EnsureRead has returned: if that throws, reports stay held back and the call
    // can be repeated. Before OnStart only the flag is set, and the dispatch in OnForegrounding
    // follows it up.
    hasCheckLastNotifOpened = true;
    DispatchOnNotificationOpened();
}

void LocalNotifsManager::ConfirmNotificationOpened(const std::string& uniqueId) {
    if (const auto found = unconfirmed.find(uniqueId); found != unconfirmed.end() && platform) {
        // The entry is erased after the platform call, so an exception there leaves it to be
        // confirmed again.
        platform->ConfirmNotificationOpened(found->second);
        unconfirmed.erase(found);
    }
}

void LocalNotifsManager::OnStart() {
    auto android = std::make_unique<AndroidNotificationsPlatform>();
    for (const auto& channel : channelsData) {
        android->RegisterChannel({.Id = channel.id, .Name = channel.name, .Description = channel.description});
    }
    android->DefaultChannelId = ChannelOrDefault({});
    platform = std::move(android);
    lastNotification = platform->GetLastNotification();
    platform->NotificationReceived.Connect(*this, &LocalNotifsManager::OnNotificationReceived);
    if (!serializer) {
        serializer = std::make_shared<DefaultSerializer>(std::string(DefaultFilename));
    }
    // OnForegrounding returns at once unless this is set, and it uses the platform and the
    // serializer, so all three must be ready before it.
    isInitialized = true;
    OnForegrounding();
}

void LocalNotifsManager::OnApplicationFocus(bool hasFocus) {
    Trace("LocalNotifsManager - OnApplicationFocus() - hasFocus={}", hasFocus);
    // Set before OnForegrounding, whose dispatch reports nothing while this is false.
    inForeground = hasFocus;
    if (hasFocus) {
        OnForegrounding();
    } else {
        OnBackgrounding();
    }
}

void LocalNotifsManager::OnDestroy() {
    isInitialized = false;
    inForeground = false;
    platform.reset();
}

bool LocalNotifsManager::RequireInitialized(std::string_view operation) const {
    if (!isInitialized && DebugLogsEnabled) {
        Engine::Log::Warning("LocalNotifsManager - {}() - Module not initialized", operation);
    }
    return isInitialized;
}

// With only "main_channel" defined, "sales" or an empty id gives "main_channel". With no channels
// at all the id comes back unchanged, as there is no first one to take.
std::string LocalNotifsManager::ChannelOrDefault(const std::string& channelID) const {
    const bool isKnown = std::ranges::find(channelsData, channelID, &ChannelData::id) != channelsData.end();
    return isKnown || channelsData.empty() ? channelID : channelsData.front().id;
}

Engine::Routine LocalNotifsManager::AwaitPermission(Engine::Action callback) {
    // The platform does not exist before OnStart, so a request made early waits frame by frame.
    while (!isInitialized) {
        co_await Engine::NextFrame();
    }
    co_await platform->RequestNotificationPermission();
    if (callback) {
        callback();
    }
}

void LocalNotifsManager::OnForegrounding() {
    if (!RequireInitialized("OnForegrounding")) {
        return;
    }
    Trace("LocalNotifsManager - OnForegrounding()");
    DispatchOnNotificationOpened();
    // From here the list in memory is in charge again. Left with the system, the same
    // notifications could still appear during play.
    platform->CancelAllScheduledNotifications();
    platform->DismissAllDisplayedNotifications();
    pendingNotifications = serializer->Deserialize(*platform);
    RemoveObsoleteNotifications();
    Trace("LocalNotifsManager - OnForegrounding() - Recovery of {} pending notifications", pendingNotifications.size());
    hasForegrounding = true;
}

void LocalNotifsManager::OnBackgrounding() {
    if (!RequireInitialized("OnBackgrounding") || !hasForegrounding) {
        return;
    }
    // Listeners may add entries, so this comes before the filter and the removal of duplicates,
    // which then cover those as well.
    OnBeforeSchedulePendingNotifications.Raise();
    RemoveObsoleteNotifications();
    if (pendingNotifications.empty()) {
        return;
    }
    KeepEarliestOfEachId();
    Trace("LocalNotifsManager - OnBackgrounding() - Scheduling of {} pending notifications",
          pendingNotifications.size());
    // The list is sorted by delivery time at this point, so the badge numbers rise in the order of
    // display: 0, 1 and 2 for three entries.
    for (int position = 0; const auto& [notification] : pendingNotifications) {
        if (shouldDisplayBadge) {
            notification->SetBadgeNumber(position++);
        }
        platform->ScheduleNotification(*notification);
    }
    serializer->Serialize(pendingNotifications);
}

// Drops what was due while the game was away and what would come almost at once: an entry due in 1
// second goes, one due in 3 seconds stays.
void LocalNotifsManager::RemoveObsoleteNotifications() {
    const auto earliest = Engine::DateTime::Now() + minimumNotificationTime;
    std::erase_if(pendingNotifications,
                  [&](const auto& pending) { return pending.Notification->DeliveryTime() < earliest; });
}

// After the sort, the first entry seen with an id is its earliest. With id 7 due in 60 and in 30
// seconds and id 9 in 40, the result is 7 at 30, then 9 at 40. At equal times the one added first
// wins. Entries without a readable id count as sharing one.
void LocalNotifsManager::KeepEarliestOfEachId() {
    std::ranges::stable_sort(pendingNotifications, {},
                             [](const auto& pending) { return pending.Notification->DeliveryTime(); });
    std::set<std::optional<int>> seen;
    for (auto& pending : std::exchange(pendingNotifications, {})) {
        if (seen.insert(GameIdOf(pending)).second) {
            pendingNotifications.push_back(std::move(pending));
        }
    }
}

void LocalNotifsManager::OnNotificationReceived(const std::shared_ptr<IGameNotification>& notification) {
    if (notification) {
        lastNotification = notification;
    }
    DispatchOnNotificationOpened();
}

void LocalNotifsManager::DispatchOnNotificationOpened() {
    if (!isInitialized || !hasCheckLastNotifOpened) {
        return;
    }
    // A null answer keeps the notification remembered from an earlier call, such as one that
    // arrived before reports were allowed.
    if (auto opened = platform->GetLastNotification()) {
        lastNotification = std::move(opened);
    }
    Trace("LocalNotifsManager - DispatchOnNotificationOpened() - inForeground={}, hasLastNotification={}", inForeground,
          lastNotification != nullptr);
    if (!lastNotification || !inForeground) {
        return;
    }
    const auto customData = NotificationData::CustomData(*lastNotification);
    const std::string uniqueId = NotificationData::UniqueId(customData);
    // lastNotification is not cleared after a report, so later calls meet it again and this set
    // stops them. Inserting before the event also covers a handler that leads back here.
    if (notificationsOpenedUniqueIds.insert(uniqueId).second) {
        if (const auto id = lastNotification->Id()) {
            // Stored before the event is raised, so that a handler can confirm at once.
            unconfirmed[uniqueId] = *id;
        }
        OnNotificationOpened.Raise(NotificationData::GameId(customData).value_or(0),
                                   NotificationData::Action(customData), customData);
    }
}

} // namespace Talvek::Notifs
