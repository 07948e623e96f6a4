/*
 * Scales a bubble in and out and times its stay. Show, called directly or by a click on the
 * target, claims the shared instance after sending off its former holder; OnUpdate then runs the
 * delay down and calls Hide. Both ways of hiding first go through MarkHidden, so the state is
 * already released while the bubble may still be shrinking.
 */
#include "game/screens/widgets/Tooltip.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/system/input/Input.h"
#include "engine/ui/effects/Transition.h"
#include "framework/ui/widgets/animation/Scale.h"

namespace Zelto {

using namespace Engine;

namespace {

constexpr float ShowSeconds = 0.3F;
constexpr float HideSeconds = 0.1F;
constexpr float SecondsLeftAfterTouch = 0.1F;

bool HasTouchBegun() {
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

/// Leaves the scale where it is, and also ends a run that has not had its first frame.
void StopScaling(const SceneObject& object) {
    for (Scale* run : object.GetAll<Scale>()) {
        run->Destroy();
    }
}

} // namespace

void Tooltip::Show() {
    if (visible) {
        return;
    }
    if (instance) {
        instance->HideQuick();
    }
    instance = this;
    hideDelay = duration;
    visible = true;
    ScaleTo(1, ShowSeconds, Curves::EaseOutBack);
}

void Tooltip::Hide() {
    MarkHidden();
    ScaleTo(0, HideSeconds, Curves::EaseOutExpo);
}

void Tooltip::HideQuick() {
    MarkHidden();
    StopScaling(Object());
    Transform().SetLocalScale({});
}

void Tooltip::OnCreate() {
    if (auto* transition = Object().Get<Transition>()) {
        transition->SetEnabled(false);
    }
    if (target) {
        target->OnClick.Connect(*this, &Tooltip::Show);
    }
}

void Tooltip::OnUpdate() {
    if (!visible) {
        return;
    }
    hideDelay -= Time::Delta();
    if (hideDelay <= 0) {
        Hide();
    } else if (HasTouchBegun()) {
        // A touch can only shorten the stay: 2 seconds left become 0.1, but 0.05 stay 0.05.
        hideDelay = std::min(hideDelay, SecondsLeftAfterTouch);
    }
}

void Tooltip::MarkHidden() {
    // A tooltip that is disabled while another one shows must not clear the other's claim.
    if (instance.Get() == this) {
        instance = nullptr;
    }
    visible = false;
    hideDelay = 0;
}

void Tooltip::ScaleTo(float scale, float seconds, Curve curve) const {
    // An earlier run would otherwise go on writing the scale against the new one, as when Show
    // follows closely on Hide.
    StopScaling(Object());
    Scale::ScaleTo(Object(), {scale, scale}, seconds, std::move(curve));
}

} // namespace Zelto
