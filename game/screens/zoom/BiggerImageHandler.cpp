/*
 * Turns touches into taps on a picture and toggles it between its resting place and an enlarged
 * one in the container. Each frame CheckForClick sorts the fingers into none, one or several; a
 * gesture is judged only once no finger is left. Both directions run through Animate, which reads
 * isImageBigger at its end to tell whether the picture must go back to its parent.
 */
#include "game/screens/zoom/BiggerImageHandler.h"

#include <algorithm>

#include "engine/system/input/Input.h"

namespace Zelto {

using namespace Engine;

void BiggerImageHandler::Click() {
    if (isImageBigger) {
        Shrink();
    } else {
        StartBigger();
    }
}

void BiggerImageHandler::Shrink() {
    if (std::exchange(isImageBigger, false)) {
        animation.Stop();
        animation = StartRoutine(Animate(resting.Scale(), resting.WorldPosition()));
        OnStopBiggered.Raise();
    }
}

// Unlock does not give isAllowedToInteract back; EndGesture does, once no finger is down, so a
// press held across the unlocking cannot become a tap.
void BiggerImageHandler::Lock() {
    isLocked = true;
    isAllowedToInteract = false;
}

Vec2 BiggerImageHandler::GetMousePos() {
    return Input::PointerPosition();
}

float BiggerImageHandler::Remap(float x, float fromLow, float fromHigh, float toLow, float toHigh) {
    return Lerp(toLow, toHigh, (x - fromLow) / (fromHigh - fromLow));
}

void BiggerImageHandler::CheckForClick() {
    if (isLocked) {
        return;
    }
    if (const int fingers = CountFingersDown(); fingers == 0) {
        EndGesture();
    } else if (fingers == 1) {
        FollowFinger();
    } else {
        hasClickedWithMultipleFingers = true;
    }
}

void BiggerImageHandler::FollowFinger() {
    previousClickPos = GetMousePos();
    // Only the first frame of a press tests what lies under it. A press that begins elsewhere
    // stays refused until all fingers are up, even if it slides onto the picture.
    if (!startClickPos && isAllowedToInteract) {
        isAllowedToInteract = CanClickOnUI();
        startClickPos = previousClickPos;
    }
}

void BiggerImageHandler::EndGesture() {
    // The distance is compared squared: with the default of 80, a slide of (8, 4) gives 64 + 16 =
    // 80 and still taps, while (9, 0) gives 81 and does not.
    if (startClickPos && !IsAnyFingerCancelled() && CanClick() &&
        (previousClickPos - *startClickPos).SquaredLength() <= sqrThresholdDistanceAllowed && CanClickOnUI()) {
        Click();
    }
    isAllowedToInteract = !isLocked;
    startClickPos.reset();
    hasClickedWithMultipleFingers = false;
}

bool BiggerImageHandler::CanClickOnUI() const {
    const auto hit = ObjectUnderPointer(acceptedObjectsOverTargetToClickThrough);
    return hit && (hit == targetRectTransform || std::ranges::count(objectsToConsiderEqualToTarget, hit) > 0);
}

void BiggerImageHandler::StartBigger() {
    const Vec2 size = targetRectTransform->Transform().Size();
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    animation.Stop();
    // The layout was taken once in OnCreate and is not taken again here, so enlarging in the
    // middle of a shrink keeps the true resting place.
    resting.Lift(*targetRectTransform, *container);
    // With maxScale 1.5 and a container 900 wide, a picture 400 wide grows by 1.5, not 2.25, and
    // one 800 wide by 1.125.
    const float scale = std::min(maxScale, container->Transform().Size().x / size.x);
    const Vec2 middle = Transform().WorldPosition();
    const Vec2 offset = centerOffset * Vec2(middle.x / size.x, middle.y / size.y) * 2;
    isImageBigger = true;
    animation = StartRoutine(Animate({scale, scale}, middle + offset));
    OnBiggered.Raise();
}

Routine BiggerImageHandler::Animate(Vec2 scale, Vec2 worldPosition) {
    OnAnimStarted.Raise();
    const Timing timing{.duration = animTime, .curve = resetAnimCurve};
    co_await Glide(targetRectTransform, scale, worldPosition, timing);
    if (!isImageBigger) {
        ResetTarget();
    }
    OnAnimFinished.Raise();
}

} // namespace Zelto
