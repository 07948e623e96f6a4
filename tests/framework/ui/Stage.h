#pragma once

#include <string>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/Fixtures.h"

namespace Testing {

/// Makes `object` stop touches.
inline Engine::SceneObject& Solid(Engine::SceneObject& object) {
    object.Add<Engine::Image>().raycastTarget = true;
    return object;
}

inline Engine::Button& AddButton(Engine::SceneObject& parent, std::string name, Engine::Vec2 center) {
    Engine::SceneObject& object = Solid(parent.AddChild(std::move(name)));
    object.Transform().CenterOn(Engine::Anchor::BottomLeft, {200, 100}, center);
    return object.Add<Engine::Button>();
}

/// Writes down, in order, the events that it is told to watch.
class Diary : public Engine::Tracked {
public:
    template <class... Args>
    void Watch(Engine::Event<Args...>& event, std::string entry) {
        event.Connect(*this, [this, entry = std::move(entry)] { Note(entry); });
    }

    void Note(const std::string& entry) { entries += entries.empty() ? entry : " " + entry; }
    /// The entries since the last call, with spaces between them.
    std::string Take() { return std::exchange(entries, {}); }

private:
    std::string entries;
};

} // namespace Testing
