/*
 * Drags a panel by the point where it was grabbed. OnStart picks the bounding canvas, OnBeginDrag
 * records the grip, and OnDrag clamps the position in the canvas's space before converting it to
 * the world's.
 */
#include "framework/ui/widgets/input/DragHandler.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Canvas.h"

namespace Talvek::Utilities {

void DragHandler::OnBeginDrag(const Engine::PointerEvent& event) {
    Object().SetAsLastSibling();
    pointerOffset = Transform().ToLocal(event.position);
}

void DragHandler::OnDrag(const Engine::PointerEvent& event) {
    if (!canvas) {
        return;
    }
    const Engine::RectTransform& area = canvas->Transform();
    const Engine::Rect panel = Transform().LocalRect();
    const Engine::Vec2 wanted = area.ToLocal(event.position) - pointerOffset;
    // These limit the panel's origin, not its edges: a canvas from -500 to 500 and a panel from
    // -100 to 100 leave -400 to 400.
    const Engine::Vec2 lowest = area.LocalRect().min - panel.min;
    const Engine::Vec2 highest = area.LocalRect().Max() - panel.Max();
    // A panel that is larger than its canvas keeps to the right and the top.
    const Engine::Vec2 clamped(std::min(std::max(wanted.x, lowest.x), highest.x),
                               std::min(std::max(wanted.y, lowest.y), highest.y));
    Transform().SetWorldPosition(area.LocalToWorld().Apply(clamped));
}

void DragHandler::OnStart() {
    // Starts from the parent, so that a canvas on the panel itself is not taken as its own bounds.
    const auto* above = Object().Parent()->GetInParent<Engine::Canvas>();
    canvas = above ? above->Object() : Engine::Scene::Current().Root();
}

} // namespace Talvek::Utilities
