/*
 * Shows a quiz's title and price, and keeps the pay action so that each press can run it again.
 */
#include "game/screens/popups/BuyQuizPopup.h"

namespace Zelto {

void BuyQuizPopup::SetQuiz(const Quiz& quiz, Engine::Action payAction) {
    quizTitleTMP->SetText(Engine::Label::Escape(quiz.Title));
    costText->SetCost(quiz.Cost);
    onPayAction = std::move(payAction);
}

void BuyQuizPopup::ClickPay() const {
    if (onPayAction) {
        onPayAction();
    }
}

} // namespace Zelto
