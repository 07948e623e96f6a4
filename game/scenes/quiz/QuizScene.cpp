/*
 * Builds the screen of a quiz: a header, and below it a scroll view with the progress ring above a
 * grid of questions in three columns. QuizScreen is created first and then receives the texts, the
 * ring and the QuizContainer from the functions that build them. The container is given
 * BuildQuestionCell as its template, and a tap on a cell made from it calls QuestionButton::Play.
 */
#include "game/scenes/quiz/QuizScene.h"

#include "game/scenes/Catalogue.h"
#include "game/scenes/kit/Frames.h"
#include "game/scenes/kit/Picture.h"
#include "game/scenes/kit/Tutorials.h"
#include "game/scenes/kit/Widgets.h"
#include "game/screens/quiz/QuestionButton.h"
#include "game/screens/quiz/QuizContainer.h"
#include "game/screens/quiz/QuizScreen.h"

namespace Zelto {
namespace {

using namespace Engine;
using Talvek::Tutorial::TalvekTutoCondition;
using Talvek::Tutorial::TalvekTutorial;

constexpr float CellGap = 30;
constexpr float RingSize = 250;

void BuildQuestionCell(SceneObject& root) {
    auto& cell = root.Add<QuestionButton>();
    cell.gameScreenData = Screens::Game();
    Kit::MakeTappable(root).OnClick.Connect(cell, &QuestionButton::Play);

    // Later children lie over earlier ones, so the order counts: the shadow is behind the picture,
    // the blur covers the picture, and the completed badge stays clear on top of the blur.
    Kit::Surface(root, "Shadow", Theme::Glass, Theme::CardRadius).Transform().SetAnchoredPosition({0, -6});
    cell.preview = Kit::Picture(root, "Picture");
    cell.blur = Kit::Surface(root, "Blur", Theme::White.WithAlpha(0.55F), Theme::CardRadius).Object();
    cell.questionCompletedIcon = Kit::Badge(root, "Completed", "check", 112, Theme::Green);
}

void BuildHeader(SceneObject& page, QuizScreen& screen) {
    SceneObject& header = Kit::Header(page);
    Kit::RoundButton(header, "Back", "back").OnClick.Connect(screen, &QuizScreen::DisplayHomeScreen);
    Kit::Spacer(header);
    Kit::CoinCounter(header);

    auto& name = Kit::Localized(header, "Name", Theme::Heading.Sized(60).In(Theme::White), "quizScreen.title", 1);
    // The name is taken out of the header's row and stretched across it with 300 units free on
    // both sides. It is thus centred on the header, however wide the back button and the coin
    // counter are.
    Kit::Floating(name.Object()).Transform().Stretch({300, 16, 300, 0});
    screen.quizNameLocalizeText = name;
    // The same object is handed over twice, once as the localized text and once as the plain label
    // that shows it.
    screen.quizNameText = name.Object().Require<Label>();
}

void BuildProgress(SceneObject& column, QuizScreen& screen) {
    screen.circularLoadingBar = Kit::Ring(column, "Progress", RingSize);
    // The count is a child of the ring, so it moves with it. An inset of 40 on each side leaves a
    // square of 250 - 80 = 170 for the text.
    auto& count = Kit::Localized(screen.circularLoadingBar->Object(), "Count", Theme::Heading.In(Theme::White),
                                 "quizScreen.progression", 3);
    count.Transform().Stretch(Insets::All(40));
    screen.progressionLocalizeText = count;
}

QuizContainer& BuildGrid(ScrollView& scroll) {
    SceneObject& grid = Kit::Flexible(scroll.content->AddChild("Questions"), 1);
    auto& container = grid.Add<QuizContainer>();
    container.gridLayoutGroup = grid.Add<GridLayoutGroup>(GridStyle{.spacing = {CellGap, CellGap}, .columns = 3});
    // The function is stored and not called, so the grid is still without cells when BuildGrid
    // returns.
    container.questionButtonTemplate = BuildQuestionCell;
    container.scrollRect = scroll;
    container.container = grid;
    container.canvas = scroll.Object();
    return container;
}

} // namespace

void BuildQuizScreen(SceneObject& root) {
    auto& screen = root.Add<QuizScreen>();
    screen.homeScreenData = Screens::Home();
    SceneObject& page = Kit::ScreenFrame(root);
    BuildHeader(page, screen);

    ScrollView& scroll = Kit::MakeScrolling(page.AddChild("Scroll"));
    // Brings the scroll view one cell gap, 30 units, closer to the screen's sides than the usual
    // margin.
    constexpr float SideInset = Theme::Margin - CellGap;
    scroll.Transform().Stretch({SideInset, Theme::HeaderHeight, SideInset, 0});
    // The scroll view runs down to the bottom of the page, so the padding at the end of the
    // content lets the last row scroll clear of the edge.
    scroll.content->Add<VerticalLayoutGroup>(StackStyle{.spacing = 52, .padding = {.bottom = Theme::Margin}});
    BuildProgress(*scroll.content, screen);
    // Has to be set before the tutorial below, which is stored through this same field.
    screen.quizContainer = BuildGrid(scroll);

    screen.quizContainer->selectQuestionTutorial =
        Kit::Tutorial(root.AddChild("Tutorials"), {.key = TalvekTutorial::SelectQuestionTutorialId,
                                                   .text = "quizScreen.tutorial.selectQuestion",
                                                   .conditions = {TalvekTutoCondition::HasNeverCompletedQuestion},
                                                   .autoStart = false,
                                                   .startDelay = 0.3F});
}

} // namespace Zelto
