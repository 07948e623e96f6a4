/*
 * Builds four popups: two for rewards that share one layout, one for an unlocked quiz and one for
 * rating a question. The first three start from PrizeFrame, while the rating uses the kit's
 * ordinary frame. Each builder adds its popup component before anything else, because the frame
 * and the buttons connect to it. Where a popup has alternative sets of buttons, all are built and
 * the component gets references to choose between them.
 */
#include "game/scenes/reward/RewardPopups.h"

#include "game/scenes/Catalogue.h"
#include "game/scenes/kit/Frames.h"
#include "game/scenes/reward/Celebration.h"
#include "game/scenes/reward/Rating.h"
#include "game/screens/rating/QuestionRatingPopup.h"
#include "game/screens/reward/QuizUnlockedPopup.h"
#include "game/screens/reward/RewardPopup.h"

namespace Zelto {

using namespace Engine;

namespace {

/// A sheet with a prize at its top and confetti over it. It is silent, since each of these popups has its own fanfare.
Kit::PopupParts PrizeFrame(SceneObject& root, BasePopup& popup, std::string_view icon) {
    const Kit::PopupParts parts = Kit::PopupShell(root, popup, {.closeButton = false});
    // There is no close button, so a tap beside the sheet serves as the way back.
    parts.overlay.OnClick.Connect(popup, &BasePopup::GoBack);
    Celebration::Prize(parts.sheet, icon, 250);
    // Added to the sheet's parent, so the sheet's layout does not treat the confetti as one more
    // row and it is drawn over the sheet.
    Celebration::Confetti(*parts.sheet.Parent(), 90).Transform().SetAnchoredPosition({0, 280});
    return parts;
}

SceneObject& Choices(SceneObject& sheet, std::string name) {
    return Kit::Flexible(Kit::Column(sheet, std::move(name), {.spacing = Theme::Gap, .padding = {.top = 16}}), 1);
}

struct RewardLook {
    std::string_view icon;
    std::string title;
    std::string text;
};

// The title and text in `look` are localization keys, not finished texts. Both panels are created,
// each with a button of its own to go on, and the popup is expected to show just one.
void BuildRewardPopup(SceneObject& root, RewardPopup& popup, const RewardLook& look) {
    const Kit::PopupParts parts = PrizeFrame(root, popup, look.icon);
    Kit::Title(parts.sheet, look.title);
    Kit::Body(parts.sheet, look.text);
    const Celebration::AmountParts amount = Celebration::Amount(parts.sheet, 104);
    Celebration::Pop(amount.row, 0.25F);
    popup.RewardAmountTMP = amount.label;

    popup.defaultPanel = Choices(parts.sheet, "Without offer");
    Button& collect = Kit::Closes(Celebration::ContinueButton(*popup.defaultPanel), popup);

    popup.multiplyPanel = Choices(parts.sheet, "Offer");
    const Celebration::MultiplyParts multiply = Celebration::MultiplyButton(*popup.multiplyPanel);
    multiply.button.OnClick.Connect(popup, &RewardPopup::MultiplyAndCollectReward);
    popup.adFactorLocalizeText = multiply.caption;
    Button& decline = Kit::Closes(Celebration::ContinueButton(*popup.multiplyPanel), popup);

    // The overlay is in the list too, since it also leaves the popup. An added button that
    // collects or closes belongs here as well.
    popup.buttons = {collect, multiply.button, decline, parts.overlay};
}

} // namespace

void BuildQuizStepRewardPopup(SceneObject& root) {
    BuildRewardPopup(root, root.Add<QuizStepRewardPopup>(),
                     {.icon = "wrapped-gift", .title = "quizStepPopup.title", .text = "quizStepPopup.text"});
}

void BuildQuizCompletedPopup(SceneObject& root) {
    BuildRewardPopup(root, root.Add<QuizCompletedPopup>(),
                     {.icon = "trophy", .title = "quizCompletedPopup.title", .text = "quizCompletedPopup.text"});
}

void BuildQuizUnlockedPopup(SceneObject& root) {
    auto& popup = root.Add<QuizUnlockedPopup>();
    popup.quizScreenData = Screens::Quiz();
    // `sheet` is a reference member, so it stays valid after the temporary parts are gone.
    SceneObject& sheet = PrizeFrame(root, popup, "unlocked").sheet;
    // Neither text gets a key here, as they depend on the quiz; the second has one parameter.
    popup.content1LocalizeText = Kit::Title(sheet);
    popup.content2LocalizeText = Kit::Body(sheet, {}, 1);

    SceneObject& goOrStay = Choices(sheet, "Go or stay");
    Button& play = Kit::Button(goOrStay, "Play", Theme::Quiet, "quizUnlockedPopup.play");
    // One tap does two things: it closes the popup with the result Yes and calls ShowQuizUnlocked.
    // The other buttons here only close it.
    Kit::Closes(play, popup, Results::Yes()).OnClick.Connect(popup, &QuizUnlockedPopup::ShowQuizUnlocked);
    Kit::Closes(Celebration::ContinueButton(goOrStay), popup);
    popup.goUnlockedQuizObjects = {goOrStay};

    SceneObject& stay = Choices(sheet, "Stay");
    Kit::Closes(Celebration::ContinueButton(stay), popup);
    popup.stayQuizObjects = {stay};
}

void BuildQuestionRatingPopup(SceneObject& root) {
    auto& popup = root.Add<QuestionRatingPopup>();
    popup.yes = Results::Yes();
    SceneObject& sheet = Kit::PopupFrame(root, popup, {.title = "questionRatingPopup.title"});
    Kit::Body(sheet, "questionRatingPopup.text");
    Kit::Sized(Kit::Surface(sheet, "Rule", Theme::Lavender, Theme::Round).Object(), 600, 4);

    // The placement tells this rating apart from the one in the reward panel, which passes
    // "gameScreen".
    const Rating::SmileyParts smileys = Rating::Smileys(sheet, "skipPopup");
    // Connected to Confirm and not wrapped in Kit::Closes, so closing is up to the popup.
    Kit::WithClickSound(smileys.continueButton).OnClick.Connect(popup, &QuestionRatingPopup::Confirm);
    popup.smileyRatingComponent = smileys.rating;
}

} // namespace Zelto
