#include "game/screens/question/QuestionInterstitialManagerDebug.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/screens/question/QuestionView.h"

namespace Zelto {

void QuestionInterstitialManagerDebug::OnEnable() {
    questionDisplayed =
        questionView->OnQuestionDisplayed.Subscribe(this, &QuestionInterstitialManagerDebug::HandleQuestionDisplayed);
}

void QuestionInterstitialManagerDebug::OnUpdate() {
    auto& pacing = GameManager::QuestionInterstitialManager();
    secLeftBeforeAdTMP->SetText(Engine::FormatNumber(std::max(0.0, pacing.GetSecondsLeftBeforeAd()), "0.0"));
    if (questionWithData) {
        nextAdTMP->SetText(Engine::Value(pacing.ShouldDisplayInterstitial(*questionWithData)).ToString());
    }
}

void QuestionInterstitialManagerDebug::HandleQuestionDisplayed(const QuestionWithDataPtr& question) {
    const auto& pacing = GameManager::QuestionInterstitialManager();
    questionWithData = question;
    questionCountLeftBeforeAdTMP->SetText(std::to_string(std::max(0, pacing.GetQuestionCountBeforeAd())));
    hasNoAdTMP->SetText(Engine::Value(!pacing.ShouldDisplayInterstitialBasedOnContext(*question)).ToString());
}

} // namespace Zelto
