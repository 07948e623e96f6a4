/*
 * Builds the two question screens, that of a quiz and that of the daily question, on a shared
 * core. BuildCommon makes the shell, the QuestionView, the picture, the answer area, the reward
 * layers and the input gate, and returns references to the parts that the screens extend. Each
 * screen adds its own component first, then the core, then its header; the quiz screen goes on
 * with lives, action buttons and tutorials. QuestionView is the hub that the parts are wired to,
 * and its answer view has to be set before the Type button and the tutorials are built.
 */
#include "game/scenes/question/GameScene.h"

#include "game/core/rules/QuestionAnswerRightTracker.h"
#include "game/scenes/Catalogue.h"
#include "game/scenes/answer/AnswerArea.h"
#include "game/scenes/keyboard/Keyboard.h"
#include "game/scenes/kit/Frames.h"
#include "game/scenes/kit/Tutorials.h"
#include "game/scenes/kit/Widgets.h"
#include "game/scenes/question/PacingOverlay.h"
#include "game/scenes/question/QuestionPicture.h"
#include "game/scenes/question/QuestionWidgets.h"
#include "game/scenes/reward/RewardPanel.h"
#include "game/screens/question/GameScreenTutorialDisplayer.h"
#include "game/screens/question/LastViewedQuestionTracker.h"
#include "game/screens/question/QuestionInputGate.h"
#include "game/screens/quiz/GameScreen.h"
#include "game/screens/quiz/GameScreenCustomContainer.h"

namespace Zelto {
namespace {

using namespace Engine;
using Talvek::Tutorial::TalvekTutorial;

// Used both for the size of the question's label and for the height reserved beside the square
// picture, so the two cannot drift apart.
constexpr float LabelHeight = 116;
constexpr float ActionsHeight = 200;
/// The letters with their buttons, the keyboard with its field and the reward panel all fit in here, so the picture
/// never has to move.
constexpr float LowerHeight = LettersAreaHeight + ActionsHeight;
/// As wide as the coin counter, so that what lies between the two is centred.
constexpr float HeaderSideWidth = 232;

/// What both screens have.
struct Common {
    // These are references to objects in the scene, not copies, so a Common must not be kept
    // longer than the root it was built on.
    QuestionView& view;
    QuestionInputGate& gate;
    SceneObject& page;
    SceneObject& lettersArea;
    QuestionPictureParts picture;
};

QuestionPictureParts BuildStage(SceneObject& page, QuestionView& view) {
    SceneObject& stage = Kit::Column(page, "Stage");
    // The top inset is 24 less than the header's height, so the stage reaches a little way under
    // the header. The bottom one keeps 20 units clear above the lower area.
    stage.Transform().Stretch({Theme::Margin, Theme::HeaderHeight - 24, Theme::Margin, LowerHeight + 20});
    view.questionLabelTMP = Kit::Text(stage, "Question", Theme::Title.Sized(56).In(Theme::White));
    Kit::Flexible(Kit::Sized(view.questionLabelTMP->Object(), 0, LabelHeight), 1);

    const QuestionPictureParts picture = QuestionPicture(stage, view.Object());
    view.questionImageLoader = picture.loader;
    view.shareButton = picture.share;
    Image& shared = *picture.share.targetImage;
    // Empties the shared copy whenever a question is displayed. Without this, the previous
    // question's picture could still be shared while the new one is loading.
    view.OnQuestionDisplayed.Connect(shared, [&shared] { shared.SetSprite({}); });
    // A right answer ends the three zooms, whichever is in use, so that the picture is back in its
    // place and no veil covers what comes next.
    view.OnGoodAnswerGiven.Connect(picture.tapZoom, &BiggerImageHandler::Shrink);
    view.OnGoodAnswerGiven.Connect(picture.pinchZoom, &QuestionZoom::StopZoom);
    view.OnGoodAnswerGiven.Connect(picture.overlayZoom, &QQuestionZoom::StopZoom);

    auto& square = stage.Add<GameScreenCustomContainer>();
    square.containerRt = stage;
    // The layout element goes on the frame, not on the picture, so the shadow and the corner
    // buttons inside the frame follow its size.
    square.target = picture.frame.Add<LayoutElement>();
    square.heightReserved = LabelHeight;
    return picture;
}

// The parameter marks the one difference in the core: the quiz screen offers letters, the daily
// one does not. The rest is the same for both, and what only one of them has is added by the
// caller afterwards.
Common BuildCommon(SceneObject& root, bool offersLetters) {
    const Kit::ScreenParts screen = Kit::ScreenShell(root);
    SceneObject& page = screen.page;
    root.Add<QuestionAnswerRightTracker>();
    auto& view = root.Add<QuestionView>();
    view.yes = Results::Yes();
    root.Add<LastViewedQuestionTracker>().questionView = view;
    const QuestionPictureParts picture = BuildStage(page, view);

    SceneObject& lettersArea = page.AddChild("Letters area");
    // The area starts ActionsHeight above the bottom, which leaves room for the buttons, and ends
    // exactly at LowerHeight, 20 units below the stage.
    lettersArea.Transform().DockBottom(LettersAreaHeight, {.bottom = ActionsHeight});
    SceneObject& fieldArea = page.AddChild("Field area");
    // Leaves the keyboard's height free below the field, whereas the letters above leave that of
    // the buttons.
    fieldArea.Transform().DockBottom(AnswerFieldHeight, {.bottom = KeyboardHeight});
    view.questionAnswerView = AnswerArea(
        {.lettersArea = lettersArea, .fieldArea = fieldArea, .allower = view, .offersLetters = offersLetters});

    // This hands over the builder function itself; no panel is built yet. The same goes for the
    // well-done animation below, and each has a layer of its own on the root to go into.
    view.questionRewardPanelTemplate = BuildQuestionRewardPanel;
    view.questionRewardPanelContainer = root.AddChild("Reward layer");
    view.arrivalShield = screen.shield;
    view.wellDoneAnimTemplate = BuildWellDone;
    view.wellDoneAnimParent = root.AddChild("Praise layer");
    AddPacingOverlay(root, view);

    auto& gate = root.Add<QuestionInputGate>();
    gate.questionView = view;
    gate.groupsToFreeze = {picture.pictureGroup, lettersArea.Add<CanvasGroup>(), fieldArea.Add<CanvasGroup>()};
    // Begins with the zoom button alone. BuildGameScreen appends its row of buttons, which the
    // daily screen does not have.
    gate.groupsToHide = {picture.zoomButtonGroup};
    return {view, gate, page, lettersArea, picture};
}

Button& BackButton(SceneObject& header, BaseScreen& screen) {
    SceneObject& side = Kit::Row(header, "Side", {.alignment = Anchor::Left});
    side.Add<LayoutElement>().SetPreferredWidth(HeaderSideWidth);
    Button& back = Kit::RoundButton(side, "Back", "back");
    back.OnClick.Connect(screen, &BaseScreen::GoBack);
    return back;
}

SceneObject& Middle(SceneObject& header) {
    // With a weight of 1, the middle takes the width that the parts at either side leave.
    return Kit::Flexible(Kit::Row(header, "Middle"), 1);
}

// Wires up the tutorials of the quiz screen. It needs the answer view and its letters view to
// exist, as it dereferences both, and the hint and skip buttons to have been built. The tutorials
// are made with autoStart off and handed to the displayer, so they do not start on their own when
// the screen opens.
void BuildTutorials(SceneObject& root, const Common& common, HintButton& hint, Button& skip) {
    SceneObject& holder = root.AddChild("Tutorials");
    const auto add = [&holder](std::string key, std::string text) -> TalvekTutorial& {
        return Kit::Tutorial(holder, {.key = std::move(key), .text = std::move(text), .autoStart = false});
    };
    auto& displayer = holder.Add<GameScreenTutorialDisplayer>();
    displayer.questionView = common.view;
    displayer.questionAnswerView = common.view.questionAnswerView;
    displayer.questionZoom = common.picture.pinchZoom;
    displayer.biggerImageHandler = common.picture.tapZoom;
    displayer.zoomOverlay = common.picture.overlayZoom;

    displayer.letterHintButton = hint;
    displayer.letterHintTutorial = add(TalvekTutorial::LetterHintTutorialId, "gameScreen.tutorial.hint");

    TalvekTutorial& letters = add(TalvekTutorial::LettersModeInativeTutorialId, "gameScreen.tutorial.letters");
    letters.highlightObjects = {{.sceneObject = common.lettersArea, .enableRaycastTarget = true}};
    displayer.lettersModeInactiveTutorial = letters;
    LettersView& lettersView = *common.view.questionAnswerView->lettersView;
    lettersView.inactiveTutorial = letters;
    // Using the letters counts as a click on the tutorial that points at them. The check matters
    // because the event also comes when that tutorial is not on display.
    lettersView.OnInterraction.Connect(letters, [&letters] {
        if (letters.IsDisplayed()) {
            letters.TutorialClicked();
        }
    });

    displayer.skipQuestionTutorial = add(TalvekTutorial::SkipQuestionTutorialId, "gameScreen.tutorial.skip");
    displayer.skipQuestionTutorial->TargetButton = skip;
}

} // namespace

void BuildGameScreen(SceneObject& root) {
    auto& screen = root.Add<GameScreen>();
    screen.quizScreenData = Screens::Quiz();
    const Common common = BuildCommon(root, true);
    QuestionView& view = common.view;
    view.quizCompletedScreenData = Screens::QuizCompleted();

    SceneObject& header = Kit::Header(common.page);
    BackButton(header, screen);
    QuestionWidgets::Progress(Middle(header), view);
    view.starsCoutableResourceDisplayers = Kit::StarCounters(header);
    view.coinsCoutableResourceDisplayer = Kit::CoinCounter(header);
    QuestionWidgets::Lives(common.picture.frame, view);

    SceneObject& actions =
        Kit::Row(common.page, "Actions", {.spacing = Theme::Gap, .padding = {Theme::Margin, 0, Theme::Margin, 32}});
    actions.Transform().DockBottom(ActionsHeight);
    // Common is const here, but that does not extend to what its references point to, so the
    // gate's list can still grow.
    common.gate.groupsToHide.emplace_back(actions.Add<CanvasGroup>());
    // The order of these three calls is the order of the buttons in the row.
    QuestionWidgets::Type(actions, view);
    HintButton& hint = QuestionWidgets::Hint(actions, view);
    Button& skip = QuestionWidgets::Skip(actions, view);

    // Comes last, because the tutorials need the hint and skip buttons.
    BuildTutorials(root, common, hint, skip);
}

void BuildDailyGameScreen(SceneObject& root) {
    auto& screen = root.Add<DailyGameScreen>();
    const Common common = BuildCommon(root, false);
    // The field that leads to the quiz-completed screen in a quiz leads home from the daily
    // question.
    common.view.quizCompletedScreenData = Screens::Home();

    SceneObject& header = Kit::Header(common.page);
    Kit::WithClickSound(BackButton(header, screen));
    SceneObject& titles = Kit::Column(Middle(header), "Titles");
    Kit::Localized(titles, "Title", Theme::Caption.In(Theme::White), "gameScreen.daily.title");
    Kit::DailyReward(titles, Theme::Caption.Sized(36).In(Theme::Cream.face));
    common.view.coinsCoutableResourceDisplayer = Kit::CoinCounter(header);
}

} // namespace Zelto
