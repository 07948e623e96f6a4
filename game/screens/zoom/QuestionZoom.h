#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/screens/zoom/ZoomGeometry.h"

namespace Zelto {

/// Lets two fingers zoom and pan a picture, which glides back when they leave.
class QuestionZoom : public Engine::Component {
public:
    [[nodiscard]] bool IsZooming() const { return isZooming; }
    void StartZooming();
    void StopZoom();

    void Lock();
    void Unlock() { isLocked = false; }

    Engine::Event<> OnStartZooming;
    Engine::Event<> OnStopZooming;
    Engine::Event<> OnAnimStarted;
    Engine::Event<> OnAnimFinished;

    /// Holds the picture while it is zoomed.
    Engine::Ref<Engine::SceneObject> container;
    Engine::Ref<Engine::SceneObject> targetRectTransform;
    float zoomStrengh = 1;
    float minScale = 0.8F;
    float maxScale = 2;
    std::vector<Engine::Ref<Engine::SceneObject>> acceptedObjectsOverTargetZoomingThrough;
    float resetAnimTime = 0.3F;
    Engine::Curve resetAnimCurve = Engine::Curves::EaseOut;

private:
    void OnUpdate() override;

    void Zoom(const Pinch& before, const Pinch& now) const;
    void Move(const Pinch& before, const Pinch& now) const;
    void ResetTarget() { resting.Restore(*targetRectTransform); }
    Engine::Routine GlideBack();

    RestingLayout resting;
    Engine::RoutineHandle resetAnimation;
    /// Nothing unless two fingers are on the picture.
    std::optional<Pinch> previousFingers;
    bool isZooming = false;
    bool isLocked = false;
};

} // namespace Zelto
