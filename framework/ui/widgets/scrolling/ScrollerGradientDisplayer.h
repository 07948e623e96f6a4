#pragma once

#include <vector>

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/effects/Transition.h"

namespace Zelto {

/// Something that marks the top of a list once it has been scrolled.
class AbstractScrollerGradientDisplayer : public Engine::Component {
public:
    [[nodiscard]] bool IsDisplayed() const { return isDisplayed; }

    Engine::Event<> OnGradientDisplayed;
    Engine::Event<> OnGradientHidden;

protected:
    AbstractScrollerGradientDisplayer() = default;

    /// Plays the transitions and raises the event when that is a change.
    void SetDisplayed(bool displayed, const std::vector<Engine::Ref<Engine::Transition>>& transitions);

private:
    bool isDisplayed = false;
};

/// Shows a gradient while a scroll view is away from its top.
class ScrollerGradientDisplayer : public AbstractScrollerGradientDisplayer {
public:
    Engine::Ref<Engine::ScrollView> scrollRect;
    std::vector<Engine::Ref<Engine::Transition>> gradientTransitions;

private:
    void OnEnable() override;
    void OnDisable() override { scrolled = {}; }
    void Refresh();

    Engine::Subscription scrolled;
};

} // namespace Zelto
