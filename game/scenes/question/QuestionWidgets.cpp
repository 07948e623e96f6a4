/*
 * Builds what surrounds the question of a quiz: the progress block, the pill with the lives, and
 * the Type, Hint and Skip buttons. Apart from Type, each function puts a component on what it
 * builds and gives it the QuestionView together with the labels, images or groups that it drives.
 * Type connects straight to the view's answer view, which therefore has to be set before it is
 * called.
 */
#include "game/scenes/question/QuestionWidgets.h"

#include "game/scenes/Catalogue.h"
#include "game/scenes/kit/Widgets.h"
#include "game/screens/answer/QuestionAnswerView.h"
#include "game/screens/question/GameScreenQuizProgressionUI.h"
#include "game/screens/question/QuestionLifeCounter.h"
#include "game/screens/question/QuestionSkipButton.h"

namespace Zelto::QuestionWidgets {
namespace {

using namespace Engine;

// Shared by the title, the count and the tooltip, so the three texts are set up for the same
// number of values.
constexpr std::size_t ProgressParameterCount = 4;
constexpr Vec2 ProgressSize{360, 110};
constexpr float SideButtonWidth = 256;

Button& SideButton(SceneObject& row, std::string name, std::string key) {
    Button& button = Kit::Button(row, std::move(name), Theme::Plain, std::move(key));
    // The weight of 0 keeps a side button at its width of 256 when the row has room to spare.
    Kit::Flexible(Kit::Sized(button.Object(), SideButtonWidth, Theme::ButtonHeight), 0);
    return button;
}

void Heart(SceneObject& pill, QuestionLifeCounter& counter) {
    constexpr float Size = 52;
    SceneObject& heart = Kit::Icon(pill, "red-heart", Size, Theme::White.WithAlpha(0.25F)).Object();
    // Two hearts of the same size lie on each other. The pale one stays whole, and the red one on
    // top is filled vertically, so the pale heart shows through where the red one is not filled.
    counter.lifeImage = Kit::Icon(heart, "red-heart", Size);
    counter.lifeImage->SetFill(Image::FillMethod::Vertical);

    auto& beat = heart.Add<ScaleTransition>();
    // The hidden scale is larger than the normal one, so the heart swells when the transition
    // plays out, instead of shrinking away.
    beat.hiddenScale = {1.6F, 1.6F};
    beat.out.timing = {0.5F, Curves::Pulse};
    counter.earnLifeTransition = beat;
}

/// Drops from the pill and fades.
void LostLives(SceneObject& pill, QuestionLifeCounter& counter) {
    counter.loseLifeText = Kit::Text(pill, "Lost", Theme::Heading.Sized(64).In(Theme::Red));
    // Takes the text out of the pill's row; otherwise it would widen the pill, whose width follows
    // its content.
    SceneObject& lost = Kit::Floating(counter.loseLifeText->Object());
    lost.Transform().Pin(Anchor::BottomLeft, {140, 80}, {0, -150});

    auto& fade = lost.Add<FadeTransition>();
    fade.in.timing = {1.1F, Curves::Pulse};
    auto& drop = lost.Add<MoveTransition>();
    // The text starts at its hidden offset and moves to its place, so it begins at -150 + 90 = -60
    // and drops to -150.
    drop.hiddenOffset = {0, 90};
    drop.in.timing = {1.1F, Curves::EaseOut};
    // The counter is given the fade alone, so the drop has to start along with it. Both last 1.1
    // seconds and end together.
    fade.in.OnStart.Connect(drop, &Transition::PlayIn);
    counter.loseLifeTransition = fade;
}

} // namespace

void Progress(SceneObject& parent, QuestionView& view) {
    SceneObject& block = Kit::Column(parent, "Progress", {.spacing = 10, .fillAcross = true});
    Kit::Sized(block, ProgressSize.x, ProgressSize.y);
    auto& progress = block.Add<GameScreenQuizProgressionUI>();
    progress.questionView = view;

    SceneObject& line = Kit::Row(block, "Line", {.spacing = 12});
    const Theme::TextLook look = Theme::Caption.Sized(44).In(Theme::White);
    progress.progressionLocalizeText =
        Kit::Localized(line, "Title", look, "gameScreen.quiz.title", ProgressParameterCount);
    progress.countLocalizeText =
        Kit::Localized(line, "Completed", look, "gameScreen.quiz.count", ProgressParameterCount);
    progress.progressionBar = Kit::Bar(block, "Bar", {.height = 20, .track = Theme::Glass, .fill = Theme::Mint});
    // The whole block can be tapped, not just the bar, and the tooltip belongs to it.
    progress.progressionTooltipLocalizeText =
        Kit::TooltipUnder(Kit::MakeTappable(block), "gameScreen.quiz.tooltip", ProgressParameterCount);
}

void Lives(SceneObject& frame, QuestionView& view) {
    SceneObject& pill = Kit::Surface(frame, "Lives", Theme::White, Theme::Round).Object();
    // The width is 0 because the size fitter sets it from the content, and the pivot on the left
    // makes the pill grow to the right only. Its centre is 64 below the top and its height 84, so
    // its upper edge lies 64 - 42 = 22 down, the same as the inset from the left.
    pill.Transform().CenterOn(Anchor::TopLeft, {0, 84}, {22, -64}).SetPivot(Anchor::Left);
    pill.Add<HorizontalLayoutGroup>(StackStyle{.spacing = 14, .padding = {.left = 22, .right = 28}});
    pill.Add<ContentSizeFitter>(Axis::Horizontal);

    auto& counter = pill.Add<QuestionLifeCounter>();
    counter.questionView = view;
    Heart(pill, counter);
    counter.lifeCounterTMP = Kit::Text(pill, "Count", Theme::Caption.Sized(46));
    counter.nextRefillTMP = Kit::Text(pill, "Refill time", Theme::Small);
    // The label serves as its own container. Its fixed width of 104 keeps the pill from changing
    // size as the time counts down.
    counter.refillContainer = Kit::Sized(counter.nextRefillTMP->Object(), 104, -1);
    LostLives(pill, counter);

    // A tap goes to the counter first, and the popup opens only when the counter raises
    // OnRefillLifeClicked, not on every tap.
    Kit::MakeTappable(pill).OnClick.Connect(counter, &QuestionLifeCounter::Click);
    counter.OnRefillLifeClicked.Connect(QuestionView::ShowNoLifePopup);
}

void Type(SceneObject& row, QuestionView& view) {
    SideButton(row, "Type", "gameScreen.type")
        .OnClick.Connect(*view.questionAnswerView, &QuestionAnswerView::ShowKeyboard);
}

HintButton& Hint(SceneObject& row, QuestionView& view) {
    const Kit::ButtonParts parts = Kit::EmptyButton(row, "Hint", Theme::Costly);
    const Theme::TextLook look = Theme::Caption.In(Theme::Costly.content);
    Kit::Icon(parts.row, "light-bulb", 60);
    Kit::Localized(parts.row, "Caption", look, "gameScreen.hint");

    auto& hint = parts.button.Object().Add<HintButton>();
    hint.questionView = view;
    // HintButton is given the button itself, and no click is connected here, unlike for Type and
    // Skip.
    hint.button = parts.button;
    hint.shopPopupData = Popups::Shop();
    // The cost and the number of free hints are separate labels in one row, and HintButton holds
    // both.
    hint.costText = Kit::Cost(parts.row, look);
    hint.freeHintTMP = Kit::Localized(parts.row, "Free hints", look, "gameScreen.hint.free", 1);
    return hint;
}

Button& Skip(SceneObject& row, QuestionView& view) {
    Button& button = Kit::WithClickSound(SideButton(row, "Skip", "gameScreen.skip"));
    auto& group = button.Object().Require<CanvasGroup>();
    auto& place = button.Object().Require<LayoutElement>();
    auto& skip = button.Object().Add<QuestionSkipButton>();
    skip.questionView = view;
    skip.canvasGroupToHide = group;
    // The row lays out the buttons that it shows, so that it has no gap where there is nothing to skip to.
    skip.OnShow.Connect(group, [&group, &place] {
        group.blocksRaycasts = true;
        place.SetIgnoreLayout(false);
    });
    // Hiding has to undo both things that showing does: the button must stop taking touches and
    // give up its place in the row. The object itself is not deactivated here.
    skip.OnHide.Connect(group, [&group, &place] {
        group.blocksRaycasts = false;
        place.SetIgnoreLayout(true);
    });
    button.OnClick.Connect(skip, &QuestionSkipButton::Click);
    return button;
}

} // namespace Zelto::QuestionWidgets
