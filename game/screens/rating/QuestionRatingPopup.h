#pragma once

#include "game/core/views/BasePopup.h"

namespace Zelto {

class SmileyRatingComponent;

/// Asks for a rating of a question that is being skipped. Its result data is that rating, an `int`; 0 is none.
class QuestionRatingPopup : public BasePopup {
public:
    /// Closes with `yes` and whichever smiley has been tapped so far.
    void Confirm();
    [[nodiscard]] std::any GetResultData() override { return rating; }

    Talvek::Navigation::PopupResultRef yes;
    Engine::Ref<SmileyRatingComponent> smileyRatingComponent;

private:
    void OnEnter() override;
    void OnExit() override;

    int rating = 0;
    Engine::Subscription ratingCompleted;
};

} // namespace Zelto
