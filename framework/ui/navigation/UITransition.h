#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/animation/Curve.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"

namespace Talvek::Navigation {

/// The far end of a transition: where a view comes in from, or goes out to.
struct UITransitionSettings {
    std::string id;
    float duration = 0.2F;
    Engine::Vec2 moveAnchorMin{0, 0};
    Engine::Vec2 moveAnchorMax{1, 1};
    Engine::Curve moveCurve = Engine::Curves::EaseInOut;
    Engine::Vec2 scale{0, 0};
    Engine::Curve scaleCurve = Engine::Curves::EaseInOut;
    float fade = 1;
    Engine::Curve fadeCurve = Engine::Curves::EaseInOut;
    Engine::Color overlayColor = Engine::Colors::Clear;
    Engine::Curve overlayColorCurve = Engine::Curves::EaseInOut;
};

/// A transition that views share: `static const UITransitionData fade({.id = "fade", .scale = {1, 1}, .fade = 0});`.
class UITransitionData : public Engine::Tracked {
public:
    explicit UITransitionData(UITransitionSettings settings = {}) : settings(std::move(settings)) {}

    [[nodiscard]] const std::string& Id() const { return settings.id; }
    [[nodiscard]] float Duration() const { return settings.duration; }
    [[nodiscard]] Engine::Vec2 MoveAnchorMin() const { return settings.moveAnchorMin; }
    [[nodiscard]] Engine::Vec2 MoveAnchorMax() const { return settings.moveAnchorMax; }
    [[nodiscard]] const Engine::Curve& MoveCurve() const { return settings.moveCurve; }
    [[nodiscard]] Engine::Vec2 Scale() const { return settings.scale; }
    [[nodiscard]] const Engine::Curve& ScaleCurve() const { return settings.scaleCurve; }
    [[nodiscard]] float Fade() const { return settings.fade; }
    [[nodiscard]] const Engine::Curve& FadeCurve() const { return settings.fadeCurve; }
    [[nodiscard]] Engine::Color OverlayColor() const { return settings.overlayColor; }
    [[nodiscard]] const Engine::Curve& OverlayColorCurve() const { return settings.overlayColorCurve; }

private:
    UITransitionSettings settings;
};

/// Animates a view in and out, between the state that it was built in and the far end of a `UITransitionData`.
class UITransition : public Engine::Component {
public:
    /// Each cancels the other, whose callback then never comes.
    void TransitionIn(Engine::Action callback = {});
    void TransitionOut(Engine::Action callback = {});
    /// An empty handle keeps that side's data.
    void SetTransitionData(const Engine::Ref<const UITransitionData>& in,
                           const Engine::Ref<const UITransitionData>& out);
    /// Takes the present state as the resting one.
    void InitDefault();

    Engine::Event<> OnTransitionInStart;
    Engine::Event<> OnTransitionInComplete;
    Engine::Event<> OnTransitionOutStart;
    Engine::Event<> OnTransitionOutComplete;

    /// Each of these four is optional.
    Engine::Ref<Engine::Image> overlay;
    Engine::Ref<Engine::SceneObject> moveContent;
    Engine::Ref<Engine::SceneObject> scaleContent;
    Engine::Ref<Engine::CanvasGroup> fadeContent;

    Engine::Ref<const UITransitionData> transitionIn;
    Engine::Ref<const UITransitionData> transitionOut;

private:
    struct Pose {
        Engine::Vec2 anchorMin;
        Engine::Vec2 anchorMax;
        Engine::Vec2 scale;
        float fade = 1;
        Engine::Color overlayColor;
    };
    enum class Direction { In, Out };

    void OnCreate() override { InitDefault(); }
    Engine::Routine Play(Direction direction, Engine::Action callback);
    void Apply(const Pose& pose);

    Pose resting;
};

} // namespace Talvek::Navigation
