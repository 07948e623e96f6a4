/*
 * Shows tutorials over a small screen with two buttons and checks what is raised, blocked,
 * reported and put back. Lesson records its sounds and tracked events in a diary, next to the
 * clicks of the buttons, so that one string proves their order. Lessons are added to a holder that
 * is switched off, are configured there, and begin when Start switches it on and lets time pass.
 * Whether a lesson is done and whether another may show is asked through static functions, which
 * still answer after the lesson's object is gone.
 */
#include "engine/ui/graphics/DrawOrder.h"
#include "framework/ui/tutorial/TutorialView.h"
#include "game/scenes/tutorial/TutorialOverlay.h"
#include "tests/framework/ui/Stage.h"

namespace Talvek::Tutorial {
namespace {

using namespace Engine;

Testing::Diary diary;

// Points at a bool of the test, which can thus change the answer while a tutorial waits. The bool
// must outlive the lesson, so a temporary must not be passed.
class Flag : public ITutorialCondition {
public:
    explicit Flag(const bool& value) : value(&value) {}
    [[nodiscard]] bool CheckCondition() const override { return *value; }

private:
    const bool* value;
};

// The five layers rise in steps of ten, so the drawing order shows which role an object was given:
// 40 for a highlight, 50 for the target, 70 for the hand.
class Lesson : public Tutorial<Flag> {
    [[nodiscard]] int UiTutorialViewLayer() const override { return 30; }
    [[nodiscard]] int UiTutorialHighlightLayer() const override { return 40; }
    [[nodiscard]] int UiTutorialTargetLayer() const override { return 50; }
    [[nodiscard]] int UiTutorialContentLayer() const override { return 60; }
    [[nodiscard]] int UiTutorialHandLayer() const override { return 70; }
    void PlaySound(const std::string& soundName) override { diary.Note(soundName); }
    void TrackEvent(const std::string& eventName, const ValueMap& /*parameters*/) override {
        diary.Note(eventName + ":" + key);
    }
};

struct TutorialTest : Testing::EngineTest {
    TutorialTest() {
        // What the tutorials of the test before noted as they went.
        diary.Take();
        // Keeps lessons asleep while a test sets their fields; otherwise they could begin half
        // configured.
        holder.SetActive(false);
        diary.Watch(target.OnClick, "target");
        diary.Watch(other.OnClick, "other");
    }

    // Every lesson sits on the same holder and aims at the same button, so tests tell them apart
    // by key.
    Lesson& Add(std::string key, int order = 0) {
        auto& lesson = holder.Add<Lesson>();
        lesson.key = std::move(key);
        lesson.order = order;
        lesson.TargetButton = target;
        lesson.tutorialViewTemplate = Zelto::TutorialOverlay<TutorialView<Flag>>("tutorialOverlay.tapToContinue");
        return lesson;
    }

    void Start(float seconds = 0.1F) {
        holder.SetActive(true);
        Wait(seconds);
    }

    // The sorting order with which the object's graphic is really drawn, or -1 if it is not drawn
    // at all.
    static int OrderOf(const SceneObject& object) {
        const auto graphics = GraphicsInDrawOrder();
        const auto found = std::ranges::find(graphics, object.Get<Graphic>(), &PlacedGraphic::graphic);
        return found == graphics.end() ? -1 : found->sortingOrder;
    }

    // Declared ahead of the buttons and the holder, which are built as its children.
    SceneObject& screen = Scene::Current().Root().AddChild("Screen");
    Button& target = Testing::AddButton(screen, "Target", {540, 1500});
    Button& other = Testing::AddButton(screen, "Other", {200, 300});
    SceneObject& holder = screen.AddChild("Tutorials");
};

TEST_F(TutorialTest, RaisesItsTargetBlocksTheRestAndPutsEverythingBack) {
    Lesson& lesson = Add("first");
    lesson.enableCloseDelay = -1;
    lesson.soundOnClick = "pop";
    lesson.highlightObjects = {{other.Object(), false}};
    // The target has a canvas of its own beforehand and must get its 5 back, while the other
    // button has none and must end without one.
    const auto& canvas = target.Object().Add<Canvas>(5);
    target.Object().Add<GraphicRaycaster>();
    diary.Watch(lesson.OnHandClicked, "hand");
    Start(1.6F);
    EXPECT_EQ(OrderOf(other.Object()), 40);
    EXPECT_EQ(OrderOf(target.Object()), 50);
    EXPECT_EQ(OrderOf(*screen.Find("Hand")), 70);

    Tap(other.Object());
    // The tap on the highlighted button is noted as "hand"; there is no "other", so the button did
    // not react, and no "tutorial_closed".
    EXPECT_EQ(diary.Take(), "tutorial_showed:first hand");
    Tap(target.Object());
    // The button's own click comes first, then the sound, then the event.
    EXPECT_EQ(diary.Take(), "target pop tutorial_clicked:first");
    EXPECT_TRUE(lesson.IsDone());
    EXPECT_EQ(canvas.SortingOrder(), 5);
    EXPECT_FALSE(other.Object().Get<Canvas>());
    EXPECT_TRUE(target.Object().Children().empty());

    Tap(other.Object());
    Tap(target.Object());
    Wait(1);
    // Both buttons work as before. There is no second "pop", so the lesson no longer listens to
    // its target.
    EXPECT_EQ(diary.Take(), "other target");
}

TEST_F(TutorialTest, ShowsOneAtATimeInOrderAndTheOverlayClosesOnlyAfterTheDelay) {
    // A named variable because Flag keeps its address.
    const bool never = false;
    Add("last", 3);
    Add("first", 1);
    Add("skipped", 0).tutorialConditions = {Flag(never)};
    Add("done", 2).ValidateInCache();
    Start(0.4F);
    // 0.4 seconds is too early to close: the tap is refused with a log entry and the hint stays
    // hidden. By 1.1 seconds the hint is up, and the same tap closes the tutorial.
    Tap(other.Object());
    EXPECT_EQ(diary.Take(), "tutorial_showed:first");
    EXPECT_TRUE(log.Contains("Cannot close tutorial, remaining time="));
    EXPECT_FALSE(screen.Find("TapToContinue")->IsActiveSelf());

    Wait(0.7F);
    EXPECT_TRUE(screen.Find("TapToContinue")->IsActiveSelf());
    Tap(other.Object());
    EXPECT_EQ(diary.Take(), "tutorial_closed:first");
    Wait(0.6F);
    // Order 0 fails its condition and order 2 is already done, so order 3 follows order 1.
    EXPECT_EQ(diary.Take(), "tutorial_showed:last");
}

TEST_F(TutorialTest, AConditionThatFailsDuringTheDelayOpensTheGateAgain) {
    bool wanted = true;
    Lesson& lesson = Add("late");
    lesson.startDelay = 2;
    lesson.tutorialConditions = {Flag(wanted)};
    Start(1);
    // A lesson that is still waiting out its delay already keeps others from showing.
    EXPECT_FALSE(Lesson::CanShowTutorial());
    wanted = false;
    // 2.5 seconds have passed in all, beyond the delay of 2. The condition is false by then, so
    // nothing shows and others may go ahead.
    Wait(1.5F);
    EXPECT_TRUE(Lesson::CanShowTutorial());
    EXPECT_EQ(diary.Take(), "");
}

TEST_F(TutorialTest, ADoneTutorialShowsAgainOnlyOnceItsFlagIsReset) {
    Lesson& lesson = Add("manual");
    lesson.autoStart = false;
    lesson.ValidateInCache();
    Start();
    lesson.ShowTutorial();
    EXPECT_FALSE(lesson.IsDisplayed());

    Lesson::UnValidateInCache("manual");
    // With this off, completing the lesson does not mark it as done, as the last check shows.
    lesson.startOnlyOnce = false;
    lesson.ShowTutorial();
    EXPECT_TRUE(lesson.IsDisplayed());
    lesson.TutorialClicked();
    EXPECT_FALSE(lesson.IsDone());
}

TEST_F(TutorialTest, ATargetThatLeavesTheScreenStillCompletesItsTutorial) {
    Add("leave");
    // The click destroys the whole screen, with the holder and the lesson on it, and yet the
    // completion must be recorded. The checks use static functions because no lesson is left to
    // ask.
    target.OnClick.Connect(screen, &SceneObject::Destroy);
    Start();
    Tap(target.Object());
    Wait(1);
    EXPECT_EQ(diary.Take(), "tutorial_showed:leave target tutorial_clicked:leave");
    EXPECT_TRUE(Lesson::IsDone("leave"));
    EXPECT_TRUE(Lesson::CanShowTutorial());
    EXPECT_TRUE(Lesson::Tutorials().empty());
}

TEST_F(TutorialTest, AnInterruptedTutorialLeavesNoTraceAndIsNotDone) {
    Add("cut").startDelay = 1;
    // The first pass is cut off during the delay of 1 second, the second after the tutorial has
    // appeared. Each must leave the same clean state, and the second shows that the lesson can
    // start again.
    for (const float seconds : {0.5F, 1.5F}) {
        Start(seconds);
        holder.SetActive(false);
        // Long enough for the rest of an abandoned delay to run out, so a timer left behind would
        // show itself.
        Wait(1);
        Tap(target.Object());
        EXPECT_FALSE(Lesson::IsDone("cut"));
        EXPECT_TRUE(Lesson::CanShowTutorial());
        EXPECT_TRUE(holder.Children().empty());
        EXPECT_FALSE(target.Object().Get<Canvas>());
    }
    EXPECT_EQ(diary.Take(), "target tutorial_showed:cut target");
}

TEST_F(TutorialTest, ADuplicateKeyIsRefusedWithoutHarmingTheFirst) {
    Lesson& first = Add("twin");
    Lesson& second = Add("twin");
    Start();
    EXPECT_EQ(log.Take("already registered"), 1);
    // The refused lesson must not take the first one's entry with it when it is switched off.
    second.SetEnabled(false);
    EXPECT_THAT(Lesson::Tutorials(), testing::ElementsAre(Ref<TutorialBase>(first)));
}

TEST_F(TutorialTest, TheBubbleStaysOnTheScreenAndClearOfItsTarget) {
    // A holder of 10 by 10 units in a corner: the overlay must fill the screen and not its parent.
    holder.Transform().Pin(Anchor::TopLeft, {10, 10});
    Lesson& lesson = Add("place");
    Start();
    const Rect wholeScreen = screen.Transform().WorldRect();
    EXPECT_EQ(screen.Find("Overlay")->Transform().WorldRect(), wholeScreen);

    // Pairs of centre and height, on a screen 1920 high. The outer two touch the bottom and the
    // top edge. At 940 the target covers 590 to 1290 and leaves more room above, 630 against 590;
    // at 980 it is the other way round.
    for (const auto [y, height] : {Vec2(60, 120), Vec2(940, 700), Vec2(980, 700), Vec2(1860, 120)}) {
        target.Transform().CenterOn(Anchor::BottomLeft, {900, height}, {540, y});
        Frames(2);
        const Rect bubble = lesson.TutorialView()->GetContent().Transform().WorldRect();
        EXPECT_EQ(bubble.Intersection(target.Transform().WorldRect()).size.y, 0) << y;
        EXPECT_NEAR(bubble.Intersection(wholeScreen).size.y, bubble.size.y, 0.01) << y;
    }
}

} // namespace
} // namespace Talvek::Tutorial
