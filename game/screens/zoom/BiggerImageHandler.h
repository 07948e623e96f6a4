#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/screens/zoom/ZoomGeometry.h"

namespace Zelto {

/// Enlarges a picture at a tap, onto the middle of its own object, and puts it back at the next.
class BiggerImageHandler : public Engine::Component {
public:
    [[nodiscard]] bool IsImageBigger() const { return isImageBigger; }
    void Click();
    /// Does nothing unless the picture is enlarged.
    void Shrink();

    void Lock();
    void Unlock() { isLocked = false; }
    [[nodiscard]] bool CanClick() const { return !hasClickedWithMultipleFingers && isAllowedToInteract; }

    [[nodiscard]] static Engine::Vec2 GetMousePos();
    [[nodiscard]] static float Remap(float x, float fromLow, float fromHigh, float toLow, float toHigh);

    Engine::Event<> OnBiggered;
    Engine::Event<> OnStopBiggered;
    Engine::Event<> OnAnimStarted;
    Engine::Event<> OnAnimFinished;

    /// Holds the picture while it is enlarged, and limits its width.
    Engine::Ref<Engine::SceneObject> container;
    Engine::Ref<Engine::SceneObject> targetRectTransform;
    float maxScale = 1.5F;
    Engine::Vec2 centerOffset;
    std::vector<Engine::Ref<Engine::SceneObject>> acceptedObjectsOverTargetToClickThrough;
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToConsiderEqualToTarget;
    /// How far a finger may slide and still tap.
    float sqrThresholdDistanceAllowed = 80;
    float animTime = 0.2F;
    Engine::Curve resetAnimCurve = Engine::Curves::EaseOut;

private:
    void OnCreate() override { resting = RestingLayout(*targetRectTransform); }
    void OnUpdate() override { CheckForClick(); }

    void CheckForClick();
    void FollowFinger();
    void EndGesture();
    [[nodiscard]] bool CanClickOnUI() const;
    void StartBigger();
    void ResetTarget() { resting.Restore(*targetRectTransform); }
    Engine::Routine Animate(Engine::Vec2 scale, Engine::Vec2 worldPosition);

    RestingLayout resting;
    Engine::RoutineHandle animation;
    std::optional<Engine::Vec2> startClickPos;
    Engine::Vec2 previousClickPos;
    bool isImageBigger = false;
    bool hasClickedWithMultipleFingers = false;
    bool isLocked = false;
    bool isAllowedToInteract = true;
};

} // namespace Zelto
