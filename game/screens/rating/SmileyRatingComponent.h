#pragma once

#include <string>

#include "engine/ui/text/Label.h"
#include "framework/online/localization/LocalizeText.h"

namespace Zelto {

class SmileyComponent;
class SmileyHighlighter;

/// A row of smileys that takes one rating each time it is enabled, and thanks the player for it.
class SmileyRatingComponent : public Engine::Component {
public:
    /// From 1 up; 0 until a smiley is tapped.
    [[nodiscard]] int Rating() const { return rating; }
    void Init();

    /// Comes a moment after the tap, so that the thanks can be read.
    Engine::Event<int> OnRatingCompleted;

    /// Picks this row's remote settings.
    std::string placement;
    Engine::Ref<Talvek::Localization::LocalizeText> instructionLocalizeText;
    Engine::Ref<Talvek::Localization::LocalizeText> thanksLocalizeText;
    Engine::Ref<SmileyHighlighter> smileyHighlighter;
    /// The button that goes on without a rating, and its caption, which has one parameter.
    Engine::Ref<Engine::SceneObject> continueButton;
    Engine::Ref<Engine::Label> continueTMP;
    Engine::Ref<Talvek::Localization::LocalizeText> continueLocalizeText;

private:
    void OnEnable() override;
    void OnDisable() override { smileyClicked = {}; }

    void HandleSmileyClicked(const SmileyComponent& smiley);
    [[nodiscard]] Engine::Label& InstructionLabel() const;
    Engine::Routine RevealContinueLabel();
    Engine::Routine CountDown(float seconds);
    Engine::Routine Thank();
    Engine::Routine CompleteRating();

    int rating = 0;
    Engine::Subscription smileyClicked;
};

} // namespace Zelto
