#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/text/Label.h"
#include "game/screens/widgets/bars/LoadingBarDot.h"

namespace Zelto {

/// A bar that fills from the left, with a percentage and dots where the template gives it those.
class LoadingBar : public Engine::Component {
public:
    /// `delayed` lets the percentage wait for this frame's layout, on which it depends.
    void SetProgression(float progress, bool delayed = false);
    /// Glides up to `progress`, or jumps down to it.
    void SetTargetProgression(float progress);
    [[nodiscard]] float GetProgression() const { return progression; }
    /// Divides the bar into that many stretches.
    void SetDotCount(int count);

    Engine::Event<> OnProgress;

    /// The fill.
    Engine::Ref<Engine::SceneObject> rt;
    Engine::Ref<Engine::Label> progressionTMP;
    std::string progressionFormat = "{0}%";
    int minSizeInPixelToDisplayStringPercent = 250;
    /// Whole bars a second.
    float animationSpeed = 60;
    Engine::Ref<Engine::SceneObject> dotsParent;
    /// Carries a `LoadingBarDot`.
    Engine::Template dot;
    int dotsCount = 0;

private:
    void OnStart() override { BuildDots(); }
    void OnUpdate() override;

    void Fill(float progress, bool delayed);
    void ShowPercentage(bool delayed);
    Engine::Routine RefreshLabelAfterLayout();
    void RefreshLabel() const;
    void BuildDots();
    void RefreshDots() const;
    [[nodiscard]] float PlaceOfDot(int index) const;

    std::vector<Engine::Ref<LoadingBarDot>> dots;
    std::optional<float> targetProgress;
    float progression = 0;
    int lastProgressionDisplayed = -1;
};

} // namespace Zelto
