#pragma once

#include <vector>

#include "engine/ui/graphics/Canvas.h"

namespace Zelto {

class QuestionView;

/// Takes parts of the screen out of the player's reach from a right answer until the next open question.
class QuestionInputGate : public Engine::Component {
public:
    Engine::Ref<QuestionView> questionView;
    std::vector<Engine::Ref<Engine::CanvasGroup>> groupsToFreeze;
    std::vector<Engine::Ref<Engine::CanvasGroup>> groupsToHide;

private:
    void OnCreate() override;
    void Refresh() const;
};

} // namespace Zelto
