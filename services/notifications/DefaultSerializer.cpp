/*
 * Saves pending notifications as one JSON text in the preferences and builds them again later.
 * Plain stored records stand between the notification interface and the JSON, so the saved form
 * does not depend on the platform's class. On the way back the platform creates each notification,
 * and the stored values are then set on it.
 */
#include "services/notifications/DefaultSerializer.h"

#include "engine/base/Record.h"
#include "engine/system/storage/Preferences.h"

namespace Talvek::Notifs {

namespace {

using Engine::Field;

// Holds neither the id, the badge number nor the auto-cancel flag, so a restored notification has
// whatever the platform gives a new one.
struct StoredNotification {
    std::string Title;
    std::string Body;
    std::optional<std::string> Subtitle;
    std::string Group;
    std::string Data;
    std::optional<Engine::DateTime> DeliveryTime;
    std::string SmallIcon;
    std::string LargeIcon;

    static constexpr auto Fields() {
        using Self = StoredNotification;
        // These names are the keys in the saved text. Changing one would cut the tie to lists that
        // are already stored.
        return std::tuple{Field{"Title", &Self::Title},         Field{"Body", &Self::Body},
                          Field{"Subtitle", &Self::Subtitle},   Field{"Group", &Self::Group},
                          Field{"Data", &Self::Data},           Field{"DeliveryTime", &Self::DeliveryTime},
                          Field{"SmallIcon", &Self::SmallIcon}, Field{"LargeIcon", &Self::LargeIcon}};
    }
};

struct StoredList {
    std::vector<StoredNotification> notifications;

    static constexpr auto Fields() { return std::tuple{Field{"notifications", &StoredList::notifications}}; }
};

StoredList ReadStoredList(const std::string& key) {
    if (!Engine::Preferences::HasKey(key)) {
        return {};
    }
    try {
        return Engine::FromJson<StoredList>(Engine::Preferences::GetString(key));
    } catch (const Engine::ValueError& error) {
        Engine::Log::Warning("DefaultSerializer - Deserialize() - The stored notifications cannot be read: {}",
                             error.what());
        // Removes the unreadable text, so the next read finds no key and returns early instead of
        // failing and warning again.
        Engine::Preferences::DeleteKey(key);
        return {};
    }
}

} // namespace

void DefaultSerializer::Serialize(const std::vector<PendingNotification>& notifications) {
    StoredList list;
    for (const auto& [each] : notifications) {
        // The values are matched to the members by position. Several neighbours are strings, so a
        // swapped pair would still compile and be stored under the wrong names.
        list.notifications.push_back({each->Title(), each->Body(), each->Subtitle(), each->Group(), each->Data(),
                                      each->DeliveryTime(), each->SmallIcon(), each->LargeIcon()});
    }
    if (notifications.empty()) {
        // An empty list removes the key, so notifications from an earlier save do not come back.
        Engine::Preferences::DeleteKey(filename);
    } else {
        Engine::Preferences::SetString(filename, Engine::ToJson(list));
    }
    Engine::Preferences::Save();
}

// Leaves a readable list in storage, so a second call restores the same notifications until
// `Serialize` replaces them.
std::vector<PendingNotification> DefaultSerializer::Deserialize(IGameNotificationsPlatform& platform) {
    std::vector<PendingNotification> notifications;
    for (const auto& stored : ReadStoredList(filename).notifications) {
        // The platform may return null, and that entry is then skipped while the rest are still
        // restored.
        if (const auto notification = platform.CreateNotification()) {
            notification->SetTitle(stored.Title);
            notification->SetBody(stored.Body);
            notification->SetSubtitle(stored.Subtitle);
            // Replaces the group that the platform chose at creation; on Android that is the
            // default channel.
            notification->SetGroup(stored.Group);
            notification->SetData(stored.Data);
            notification->SetDeliveryTime(stored.DeliveryTime);
            notification->SetSmallIcon(stored.SmallIcon);
            notification->SetLargeIcon(stored.LargeIcon);
            notifications.push_back({notification});
        }
    }
    return notifications;
}

} // namespace Talvek::Notifs
