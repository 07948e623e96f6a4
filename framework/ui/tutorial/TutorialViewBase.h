#pragma once

#include <string>

#include "engine/base/Value.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/effects/Transition.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/online/localization/LocalizeText.h"
#include "framework/ui/tutorial/TutorialBase.h"

namespace Talvek::Tutorial {

/// The overlay of a tutorial, with its text bubble and its pointing hand.
class TutorialViewBase : public Engine::Component {
public:
    void SetContent(const std::string& contentKey, const Engine::ValueList& parameters = {});
    [[nodiscard]] Engine::SceneObject& GetContent() const { return content->Object(); }
    /// The tutorial's target button, or else `handTarget`.
    [[nodiscard]] Engine::Ref<Engine::SceneObject> Target() const;

    void PlayShakeTransition() const { shakeTransition->PlayIn(); }
    /// The bubble is 200 units left of its place at 0, and in its place at 1.
    void ShakeAt(float progress);
    void StartHandAnimation() const;
    void EnableTapTopContinue() const;

    [[nodiscard]] static bool IsLandscape();
    /// Gives `object` the place, rotation and scale of `target`.
    static void LoadWorld(Engine::SceneObject& object, const Engine::SceneObject& target);

    /// Set by the tutorial that shows this view.
    Engine::Ref<TutorialBase> Tutorial;

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Button> overlay;
    /// Its object has a vertical layout group.
    Engine::Ref<Engine::Canvas> content;
    Engine::Ref<Localization::LocalizeText> contentLocalizeText;
    Engine::Ref<Engine::Transition> shakeTransition;

    /// The rest is optional.
    Engine::Ref<Engine::SceneObject> tapToContinue;
    Engine::Ref<Engine::MoveTransition> handMove;
    Engine::Ref<Engine::SceneObject> handTarget;
    /// Moves onto the target, and plays its transitions each time the hand gets there.
    Engine::Ref<Engine::SceneObject> highlightButtonTuto;
    bool shouldNotSetPositionOfHighlightButtonTuto = false;
    Engine::Ref<Engine::SceneObject> pickImagePortrait;
    Engine::Ref<Engine::SceneObject> pickImageLandscape;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { animations = {}; }
    void OnDestroy() override;

private:
    void PointAt(Engine::SceneObject& target);
    void FlashHighlight() const;

    Engine::Ref<Engine::VerticalLayoutGroup> contentVerticalLayout;
    float contentVerticalLPaddingLeft = 0;
    float contentVerticalLPaddingRight = 0;
    Engine::Subscriptions animations;
};

} // namespace Talvek::Tutorial
