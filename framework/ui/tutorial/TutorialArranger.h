#pragma once

#include "framework/ui/tutorial/TutorialViewBase.h"

namespace Talvek::Tutorial {

/// Keeps a tutorial's view over the whole screen, with the bubble and the hand on the roomier side of the target.
class TutorialArranger : public Engine::Component {
public:
    Engine::Ref<TutorialViewBase> view;
    /// From the target's centre to the bubble, which leaves room for the hand.
    float handReach = 300;
    /// The least room between the target's edge and the bubble.
    float gap = 60;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void CoverScreen() const;
    void Turn(bool above) const;

    /// As the template built them, for a hand that points up from below the target.
    Engine::Vec2 handShownOffset;
    Engine::Vec2 handHiddenOffset;
};

} // namespace Talvek::Tutorial
