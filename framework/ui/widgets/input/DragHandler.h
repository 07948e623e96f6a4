#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerEvents.h"

namespace Talvek::Utilities {

/// A panel that can be dragged, and stays inside the nearest canvas above it.
class DragHandler : public Engine::Component, public Engine::IDragHandler {
public:
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;

private:
    void OnStart() override;

    Engine::Ref<Engine::SceneObject> canvas;
    /// Where the pointer holds the panel, in the panel's own space.
    Engine::Vec2 pointerOffset;
};

} // namespace Talvek::Utilities
