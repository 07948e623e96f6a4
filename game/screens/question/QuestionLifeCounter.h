#pragma once

#include "engine/ui/effects/Transition.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "game/core/questions/QuestionWithData.h"

namespace Zelto {

class QuestionView;

/// Shows the lives of the open question, counts down to the next one, and refills it when it is due.
class QuestionLifeCounter : public Engine::Component {
public:
    void Click() const;
    /// True as well before the first question.
    [[nodiscard]] bool IsFullLife() const;

    /// A tap while no life is left.
    Engine::Event<> OnRefillLifeClicked;

    Engine::Ref<QuestionView> questionView;
    Engine::Ref<Engine::Label> lifeCounterTMP;
    Engine::Ref<Engine::Label> nextRefillTMP;
    Engine::Ref<Engine::SceneObject> refillContainer;
    Engine::Ref<Engine::Image> lifeImage;
    Engine::Ref<Engine::Transition> earnLifeTransition;
    Engine::Ref<Engine::Transition> loseLifeTransition;
    Engine::Ref<Engine::Label> loseLifeText;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void FollowQuestion(const QuestionWithDataPtr& question);
    void HandleLifeChanged(int previous, int now) const;
    void RefreshLives() const;
    void RefreshCountdown() const;

    QuestionPersistentDataPtr questionPersistentData;
    Engine::Subscription lifeChanged;
};

} // namespace Zelto
