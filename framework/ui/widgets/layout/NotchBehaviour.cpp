/*
 * Adapts a target once, at creation, to whether the device has a notch. OnCreate chooses the pair
 * of actions that applies, and only a notch makes MakeRoom move, scale and inset the target.
 */
#include "framework/ui/widgets/layout/NotchBehaviour.h"

#include "framework/core/device/DeviceUtilities.h"

namespace Talvek::Utilities {

void NotchBehaviour::OnCreate() {
    if (!Target) {
        return;
    }
    const bool hasNotch = DeviceUtilities::HasNotch();
    if (hasNotch) {
        ApplyAction(NotchAction::EnableTargetOnNotch, NotchAction::DisableTargetOnNotch);
        MakeRoom(Target->Transform());
    } else {
        ApplyAction(NotchAction::EnableTargetOnNoNotch, NotchAction::DisableTargetOnNoNotch);
    }
    if (PaddingTop != 0) {
        Target->Transform().Stretch({.top = hasNotch ? PaddingTop : 0});
    }
}

void NotchBehaviour::ApplyAction(NotchAction enabling, NotchAction disabling) const {
    // An action meant for the other kind of device matches neither, and leaves the target's active
    // state alone.
    if (Action == enabling || Action == disabling) {
        Target->SetActive(Action == enabling);
    }
}

void NotchBehaviour::MakeRoom(Engine::RectTransform& rectangle) const {
    rectangle.SetLocalPosition(rectangle.LocalPosition() + OffsetPosition);
    rectangle.SetLocalScale(Scale);
    // A target whose size delta is zero keeps it.
    if (rectangle.SizeDelta() != Engine::Vec2()) {
        rectangle.SetSizeDelta(rectangle.SizeDelta() + SizeDelta);
    }
    if (UsePadding) {
        // The right and top paddings are negated to bring those edges inwards: 20 on the right
        // becomes -20.
        rectangle.SetOffsets({Padding.left, Padding.bottom}, {-Padding.right, -Padding.top});
    }
}

} // namespace Talvek::Utilities
