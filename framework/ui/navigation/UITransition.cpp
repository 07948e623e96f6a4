/*
 * Moves a view between its resting pose and the far pose of a `UITransitionData`, blending each
 * value along its own curve. `InitDefault` reads the resting pose from the content, and `Play`
 * uses it as the end of the way in and the start of the way out. The content must therefore be at
 * rest when `InitDefault` runs, or later transitions aim at the wrong pose.
 */
#include "framework/ui/navigation/UITransition.h"

#include "engine/scene/Time.h"

namespace Talvek::Navigation {

using Engine::Lerp;

void UITransition::TransitionIn(Engine::Action callback) {
    OnTransitionInStart.Raise();
    // Stopping has to come before starting, or the new routine would be stopped too.
    StopAllRoutines();
    StartRoutine(Play(Direction::In, std::move(callback)));
}

void UITransition::TransitionOut(Engine::Action callback) {
    OnTransitionOutStart.Raise();
    StopAllRoutines();
    StartRoutine(Play(Direction::Out, std::move(callback)));
}

void UITransition::SetTransitionData(const Engine::Ref<const UITransitionData>& in,
                                     const Engine::Ref<const UITransitionData>& out) {
    if (in) {
        transitionIn = in;
    }
    if (out) {
        transitionOut = out;
    }
}

void UITransition::InitDefault() {
    if (moveContent) {
        resting.anchorMin = moveContent->Transform().AnchorMin();
        resting.anchorMax = moveContent->Transform().AnchorMax();
    }
    if (scaleContent) {
        resting.scale = scaleContent->Transform().LocalScale();
    }
    if (fadeContent) {
        resting.fade = fadeContent->Alpha();
    }
    if (overlay) {
        resting.overlayColor = overlay->Color();
    }
}

Engine::Routine UITransition::Play(Direction direction, Engine::Action callback) {
    const bool entering = direction == Direction::In;
    // A copy, so a `SetTransitionData` during playback leaves the running transition alone. The
    // handle for this direction must be set.
    const UITransitionData data = entering ? *transitionIn : *transitionOut;
    const Pose far{data.MoveAnchorMin(), data.MoveAnchorMax(), data.Scale(), data.Fade(), data.OverlayColor()};
    const Pose from = entering ? far : resting;
    const Pose to = entering ? resting : far;

    // With a duration of 0.2 and frames of 0.08 seconds, `time` is 0.4, 0.8 and then 1, clamped
    // from 1.2. A duration of zero skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < data.Duration();) {
        elapsed += Engine::Time::Delta();
        const float time = Engine::Clamp01(elapsed / data.Duration());
        Apply({.anchorMin = Lerp(from.anchorMin, to.anchorMin, data.MoveCurve()(time)),
               .anchorMax = Lerp(from.anchorMax, to.anchorMax, data.MoveCurve()(time)),
               .scale = Lerp(from.scale, to.scale, data.ScaleCurve()(time)),
               .fade = Lerp(from.fade, to.fade, data.FadeCurve()(time)),
               .overlayColor = Lerp(from.overlayColor, to.overlayColor, data.OverlayColorCurve()(time))});
        co_await Engine::NextFrame();
    }
    // Lands on the exact end pose, even if a curve does not end at 1 or the loop never ran.
    Apply(to);
    if (callback) {
        callback();
    }
    (entering ? OnTransitionInComplete : OnTransitionOutComplete).Raise();
}

void UITransition::Apply(const Pose& pose) {
    if (moveContent) {
        moveContent->Transform().SetAnchors(pose.anchorMin, pose.anchorMax);
    }
    if (scaleContent) {
        scaleContent->Transform().SetLocalScale(pose.scale);
    }
    if (fadeContent) {
        fadeContent->SetAlpha(pose.fade);
    }
    if (overlay) {
        overlay->SetColor(pose.overlayColor);
    }
}

} // namespace Talvek::Navigation
