#pragma once

#include "engine/ui/effects/Transition.h"

namespace Zelto {

/// A panel that comes and goes by its transition, and tells whoever showed it when it leaves.
class QuizRewardPanel : public Engine::Component {
public:
    void Show(Engine::Action onHidden);
    void Hide();

    Engine::Event<> OnClosed;
    Engine::Ref<Engine::Transition> transition;

private:
    Engine::Action callback;
};

} // namespace Zelto
