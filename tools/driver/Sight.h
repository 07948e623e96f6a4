#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/SceneObject.h"

namespace Tools {

/// Where a finger reaches an object, in screen units, or else why it cannot.
struct Aim {
    std::optional<Engine::Vec2> point;
    /// Continues a sentence that starts with the object's name.
    std::string obstacle;
    /// What is in the way is the shield of something that has just come, which goes by itself.
    bool isShielded = false;
};

/// What a player sees at one moment. An object shows when a graphic on it or below it does.
class Sight {
public:
    Sight();

    [[nodiscard]] bool Shows(const Engine::SceneObject& object) const;

    /// The frontmost object of that name that shows, or else the first one that does not; null when there is none.
    /// A number after the name, as in "[Popup] Shop #3", may be left out.
    [[nodiscard]] Engine::SceneObject* Find(std::string_view name) const;

    [[nodiscard]] Aim AimAt(const Engine::SceneObject& object) const;

    /// One indented line for each object that shows, with its rectangle in window pixels and its text.
    [[nodiscard]] std::string Tree() const;

private:
    struct Showing {
        /// Higher is nearer, and 0 is out of sight.
        int depth = 0;
        /// The box around all of it that shows.
        Engine::Rect area;
    };

    [[nodiscard]] int DepthOf(const Engine::SceneObject& object) const;
    void Describe(const Engine::SceneObject& object, int indent, std::string& text) const;

    std::unordered_map<const Engine::SceneObject*, Showing> showing;
};

} // namespace Tools
