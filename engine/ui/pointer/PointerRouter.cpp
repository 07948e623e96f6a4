/*
 * Follows each finger from press to lift and calls the handlers that it meets. Press picks the
 * objects to press and to drag, and they are not picked again during the touch; Move and Release
 * compare what lies under the finger now with what was pressed. Calls go through Send, which skips
 * disabled components and guards each call. A finger has an entry only from its beginning until it
 * lifts or is cancelled, and other touches without one are ignored.
 */
#include "engine/ui/pointer/PointerRouter.h"

#include <algorithm>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/DrawOrder.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {
namespace {

/// How far a finger may wander and still tap.
constexpr float DragThreshold = 20;

template <class Handler>
Handler* AsLiveHandler(Component* component) {
    return component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

/// What a touch at `point` meets first. One that is held since a frame passes through what lets it.
SceneObject* FrontAt(Vec2 point, std::optional<std::uint64_t> heldSince) {
    const auto hits = HitTest(point);
    const auto front = std::ranges::find_if(hits, [heldSince](const Ref<SceneObject>& hit) {
        const auto* graphic = hit->Get<Graphic>();
        // A held touch skips what rose over it, such as a shield raised in the frame of the press
        // or later. A new press passes through nothing.
        return !(heldSince && graphic && graphic->PassesTouchHeldSince(*heldSince));
    });
    return front == hits.end() ? nullptr : front->Get();
}

template <class Handler>
SceneObject* HandlerAt(Vec2 point, std::optional<std::uint64_t> heldSince = std::nullopt) {
    SceneObject* object = FrontAt(point, heldSince);
    while (object && std::ranges::none_of(object->Components(), AsLiveHandler<Handler>)) {
        object = object->Parent();
    }
    return object;
}

template <class Handler, class Parameter, class Argument>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(Parameter), const Argument& argument) {
    if (!object) {
        return;
    }
    // Goes over a copy, since a handler may add or remove components, and tests each one just
    // before its call, since an earlier handler may have disabled it.
    for (Component* component : std::vector(object->Components())) {
        if (auto* handler = AsLiveHandler<Handler>(component)) {
            Log::Guard([&] { (handler->*method)(argument); });
        }
    }
}

} // namespace

void PointerRouter::Dispatch() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Press(fingers[touch.fingerId] = {.event = {touch.fingerId, touch.position, {}, touch.position},
                                             .beganInFrame = Time::Frame()});
        } else if (const auto found = fingers.find(touch.fingerId); found != fingers.end()) {
            Finger& finger = found->second;
            finger.event.position = touch.position;
            finger.event.delta = touch.delta;
            // Comes before the release, so that a last movement still reaches the drag.
            if (touch.delta != Vec2()) {
                Move(finger);
            }
            if (!touch.IsDown()) {
                finger.event.cancelled = touch.phase == TouchPhase::Canceled;
                Release(finger);
                fingers.erase(found);
            }
        }
    }
    if (Input::Wheel() != 0) {
        Send(HandlerAt<IWheelHandler>(Input::PointerPosition()), &IWheelHandler::OnWheel, Input::Wheel());
    }
}

void PointerRouter::CancelTouches() {
    Input::CancelTouches();
    // The map is emptied first, so later touches with these ids find no entry until they begin
    // anew.
    for (auto& [id, finger] : std::exchange(fingers, {})) {
        finger.event.cancelled = true;
        Release(finger);
    }
}

void PointerRouter::Press(Finger& finger) {
    finger.pressed = HandlerAt<IPressHandler>(finger.event.position);
    finger.dragged = HandlerAt<IDragHandler>(finger.event.position);
    Send(finger.pressed, &IPressHandler::OnPointerDown, finger.event);
    Send(finger.dragged, &IDragHandler::OnInitializePotentialDrag, finger.event);
}

void PointerRouter::Move(Finger& finger) {
    const Vec2 travel = finger.event.position - finger.event.pressPosition;
    if (finger.dragged && !finger.dragging && travel.Length() >= DragThreshold) {
        finger.dragging = true;
        // Covers the whole way from the press, so that nothing is lost to the threshold: steps of
        // 12 and 9 in one direction start the drag with 21, which the first OnDrag below carries
        // too.
        finger.event.delta = travel;
        // Emptying pressed also rules out a later click. An object that takes both keeps its press
        // and can still be clicked after the drag.
        if (finger.pressed != finger.dragged) {
            Send(std::exchange(finger.pressed, {}), &IPressHandler::OnPointerUp, finger.event);
        }
        Send(finger.dragged, &IDragHandler::OnBeginDrag, finger.event);
    }
    if (finger.dragging) {
        Send(finger.dragged, &IDragHandler::OnDrag, finger.event);
    }
    if (finger.pressed && !finger.left &&
        finger.pressed != HandlerAt<IPressHandler>(finger.event.position, finger.beganInFrame)) {
        finger.left = true;
        Send(finger.pressed, &IPressHandler::OnPointerExit, finger.event);
    }
}

void PointerRouter::Release(Finger& finger) {
    Send(finger.pressed, &IPressHandler::OnPointerUp, finger.event);
    // Looks again once OnPointerUp has run, and does not ask about left, so a finger that slid off
    // and came back still clicks.
    if (!finger.event.cancelled && finger.pressed &&
        finger.pressed == HandlerAt<IPressHandler>(finger.event.position, finger.beganInFrame)) {
        Send(finger.pressed, &IPressHandler::OnPointerClick, finger.event);
    }
    if (finger.dragging) {
        Send(finger.dragged, &IDragHandler::OnEndDrag, finger.event);
    }
}

} // namespace Engine
