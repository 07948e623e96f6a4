/*
 * Opens an overlay with a copy of the source picture and lets two fingers pan and scale that copy.
 * CheckMovement compares this frame's fingers with the last frame's, so the first frame of a pinch
 * only records them. Recentre undoes the pivot, position and scale that a pinch leaves behind,
 * both on opening and on closing.
 */
#include "game/screens/zoom/QQuestionZoom.h"

#include <algorithm>
#include <cmath>

namespace Zelto {

using namespace Engine;

void QQuestionZoom::ZoomQuestionImage() {
    container->SetActive(true);
    Recentre();
    imageTarget->SetSprite(imageSource->Sprite());
}

void QQuestionZoom::StopZoom() {
    Recentre();
    container->SetActive(false);
}

void QQuestionZoom::OnEnable() {
    RectTransform& copy = imageTarget->Transform();
    // Read before the anchors change and set again after, as the size may depend on the anchors.
    const Vec2 size = copy.Size();
    copy.SetAnchors(Anchor::Center, Anchor::Center);
    copy.SetSize(size);
    defaultTargetPos = copy.LocalPosition();
}

void QQuestionZoom::CheckMovement() {
    const auto fingers = IsOpen() ? Pinch::Current() : std::nullopt;
    if (fingers && previousFingers) {
        // The pan comes first, so that Zoom then pivots on the spot the fingers' middle has
        // carried along.
        Move(GetIntputPos(*fingers) - GetIntputPos(*previousFingers));
        Zoom(*previousFingers, *fingers);
    }
    // Stored even when empty, so that a new pinch does not jump from where the last one ended.
    previousFingers = fingers;
}

void QQuestionZoom::Zoom(const Pinch& before, const Pinch& now) const {
    if (before.SquaredSpan() == 0 || now.SquaredSpan() == 0) {
        return;
    }
    RectTransform& copy = imageTarget->Transform();
    PivotOn(copy, GetIntputPos(now));
    const float spread = std::sqrt(now.SquaredSpan() / before.SquaredSpan());
    // The lower bound of 1 keeps the copy from shrinking below its resting size.
    const float scale = std::clamp(copy.LocalScale().x * spread * zoomStrengh, 1.F, maxScale);
    copy.SetLocalScale({scale, scale});
}

void QQuestionZoom::Move(Vec2 offset) const {
    imageTarget->Transform().SetLocalPosition(imageTarget->Transform().LocalPosition() + offset);
}

void QQuestionZoom::Recentre() const {
    RectTransform& copy = imageTarget->Transform();
    copy.SetPivot(Anchor::Center);
    copy.SetLocalPosition(defaultTargetPos);
    copy.SetLocalScale({1, 1});
}

} // namespace Zelto
