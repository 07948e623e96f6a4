#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace Tools {

/// Where the game stands. Each member is empty while the game has no such thing.
struct GameState {
    [[nodiscard]] static GameState Read();
    [[nodiscard]] std::string ToJson() const;

    std::optional<std::string> screen;
    /// The open ones, oldest first.
    std::vector<std::string> popups;
    std::optional<int> coins;
    /// The questions of all worlds, which leaves out the daily ones.
    std::optional<int> completed;
    /// The letter hints used on the questions of all worlds.
    std::optional<int> hints;
    /// The id of the question on the screen, and its lives.
    std::optional<int> question;
    std::optional<int> lives;
};

/// The first component of that type that is in play, or null.
template <class T>
[[nodiscard]] T* FindRunning() {
    const auto all = Engine::Scene::Current().Root().GetAllInChildren<T>();
    const auto found = std::ranges::find_if(all, &T::IsActiveAndEnabled);
    return found == all.end() ? nullptr : *found;
}

} // namespace Tools
