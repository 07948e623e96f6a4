/*
 * Zooms and pans a picture in place while two fingers are on it, then glides it home. The first
 * frame of a pinch captures the resting layout and lifts the picture into the container; later
 * frames apply the change since the previous fingers. When fewer than two fingers remain, StopZoom
 * starts GlideBack, which returns the picture to its parent at the end. The layout must therefore
 * be captured only while the picture is at rest.
 */
#include "game/screens/zoom/QuestionZoom.h"

#include <algorithm>
#include <cmath>

namespace Zelto {

using namespace Engine;

namespace {

constexpr float LeastSquaredMove = 1e-10F;
constexpr float LeastSquaredSpan = 0.001F;

/// What two moves along one axis have in common.
float SharedMove(float first, float second) {
    // Opposite moves, or one of zero, share nothing; otherwise the smaller counts: 5 and 3 give 3,
    // -5 and -3 give -3, 5 and -3 give 0.
    if (first * second <= 0) {
        return 0;
    }
    return std::abs(first) < std::abs(second) ? first : second;
}

} // namespace

void QuestionZoom::StartZooming() {
    if (isZooming) {
        return;
    }
    // A glide still under way is cut short and the picture put back at once. Otherwise the capture
    // below would record the container as its parent and a half-way position as its rest.
    if (resetAnimation.IsRunning()) {
        resetAnimation.Stop();
        ResetTarget();
    }
    resting = RestingLayout(*targetRectTransform);
    isZooming = true;
    resting.Lift(*targetRectTransform, *container);
    OnStartZooming.Raise();
    OnAnimStarted.Raise();
}

void QuestionZoom::StopZoom() {
    // OnUpdate calls this in every unlocked frame without a pinch; the exchange lets only the
    // first call after a zoom start the glide and raise the event.
    if (std::exchange(isZooming, false)) {
        resetAnimation = StartRoutine(GlideBack());
        OnStopZooming.Raise();
    }
}

void QuestionZoom::Lock() {
    isLocked = true;
    StopAllRoutines();
}

void QuestionZoom::OnUpdate() {
    if (isLocked) {
        return;
    }
    const auto fingers = Pinch::Current();
    if (!fingers) {
        StopZoom();
        previousFingers.reset();
        return;
    }
    const RectTransform& picture = targetRectTransform->Transform();
    // Both fingers must be inside the picture to begin. Once zooming they may leave it, as long as
    // the pointer still hits the picture.
    if (ObjectUnderPointer(acceptedObjectsOverTargetZoomingThrough) != targetRectTransform ||
        !(isZooming || (picture.Contains(fingers->one) && picture.Contains(fingers->two)))) {
        return;
    }
    StartZooming();
    if (previousFingers) {
        Zoom(*previousFingers, *fingers);
        Move(*previousFingers, *fingers);
    }
    previousFingers = fingers;
}

void QuestionZoom::Zoom(const Pinch& before, const Pinch& now) const {
    const float firstMove = (now.one - before.one).SquaredLength();
    const float secondMove = (now.two - before.two).SquaredLength();
    // Two still fingers would make the weights below add up to zero, and a division by it would
    // spoil the pivot.
    if (std::max(firstMove, secondMove) < LeastSquaredMove ||
        std::max(before.SquaredSpan(), now.SquaredSpan()) <= LeastSquaredSpan) {
        return;
    }
    // The finger that moved less weighs more, so that a still one keeps its spot of the picture.
    RectTransform& picture = targetRectTransform->Transform();
    // The weights are squared moves: if the first finger moves 3 and the second 1, the pivot is
    // (one * 1 + two * 9) / 10, close to the second.
    PivotOn(picture, (now.one * secondMove + now.two * firstMove) / (firstMove + secondMove));

    // The root turns squared spans into a ratio of lengths: from 100 to 200 apart is 40000 / 10000
    // = 4, so 2. The floor on the divisor keeps fingers that began at one spot from dividing by
    // zero.
    const float spread = std::sqrt(now.SquaredSpan() / std::max(before.SquaredSpan(), LeastSquaredSpan));
    const float scale = std::clamp(picture.LocalScale().x * spread * zoomStrengh, minScale, maxScale);
    picture.SetLocalScale({scale, scale});
}

// Pans by what both fingers have in common on each axis, so spreading them in opposite directions
// scales without dragging.
void QuestionZoom::Move(const Pinch& before, const Pinch& now) const {
    const Vec2 first = now.one - before.one;
    const Vec2 second = now.two - before.two;
    RectTransform& picture = targetRectTransform->Transform();
    picture.SetWorldPosition(picture.WorldPosition() +
                             Vec2(SharedMove(first.x, second.x), SharedMove(first.y, second.y)));
}

Routine QuestionZoom::GlideBack() {
    const Timing timing{.duration = resetAnimTime, .curve = resetAnimCurve};
    co_await Glide(targetRectTransform, resting.Scale(), resting.WorldPosition(), timing);
    ResetTarget();
    OnAnimFinished.Raise();
}

} // namespace Zelto
