/*
 * Stretches the fill's right anchor to the progress and updates the percentage and dots to match.
 * Direct sets and the glide in OnUpdate both end in Fill, which raises OnProgress last, so
 * listeners find the fill already moved. A target exists only while a glide is under way, and
 * SetProgression drops it, so a direct set cancels the glide.
 */
#include "game/screens/widgets/bars/LoadingBar.h"

#include <cmath>

#include "engine/base/Format.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Time.h"

namespace Zelto {

using namespace Engine;

void LoadingBar::SetProgression(float progress, bool delayed) {
    targetProgress.reset();
    Fill(progress, delayed);
}

void LoadingBar::SetTargetProgression(float progress) {
    if (progress > progression) {
        targetProgress = progress;
    } else {
        SetProgression(progress);
    }
}

void LoadingBar::SetDotCount(int count) {
    // Both ends count: 4 stretches take 5 dots, at 0, 0.25, 0.5, 0.75 and 1.
    dotsCount = count + 1;
    BuildDots();
}

void LoadingBar::OnUpdate() {
    if (!targetProgress) {
        return;
    }
    const float next = progression + animationSpeed * Time::Delta();
    if (next < *targetProgress) {
        Fill(next, false);
    } else {
        // The last step lands on the target itself rather than beyond it, and clears it to end the
        // glide.
        SetProgression(*targetProgress);
    }
}

void LoadingBar::Fill(float progress, bool delayed) {
    progression = progress;
    // Zero keeps the fill active; only a negative progress switches it off.
    rt->SetActive(progress >= 0);
    RectTransform& fill = rt->Transform();
    fill.SetAnchors(fill.AnchorMin(), {progress, fill.AnchorMax().y});
    if (progressionTMP) {
        ShowPercentage(delayed);
    }
    RefreshDots();
    OnProgress.Raise();
}

void LoadingBar::ShowPercentage(bool delayed) {
    const int percent = Saturate<int>(std::lrint(progression * 100));
    // Progress of 0.5 and 0.504 both give 50, and the second leaves the label alone. The initial
    // -1 lets a first 0 through.
    if (std::exchange(lastProgressionDisplayed, percent) == percent) {
        return;
    }
    if (delayed && Object().IsActiveInHierarchy()) {
        // Emptied so that the old percentage does not stand beside the new fill until the frame
        // ends.
        progressionTMP->SetText({});
        StartRoutine(RefreshLabelAfterLayout());
    } else {
        RefreshLabel();
    }
}

Routine LoadingBar::RefreshLabelAfterLayout() {
    co_await EndOfFrame();
    RefreshLabel();
}

void LoadingBar::RefreshLabel() const {
    const bool hasRoom = rt->Transform().Size().x >= static_cast<float>(minSizeInPixelToDisplayStringPercent);
    progressionTMP->SetText(hasRoom ? Format(progressionFormat, {lastProgressionDisplayed}) : "");
}

void LoadingBar::BuildDots() {
    // Dots are placed by index alone, so an unchanged count needs no rebuilding.
    if (!dotsParent || std::ssize(dots) == dotsCount) {
        return;
    }
    for (SceneObject* child : dotsParent->Children()) {
        child->Destroy();
    }
    dots.clear();
    for (int index = 0; index < dotsCount; ++index) {
        SceneObject& object = dotsParent->AddChild("Dot", dot);
        const Vec2 anchor(PlaceOfDot(index), 0.5F);
        object.Transform().SetAnchors(anchor, anchor);
        object.Transform().SetAnchoredPosition({});
        dots.emplace_back(object.Require<LoadingBarDot>());
    }
    RefreshDots();
}

void LoadingBar::RefreshDots() const {
    for (int index = 0; const Ref<LoadingBarDot>& each : dots) {
        // At 0.5 with five dots, the first three count as reached, since a dot exactly at the
        // progress is included.
        each->SetColor(progression >= PlaceOfDot(index++));
    }
    if (!dots.empty()) {
        // Follows the loop, as setting a colour may bring back an alpha of its own.
        dots.front()->Hide();
    }
}

float LoadingBar::PlaceOfDot(int index) const {
    // The lower bound of 1 keeps a single dot from dividing by zero; it lands at 0.
    return static_cast<float>(index) / static_cast<float>(std::max(dotsCount - 1, 1));
}

} // namespace Zelto
