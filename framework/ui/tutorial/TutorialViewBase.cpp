/*
 * Drives what the player sees of a tutorial: the overlay, the text bubble and the animated hand.
 * `OnCreate` records the bubble's padding and hides the optional parts, and `OnStart` connects the
 * overlay to `CloseTutorial` and aims the hand. `Tutorial` must be set before `OnStart`, which
 * takes its sorting orders and delay from it. Each finished hand movement raises `OnHandClicked`
 * and, if there is a highlight, flashes it.
 */
#include "framework/ui/tutorial/TutorialViewBase.h"

#include <cmath>

#include "engine/system/device/Screen.h"

namespace Talvek::Tutorial {
namespace {

using Engine::Ref;
using Engine::SceneObject;

constexpr float HandDelay = 0.15F;
constexpr float ShakeDistance = 200;

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SortAt(Engine::Canvas& canvas, int order) {
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
}

} // namespace

void TutorialViewBase::SetContent(const std::string& contentKey, const Engine::ValueList& parameters) {
    contentLocalizeText->SetKey(contentKey);
    // Parameters are numbered from 0 in list order, so that order must match the placeholders of
    // the text.
    for (int index = 0; const Engine::Value& parameter : parameters) {
        contentLocalizeText->SetParameter(index++, parameter);
    }
}

// The tutorial's button wins over `handTarget`, which serves tutorials that have no button to
// press.
Ref<SceneObject> TutorialViewBase::Target() const {
    return Tutorial && Tutorial->TargetButton ? Tutorial->TargetButton->Object() : handTarget;
}

// Slides the bubble sideways at constant width, since what one side loses the other gains. With
// paddings of 40, progress 0 gives -160 and 240, 0.5 gives -60 and 140, and 1 gives back 40 and
// 40.
void TutorialViewBase::ShakeAt(float progress) {
    const float shift = ShakeDistance * progress - ShakeDistance;
    Engine::Insets padding = contentVerticalLayout->Padding();
    padding.left = std::trunc(contentVerticalLPaddingLeft + shift);
    padding.right = std::trunc(contentVerticalLPaddingRight - shift);
    contentVerticalLayout->SetPadding(padding);
    Engine::Layout::Rebuild(GetContent());
}

void TutorialViewBase::StartHandAnimation() const {
    // Prepared before it is activated, so the hand does not appear for a moment in its old place.
    handMove->PrepareIn();
    handMove->Object().SetActive(true);
}

void TutorialViewBase::EnableTapTopContinue() const {
    SetActive(tapToContinue, true);
}

bool TutorialViewBase::IsLandscape() {
    return Engine::Screen::IsLandscape();
}

void TutorialViewBase::LoadWorld(SceneObject& object, const SceneObject& target) {
    Engine::RectTransform& moved = object.Transform();
    moved.SetWorldPosition(target.Transform().WorldPosition());
    // Turns the local rotation by the difference between the world ones. A local 10 that is 40 in
    // the world, with a target at 90, becomes 10 + 90 - 40 = 60.
    moved.SetRotation(moved.Rotation() + target.Transform().WorldRotation() - moved.WorldRotation());
    moved.SetLocalScale(target.Transform().LocalScale());
}

void TutorialViewBase::OnCreate() {
    contentVerticalLayout = GetContent().Require<Engine::VerticalLayoutGroup>();
    // `ShakeAt` offsets these stored values and not the current padding, so the shifts do not add
    // up over the updates.
    contentVerticalLPaddingLeft = contentVerticalLayout->Padding().left;
    contentVerticalLPaddingRight = contentVerticalLayout->Padding().right;
    if (handMove) {
        handMove->Object().SetActive(false);
    }
    SetActive(highlightButtonTuto, false);
    SetActive(tapToContinue, false);
}

void TutorialViewBase::OnEnable() {
    // The last update of a phase reports its end, so the completion needs no listener of its own.
    animations += shakeTransition->in.OnUpdate.Subscribe(this, &TutorialViewBase::ShakeAt);
    if (handMove) {
        animations += handMove->out.OnComplete.Subscribe(this, [this] { Tutorial->DispatchOnHandClicked(); });
    }
}

void TutorialViewBase::OnStart() {
    if (pickImagePortrait && pickImageLandscape) {
        pickImagePortrait->SetActive(!IsLandscape());
        pickImageLandscape->SetActive(IsLandscape());
    }
    overlay->OnClick.Connect(*Tutorial, &TutorialBase::CloseTutorial);
    SortAt(*canvas, Tutorial->UiTutorialViewLayer());
    SortAt(*content, Tutorial->UiTutorialContentLayer());

    if (const auto target = Target(); target && handMove) {
        PointAt(*target);
    }
    // The hint appears when the overlay begins to accept taps. A negative delay shows none, as
    // `CloseTutorial` then refuses every tap.
    if (const float delay = Tutorial->EnableCloseDelay(); delay == 0) {
        EnableTapTopContinue();
    } else if (delay > 0) {
        Invoke(delay, [this] { EnableTapTopContinue(); });
    }
}

void TutorialViewBase::OnDestroy() {
    // It has moved to the target, and would stay there.
    if (highlightButtonTuto) {
        highlightButtonTuto->Destroy();
    }
}

void TutorialViewBase::PointAt(SceneObject& target) {
    handMove->endTarget = target;
    // The hand takes no touches, so it cannot block the button that it points at.
    TutorialBase::AddHighlighter(handMove->Object(), false, Tutorial->UiTutorialHandLayer());
    if (!handMove->IsRunning()) {
        Invoke(HandDelay, [this] { StartHandAnimation(); });
    }
    if (highlightButtonTuto) {
        // The new parent comes first, because `LoadWorld` works out the local rotation from the
        // world rotation under that parent.
        highlightButtonTuto->SetParent(target);
        if (!shouldNotSetPositionOfHighlightButtonTuto) {
            LoadWorld(*highlightButtonTuto, target);
        }
        handMove->out.OnComplete.Connect(*this, &TutorialViewBase::FlashHighlight);
    }
}

void TutorialViewBase::FlashHighlight() const {
    // The highlight now lives under the target and can be destroyed along with it, so it is
    // checked on each pass of the hand.
    if (highlightButtonTuto) {
        highlightButtonTuto->SetActive(true);
        for (Engine::Transition* transition : highlightButtonTuto->GetAll<Engine::Transition>()) {
            transition->PlayIn();
        }
    }
}

} // namespace Talvek::Tutorial
