/*
 * Builds the sheet that slides up with the result of a question, and the praise that sits on its
 * upper edge. The sheet holds all its variants at once: a body with reward, progress, ratings and
 * video offer, and a short block for a question that was answered before. The builders hand these
 * parts to QuestionRewardPanel and connect the clicks to it, so showing the right ones is its job.
 * SlidingSheet runs first, since the rest is added to the sheet it returns.
 */
#include "game/scenes/reward/RewardPanel.h"

#include "game/scenes/kit/Frames.h"
#include "game/scenes/kit/Widgets.h"
#include "game/scenes/reward/Celebration.h"
#include "game/scenes/reward/Rating.h"
#include "game/screens/reward/QuestionRewardPanel.h"
#include "game/screens/reward/QuizProgressionBar.h"
#include "game/screens/reward/QuizStepRewardUi.h"
#include "game/screens/reward/WellDone.h"

namespace Zelto {

using namespace Engine;

namespace {

/// With a reward; without one the sheet is only as high as its answer and its button.
constexpr float SheetHeight = 820;
constexpr float SheetRadius = 64;
/// The sheet reaches below the screen, which hides its lower corners.
constexpr float Overhang = 80;
// Of the 120 at the bottom, 80 lie below the screen, so 40 remain visible under the last button.
constexpr Insets SheetPadding{72, 68, 72, 40 + Overhang};
constexpr float AnswerHeight = 112;
constexpr float SheetSpacing = 8;
// What is left for the body: 820 + 80 - 68 - 120 - 112 - 8 = 592. A change to the paddings or the
// answer is absorbed here, so the visible sheet stays 820 high, the height that the slide and the
// praise rely on.
constexpr float BodyHeight =
    SheetHeight + Overhang - SheetPadding.top - SheetPadding.bottom - AnswerHeight - SheetSpacing;
constexpr float MarkSize = 84;

SceneObject& SlidingSheet(SceneObject& root, QuestionRewardPanel& panel) {
    Image& paper = Kit::Surface(root, "Sheet", Theme::White, SheetRadius);
    // Stops taps on the empty parts of the sheet from reaching what lies behind it.
    paper.raycastTarget = true;
    SceneObject& sheet = paper.Object();
    // The height of 0 is only a start, since the fitter below sets it from the content. The
    // negative inset pushes the lower edge 80 below the screen.
    sheet.Transform().DockBottom(0, {.bottom = -Overhang});
    sheet.Add<VerticalLayoutGroup>(StackStyle{.spacing = SheetSpacing, .padding = SheetPadding});
    sheet.Add<ContentSizeFitter>(Axis::Vertical);

    auto& slide = sheet.Add<MoveTransition>();
    // Equal to the visible height, so a hidden sheet has its upper edge right at the bottom of the
    // screen. A higher sheet would still peek out.
    slide.hiddenOffset = {0, -SheetHeight};
    slide.in.timing = {.duration = 0.3F, .curve = Curves::EaseOut};
    slide.out.timing = {.duration = 0.2F, .curve = Curves::EaseIn};
    // The panel is destroyed only once the slide out has finished; destroying it earlier would cut
    // the movement short.
    slide.out.OnComplete.Connect(panel, &QuestionRewardPanel::Destroy);
    panel.transition = slide;

    // It comes a moment after the answer, so a tap that was aimed at the question could otherwise meet its buttons.
    Kit::ArrivalShield(root, {.begins = slide.in.OnStart, .ends = slide.in.OnComplete});
    // A second tap on a sheet that is leaving must reach neither its buttons nor the next question's.
    Image& shield = Kit::Surface(root, "Leaving shield", Colors::Clear);
    // The shield is added after the sheet and so lies over it. It starts to catch touches when the
    // panel closes and is not switched back, since the panel is destroyed after the slide.
    panel.OnClosed.Connect(shield, [&shield] { shield.raycastTarget = true; });
    return sheet;
}

void AddReward(SceneObject& body, QuestionRewardPanel& panel) {
    const Celebration::AmountParts amount = Celebration::Amount(body, 80);
    panel.rewardPanelGO = amount.row;
    panel.rewardTMP = amount.label;
    panel.rewardImage = amount.icon;

    // It never quite leaves: it only steps back for the bar.
    auto& swell = amount.row.Add<ScaleTransition>();
    swell.hiddenScale = {0.8F, 0.8F};
    // With the delay it is fully grown 0.5 seconds after it starts.
    swell.in.timing = {.duration = 0.35F, .curve = Curves::EaseOutBack, .delay = 0.15F};
    panel.rewardTransition = swell;
}

// Returns a recipe, not an object. The strings are moved into the lambda because it runs after
// this function has returned, and possibly more than once.
Template RewardMark(std::string name, std::string icon) {
    return [name = std::move(name), icon = std::move(icon)](SceneObject& root) {
        root.SetName(name);
        root.Transform().Pin(Anchor::Center, {MarkSize, MarkSize});
        auto& mark = root.Add<QuizStepRewardUi>();

        Image& picture = Kit::Icon(root, icon, MarkSize);
        picture.raycastTarget = true;
        mark.rotateOverTime = picture.Object().Add<RotateOverTime>();
        mark.rotateOverTime->animCurve = Curves::Shake;
        mark.rotateOverTime->startRotation = 24;
        mark.button = root.Add<Button>();
        mark.button->OnClick.Connect(mark, &QuizStepRewardUi::Click);
        mark.checkGO = Kit::Badge(root, "Taken", "check", 44, Theme::Green);
        mark.checkGO->Transform().CenterOn(Anchor::BottomRight, {44, 44}, {-8, 12});
    };
}

void AddProgression(SceneObject& body, QuestionRewardPanel& panel) {
    // A mark is centered on its place, so one at the end of the bar sticks out by half its width.
    // The right padding of 42 makes room for that.
    SceneObject& row = Kit::Row(body, "Progression", {.spacing = 24, .padding = {.right = MarkSize / 2}});
    Kit::Flexible(Kit::Sized(row, -1, 104), 1);
    panel.loadingBarTransition = row.Add<FadeTransition>();
    panel.delayBeforeShowingLoadingBar = 0.45F;
    panel.quizTitleText = Kit::Text(row, "Quiz title", Theme::Small.In(Theme::Ink));
    Kit::Sized(panel.quizTitleText->Object(), 200, 96);

    LoadingBar& bar = Kit::Bar(row, "Bar", {.dots = true});
    auto& progression = row.Add<QuizProgressionBar>();
    progression.quizProgressionBar = bar;
    progression.barRectTransform = bar.Object();
    progression.quizStepRewardUiTemplate = RewardMark("Gift", "wrapped-gift");
    progression.endQuizRewardUiTemplate = RewardMark("Trophy", "trophy");
    progression.initForAnimation = true;
    progression.canAnimateReward = true;
    // A tap on a gift or trophy takes the same way out as the rest of the panel: it hides the
    // sheet.
    progression.OnClickReward.Connect(panel, &QuestionRewardPanel::Hide);
    panel.quizProgressionBar = progression;
}

void AddRatings(SceneObject& body, QuestionRewardPanel& panel) {
    const Rating::SmileyParts smileys = Rating::Smileys(body, "gameScreen");
    // Both ratings start hidden, because the body has a fixed height and is not meant to hold them
    // together with each other or the offer.
    smileys.rating.Object().SetActive(false);
    smileys.rating.OnRatingCompleted.Connect(panel, &QuestionRewardPanel::OnQuestionRateWithSmiley);
    smileys.continueButton.OnClick.Connect(panel, &QuestionRewardPanel::OnClickContinue);
    panel.smileyRatingComponent = smileys.rating;

    const Rating::ThumbParts thumbs = Rating::Thumbs(body);
    thumbs.panel.SetActive(false);
    // Unlike the button under the smileys, this one does not go straight to OnClickContinue but
    // through CheckQuestionRatePopup.
    thumbs.continueButton.OnClick.Connect(panel, &QuestionRewardPanel::CheckQuestionRatePopup);
    panel.thumbsPanel = thumbs.panel;
    panel.thumbUp = thumbs.up;
    panel.thumbDown = thumbs.down;
}

// Returns the object and not the button, since callers use it to show or hide the whole thing.
SceneObject& AddContinue(SceneObject& column, QuestionRewardPanel& panel, const Theme::Raised& look) {
    Button& button = Celebration::ContinueButton(column, look);
    button.OnClick.Connect(panel, &QuestionRewardPanel::OnClickContinue);
    return button.Object();
}

void AddMultiplyOffer(SceneObject& body, QuestionRewardPanel& panel) {
    SceneObject& offer = Kit::Column(body, "Offer", {.spacing = Theme::Gap, .padding = Insets::Symmetric(96, 0)});
    Kit::Flexible(offer, 1);
    const Celebration::MultiplyParts multiply = Celebration::MultiplyButton(offer);
    multiply.button.OnClick.Connect(panel, &QuestionRewardPanel::MultiplyReward);
    panel.multiplyRewardButton = multiply.button.Object();
    panel.multiplyRewardLocalizeText = multiply.caption;
    // This button belongs to the offer and has the quiet look, so the video button above it stands
    // out.
    panel.withFactorContinueButton = AddContinue(offer, panel, Theme::Quiet);
}

void AddAnsweredBefore(SceneObject& sheet, QuestionRewardPanel& panel) {
    SceneObject& column = Kit::Column(sheet, "Answered before", {.spacing = 56, .padding = Insets::Symmetric(168, 0)});
    SceneObject& line = Kit::Row(Kit::Flexible(column, 1), "Found", {.spacing = 16});
    Kit::Badge(line, "Check", "check", 56, Theme::Green);
    Kit::Localized(line, "Caption", Theme::Body, "reward.alreadyFound");
    AddContinue(column, panel, Theme::Primary);
    // The field receives the whole column, so the line with the check and the button appear and
    // vanish together.
    panel.completedQuestionContinueButton = column;
}

} // namespace

void BuildQuestionRewardPanel(SceneObject& root) {
    root.SetName("Reward panel");
    auto& panel = root.Add<QuestionRewardPanel>();
    SceneObject& sheet = SlidingSheet(root, panel);

    panel.finalAnswerTMP = Kit::Text(sheet, "Final answer", Theme::Heading.Sized(84));
    Kit::Flexible(Kit::Sized(panel.finalAnswerTMP->Object(), -1, AnswerHeight), 1);

    SceneObject& body = Kit::Flexible(Kit::Sized(Kit::Column(sheet, "Body"), -1, BodyHeight), 1);
    Kit::Spacer(body);
    AddReward(body, panel);
    AddProgression(body, panel);
    // With twice the share of the spacer above, it keeps the reward and the bar over the middle:
    // of 300 free units, 100 go above them and 200 below.
    Kit::Spacer(body, 2);
    AddRatings(body, panel);
    AddMultiplyOffer(body, panel);
    // Hiding the body is enough to hide the reward, the bar, the ratings and the offer, since all
    // of them are its children.
    panel.noRewardHidenGOs = {body};
    // Both transitions are set by AddReward and AddProgression, so this line must stay after those
    // calls.
    panel.noRewardTransitions = {panel.rewardTransition, panel.loadingBarTransition};

    // This block stands in for the body. With both active the sheet would grow beyond SheetHeight,
    // and its slide would no longer hide it fully.
    AddAnsweredBefore(sheet, panel);
}

void BuildWellDone(SceneObject& root) {
    root.SetName("Well done");
    // The root is a point 824 above the bottom of the screen. The pill is 108 high and centered on
    // it, so it reaches from 770 to 878 and straddles the upper edge of the sheet at 820.
    root.Transform().CenterOn(Anchor::Bottom, {0, 0}, {0, SheetHeight + 4});
    Celebration::Confetti(root, 70);

    SceneObject& pill = Kit::Surface(root, "Pill", Theme::Green, Theme::Round).Object();
    // The width of 0 is replaced by the fitter, which makes the pill as wide as its text plus 68
    // on either side.
    pill.Transform().Pin(Anchor::Center, {0, 108});
    pill.Add<HorizontalLayoutGroup>(StackStyle{.padding = Insets::Symmetric(68, 0)});
    pill.Add<ContentSizeFitter>(Axis::Horizontal);
    Celebration::Pop(pill);
    root.Add<WellDone>().texts = {Kit::Text(pill, "Praise", Theme::Heading.In(Theme::White))};
}

} // namespace Zelto
