/*
 * Writes a quiz's two lines and colours them by its lock. The colours for the unlocked state are
 * those that the template gave the labels and the image.
 */
#include "game/screens/home/list/TitleQuizRecapView.h"

#include "framework/online/localization/LocalizationExtension.h"

namespace Zelto {

void TitleQuizRecapView::SetQuiz(const Quiz& quiz, bool isLocked) const {
    SetTexts(quiz);
    quizTitleTMP->SetColor(isLocked ? lockedColor : defaultTitleColor);
    // A locked quiz that goes by its level keeps the default subtitle colour; only its title
    // changes.
    quizSubtitleTMP->SetColor(isLocked && quiz.GoesByTitle() ? lockedBonusSubtitleColor : defaultSubtitleColor);
    subtitleBackgroundImage->SetColor(isLocked && quiz.IsBonus ? lockedColor : defaultSubtitleBackgroundColor);
}

void TitleQuizRecapView::OnCreate() {
    // Read once, before SetQuiz recolours anything. Read later, a reused cell could take a locked
    // colour for its default.
    defaultTitleColor = quizTitleTMP->Color();
    defaultSubtitleColor = quizSubtitleTMP->Color();
    defaultSubtitleBackgroundColor = subtitleBackgroundImage->Color();
}

void TitleQuizRecapView::SetTexts(const Quiz& quiz) const {
    using Talvek::Localization::Localize;
    if (quiz.GoesByTitle()) {
        quizTitleTMP->SetText(
            Localize(quiz.IsBonus ? "homeScreen.quizrecapview.bonus.title" : "homeScreen.quizrecapview.payable.title"));
        // The title is content, so it is escaped to keep its characters from being read as label
        // markup.
        quizSubtitleTMP->SetText(Engine::Label::Escape(quiz.Title));
    } else {
        const auto [completed, count, fraction] = quiz.GetProgression();
        quizTitleTMP->SetText(Localize("homeScreen.quizrecapview.level", quiz.Level));
        quizSubtitleTMP->SetText(Localize("homeScreen.quizrecapview.progression", completed, count, fraction));
    }
}

} // namespace Zelto
