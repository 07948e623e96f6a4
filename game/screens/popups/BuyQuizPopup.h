#pragma once

#include "game/core/questions/Quiz.h"
#include "game/core/views/ClassicPopup.h"
#include "game/screens/widgets/costs/CostText.h"

namespace Zelto {

/// Offers a payable quiz at its price.
class BuyQuizPopup : public ClassicPopup {
public:
    /// `payAction` makes the purchase, and closes the popup if it sees fit.
    void SetQuiz(const Quiz& quiz, Engine::Action payAction);
    void ClickPay() const;

    Engine::Ref<Engine::Label> quizTitleTMP;
    Engine::Ref<CostText> costText;

private:
    Engine::Action onPayAction;
};

} // namespace Zelto
