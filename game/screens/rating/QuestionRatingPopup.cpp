/*
 * Closes the popup with the row's rating once that row reports completion, and listens to it only
 * between entering and leaving.
 */
#include "game/screens/rating/QuestionRatingPopup.h"

#include "game/screens/rating/SmileyRatingComponent.h"

namespace Zelto {

void QuestionRatingPopup::Confirm() {
    // Stored before closing, so the result data is ready.
    rating = smileyRatingComponent->Rating();
    Close(yes);
}

void QuestionRatingPopup::OnEnter() {
    BasePopup::OnEnter();
    ratingCompleted = smileyRatingComponent->OnRatingCompleted.Subscribe(this, &QuestionRatingPopup::Confirm);
}

void QuestionRatingPopup::OnExit() {
    BasePopup::OnExit();
    ratingCompleted = {};
}

} // namespace Zelto
