#pragma once

#include "engine/ui/graphics/Canvas.h"

namespace Zelto {

class QuestionView;

/// Offers to skip an open question for as long as its quiz has another. Hidden, it keeps its place.
class QuestionSkipButton : public Engine::Component {
public:
    void Click() const;
    void Show() { SetActivated(true); }
    void Hide() { SetActivated(false); }

    Engine::Event<> OnShow;
    Engine::Event<> OnHide;

    Engine::Ref<QuestionView> questionView;
    Engine::Ref<Engine::CanvasGroup> canvasGroupToHide;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { subscriptions = {}; }

    void FollowQuestion();
    void SetActivated(bool value);

    bool isActivated = true;
    Engine::Subscriptions subscriptions;
};

} // namespace Zelto
