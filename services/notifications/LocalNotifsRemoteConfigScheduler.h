/*
 * Describes the planned notifications as records with named fields, and declares the component
 * that reads them from the remote configuration and adds them through the manager.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Record.h"
#include "engine/scene/Component.h"

namespace Talvek::Notifs {

struct LocalNotifData {
    // Entries that share an id do not all survive: the manager schedules only the earliest.
    int Id = 0;
    /// Translation keys, with "{0}" for the number where there are variants.
    std::string Title;
    std::string Message;
    bool HasVariants = false;
    // Counted from the departure: 3600 means an hour after the player leaves, and 1 is too soon
    // for the manager, which drops it.
    int DelayInSeconds = 0;
    Engine::ValueMap CustomData;
    std::string ChannelID;

    // Ties each member to its name in the data, so a new member needs an entry here too.
    static constexpr auto Fields() {
        using Engine::Field;
        return std::tuple{Field{"Id", &LocalNotifData::Id},
                          Field{"Title", &LocalNotifData::Title},
                          Field{"Message", &LocalNotifData::Message},
                          Field{"HasVariants", &LocalNotifData::HasVariants},
                          Field{"DelayInSeconds", &LocalNotifData::DelayInSeconds},
                          Field{"CustomData", &LocalNotifData::CustomData},
                          Field{"ChannelID", &LocalNotifData::ChannelID}};
    }
};

struct LocalNotifsData {
    std::vector<LocalNotifData> LocalNotifs;

    static constexpr auto Fields() { return std::tuple{Engine::Field{"LocalNotifs", &LocalNotifsData::LocalNotifs}}; }
};

/// Adds the notifications that the remote configuration plans, each time the application goes to the background.
class LocalNotifsRemoteConfigScheduler final : public Engine::Component {
public:
    std::string RemoteConfigKey = "local_notifs";

private:
    void OnStart() override;
    void ScheduleNotifications();

    // Empty until the configuration has been read; after that, a change of RemoteConfigKey has no
    // effect.
    std::optional<LocalNotifsData> localNotifsData;
};

} // namespace Talvek::Notifs
