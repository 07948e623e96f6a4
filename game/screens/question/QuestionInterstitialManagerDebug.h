#pragma once

#include "engine/base/Lifetime.h"
#include "engine/ui/text/Label.h"
#include "game/core/questions/QuestionWithData.h"

namespace Zelto {

class QuestionView;

/// Shows a developer how far away the next interstitial is.
class QuestionInterstitialManagerDebug : public Engine::Component {
public:
    /// Showing it saves the pacing's seconds on every frame.
    static inline bool ShouldBeDisplayed = false;
    static inline const Engine::Lifetime::Enrolment fresh{[] { ShouldBeDisplayed = false; }};

    Engine::Ref<QuestionView> questionView;
    Engine::Ref<Engine::Label> secLeftBeforeAdTMP;
    Engine::Ref<Engine::Label> questionCountLeftBeforeAdTMP;
    Engine::Ref<Engine::Label> nextAdTMP;
    Engine::Ref<Engine::Label> hasNoAdTMP;

private:
    void OnEnable() override;
    void OnStart() override { Object().SetActive(ShouldBeDisplayed); }
    void OnUpdate() override;
    void OnDisable() override { questionDisplayed = {}; }
    void HandleQuestionDisplayed(const QuestionWithDataPtr& question);

    QuestionWithDataPtr questionWithData;
    Engine::Subscription questionDisplayed;
};

} // namespace Zelto
