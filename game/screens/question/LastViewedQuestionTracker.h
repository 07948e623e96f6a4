#pragma once

#include "engine/scene/Component.h"
#include "game/core/questions/QuestionWithData.h"

namespace Zelto {

class QuestionView;

/// Notes each question that the screen displays, for the reminders.
class LastViewedQuestionTracker : public Engine::Component {
public:
    Engine::Ref<QuestionView> questionView;

private:
    void OnEnable() override;
    void OnDisable() override { questionDisplayed = {}; }
    void OnApplicationFocus(bool hasFocus) override;
    static void HandleQuestionDisplayed(const QuestionWithDataPtr& question);

    Engine::Subscription questionDisplayed;
};

} // namespace Zelto
