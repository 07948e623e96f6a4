/*
 * Turns a notification's JSON data into a map and reads single values from it as text, which the
 * number readers then parse.
 */
#include "services/notifications/NotificationData.h"

#include "engine/base/Json.h"
#include "engine/base/Text.h"

namespace Talvek::Notifs::NotificationData {

namespace {

// A missing key and an empty value look the same to the caller.
std::string TextOf(const Engine::ValueMap& customData, const std::string& key) {
    const auto found = customData.find(key);
    return found == customData.end() ? "" : found->second.ToString();
}

} // namespace

Engine::ValueMap CustomData(const IGameNotification& notification) {
    try {
        return Engine::ParseJson(notification.Data()).AsMap();
    } catch (const Engine::ValueError&) {
        // The manager reads the data of each pending entry while it filters, so unreadable data
        // must not throw and stop the others.
        return {};
    }
}

std::optional<int> GameId(const Engine::ValueMap& customData) {
    return Engine::Text::ParseInt(TextOf(customData, IdKey));
}

std::string UniqueId(const Engine::ValueMap& customData) {
    return TextOf(customData, UniqueIdKey);
}

std::optional<int> Variant(const Engine::ValueMap& customData) {
    return Engine::Text::ParseInt(TextOf(customData, VariantKey));
}

std::string Action(const Engine::ValueMap& customData) {
    return TextOf(customData, ActionKey);
}

} // namespace Talvek::Notifs::NotificationData
