/*
 * Walks the scene from its root, lists the enabled graphics with what they inherit, and sorts the
 * list by sorting order for drawing and hit testing. State is handed down by value, so what an
 * object changes reaches its own graphics and its descendants but not its siblings.
 */
#include "engine/ui/graphics/DrawOrder.h"

#include <algorithm>
#include <typeinfo>

#include "engine/scene/Scene.h"
#include "engine/system/device/Screen.h"
#include "engine/ui/graphics/Canvas.h"

namespace Engine {
namespace {

/// What an object hands down to its graphics and its children.
struct Inherited {
    PlacedGraphic place;
    bool underCanvas = false;
    bool groupsTakeTouches = true;
    bool canvasTakesTouches = true;
};

// This runs for every component in every drawn frame, where an exact match is much cheaper than a dynamic_cast.
template <class T>
const T* Exactly(const Component& component) {
    return typeid(component) == typeid(T) ? static_cast<const T*>(&component) : nullptr;
}

void EnterCanvas(const Canvas& canvas, Inherited& state) {
    // The exchange comes first so that it marks the state in every case; `OverrideSorting` only
    // decides for a canvas below another.
    if (!std::exchange(state.underCanvas, true) || canvas.OverrideSorting()) {
        state.place.sortingOrder = canvas.SortingOrder();
        state.place.clip = {{}, Screen::Size()};
    }
    // This replaces the outer canvas's answer, whereas a group that blocks touches cannot be
    // overruled further down.
    const auto* raycaster = canvas.Object().Get<GraphicRaycaster>();
    state.canvasTakesTouches = raycaster && raycaster->IsEnabled();
}

void Collect(const SceneObject& object, Inherited state, std::vector<PlacedGraphic>& graphics) {
    PlacedGraphic& place = state.place;
    // This must come first, since `place.rect` is still the parent's rectangle here and the next
    // statement replaces it.
    place.toWorld = place.toWorld * object.Transform().LocalToParentIn(place.rect);
    place.rect = object.Transform().LocalRectIn(place.rect);

    bool clips = false;
    for (const Component* component : object.Components()) {
        if (const auto* canvas = Exactly<Canvas>(*component)) {
            if (!canvas->IsEnabled()) {
                return;
            }
            EnterCanvas(*canvas, state);
        } else if (const auto* group = Exactly<CanvasGroup>(*component); group && group->IsEnabled()) {
            place.alpha *= group->Alpha();
            state.groupsTakeTouches = state.groupsTakeTouches && group->blocksRaycasts;
        } else if (Exactly<RectClip>(*component)) {
            clips = component->IsEnabled();
        }
    }
    // Clipping waits until all components are seen; otherwise a canvas listed after the clip would
    // reset it.
    if (clips) {
        place.clip = place.clip.Intersection(place.toWorld.Bounds(place.rect));
    }
    place.takesTouches = state.groupsTakeTouches && state.canvasTakesTouches;

    // A second pass, because a group or canvas listed after a graphic still counts for it.
    for (Component* component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component); graphic && graphic->IsEnabled()) {
            graphics.emplace_back(place).graphic = graphic;
        }
    }
    object.ForEachActiveChild([&](const SceneObject& child) { Collect(child, state, graphics); });
}

bool IsHit(const PlacedGraphic& place, Vec2 point) {
    // An object scaled to nothing has no inverse, so it is ruled out before the point is taken
    // into its space.
    return place.takesTouches && place.graphic->raycastTarget && place.clip.Contains(point) &&
           place.toWorld.Determinant() != 0 && place.rect.Contains(place.toWorld.Inverse().Apply(point));
}

} // namespace

std::vector<PlacedGraphic> GraphicsInDrawOrder() {
    const Rect screen{{}, Screen::Size()};
    std::vector<PlacedGraphic> graphics;
    Collect(Scene::Current().Root(), {.place = {.rect = screen, .clip = screen}}, graphics);
    // The sort must be stable: graphics of equal order keep the order of the walk, in which
    // children cover their parent.
    std::ranges::stable_sort(graphics, {}, &PlacedGraphic::sortingOrder);
    return graphics;
}

std::vector<Ref<SceneObject>> HitTest(Vec2 point) {
    std::vector<Ref<SceneObject>> hits;
    for (const PlacedGraphic& place : GraphicsInDrawOrder()) {
        if (IsHit(place, point)) {
            hits.emplace_back(place.graphic->Object());
        }
    }
    std::ranges::reverse(hits);
    return hits;
}

} // namespace Engine
