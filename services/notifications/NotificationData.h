#pragma once

#include <optional>
#include <string>

#include "engine/base/Value.h"
#include "services/notifications/IGameNotification.h"

/// Reads the custom data that travels with a notification.
namespace Talvek::Notifs::NotificationData {

inline constexpr const char* IdKey = "id";
inline constexpr const char* UniqueIdKey = "uniqueID";
inline constexpr const char* VariantKey = "variant";
inline constexpr const char* ActionKey = "action";

/// Empty when the notification carries none that can be read.
[[nodiscard]] Engine::ValueMap CustomData(const IGameNotification& notification);

[[nodiscard]] std::optional<int> GameId(const Engine::ValueMap& customData);
[[nodiscard]] std::string UniqueId(const Engine::ValueMap& customData);
[[nodiscard]] std::optional<int> Variant(const Engine::ValueMap& customData);
[[nodiscard]] std::string Action(const Engine::ValueMap& customData);

} // namespace Talvek::Notifs::NotificationData
