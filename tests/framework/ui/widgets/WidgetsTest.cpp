/*
 * Tries out small interface components one at a time: input watchers, scrolling, animations,
 * layout helpers and changes of look. Most tests spawn a component, configure it in the builder,
 * let frames or seconds pass, and compare a position, scale, colour or the diary. Positions are in
 * the units of a canvas 1080 wide and 1920 high, with its origin at the bottom left. Where time
 * matters, the frame length is given, or a tolerance allows for it.
 */
#include <set>

#include "engine/system/device/Screen.h"
#include "engine/ui/loop/FrameLoop.h"
#include "framework/online/localization/LocalizationManager.h"
#include "framework/ui/navigation/PopupView.h"
#include "framework/ui/widgets/animation/Fade.h"
#include "framework/ui/widgets/animation/RotateOverTime.h"
#include "framework/ui/widgets/animation/Scale.h"
#include "framework/ui/widgets/animation/ScaleAnimation.h"
#include "framework/ui/widgets/animation/TranslateAnimation.h"
#include "framework/ui/widgets/animation/TranslationAnimator.h"
#include "framework/ui/widgets/input/ClickSwipeButton.h"
#include "framework/ui/widgets/input/DragHandler.h"
#include "framework/ui/widgets/input/ScreenSwipeDetector.h"
#include "framework/ui/widgets/input/SimpleTapWatcher.h"
#include "framework/ui/widgets/layout/CopyObjectContainer.h"
#include "framework/ui/widgets/layout/MaxWidth.h"
#include "framework/ui/widgets/layout/NotchBehaviour.h"
#include "framework/ui/widgets/layout/RectSizeCopier.h"
#include "framework/ui/widgets/look/CircularProgress.h"
#include "framework/ui/widgets/look/EnhancedButtonState.h"
#include "framework/ui/widgets/look/TipsDisplayer.h"
#include "framework/ui/widgets/scrolling/ScrollRectEx.h"
#include "framework/ui/widgets/scrolling/ScrollerGradientDisplayer.h"
#include "tests/framework/ui/Stage.h"

namespace Zelto {
namespace {

using namespace Engine;
using namespace Talvek::Utilities;
using Testing::Solid;

struct WidgetsTest : Testing::EngineTest {
    // Sends one phase and lets frames run before the next, so a press can overlap with other
    // fingers or a change of focus.
    static void Finger(int id, TouchPhase phase, Vec2 position) {
        Input::QueueTouch(id, phase, position);
        Frames();
    }

    static constexpr Vec2 Middle{540, 960};
    Testing::Diary diary;
};

TEST_F(WidgetsTest, APressIsAClickOrOneSwipeOrNothing) {
    auto& area = Spawn<ClickSwipeButton>();
    Solid(area.Object());
    diary.Watch(area.OnClick, "click");
    diary.Watch(area.SwipeLeft, "left");
    diary.Watch(area.SwipeUp, "up");

    Tap(Middle);
    // 149 units is too short for a swipe but no longer a click, so it gives nothing. The drag of
    // (100, 500) is mainly vertical and counts as up alone.
    Drag(Middle, Middle - Vec2(149, 0));
    Drag(Middle, Middle - Vec2(500, 0));
    Drag(Middle, Middle + Vec2(100, 500));
    EXPECT_EQ(diary.Take(), "click left up");

    Finger(0, TouchPhase::Began, Middle);
    // A second finger spoils the press of the first, though neither moved. The tap that follows
    // shows that the area recovers.
    Finger(1, TouchPhase::Began, {100, 100});
    Finger(1, TouchPhase::Ended, {100, 100});
    Finger(0, TouchPhase::Ended, Middle);
    EXPECT_EQ(diary.Take(), "");
    Tap(Middle);
    EXPECT_EQ(diary.Take(), "click");
}

TEST_F(WidgetsTest, AScreenSwipeIsLongLevelAndNotUnderAPopup) {
    auto& detector = Spawn<ScreenSwipeDetector>();
    diary.Watch(detector.SwipeLeft, "left");
    diary.Watch(detector.SwipeRight, "right");
    // The first is too short and the second as steep as it is wide. The third rises by 50 over
    // 400, which is still level enough, and the last goes left.
    for (const Vec2 travel : {Vec2(150, 0), Vec2(400, 400), Vec2(400, 50), Vec2(-400, 0)}) {
        Drag(Middle, Middle + travel);
    }
    // With a popup open, the same movement that counted above is ignored.
    Spawn<Talvek::Navigation::PopupView>().Show();
    Drag(Middle, Middle + Vec2(400, 0));
    EXPECT_EQ(diary.Take(), "right left");
}

TEST_F(WidgetsTest, OnlyAShortTouchIsATap) {
    diary.Watch(Spawn<SimpleTapWatcher>().OnTap, "tap");
    // The limit lies between the two times. The longer touch comes first, so nothing of it may
    // linger in the shorter one.
    for (const auto& [seconds, expected] : {std::pair(0.25F, ""), std::pair(0.15F, "tap")}) {
        Finger(0, TouchPhase::Began, Middle);
        Wait(seconds);
        Finger(0, TouchPhase::Ended, Middle);
        EXPECT_EQ(diary.Take(), expected);
    }
}

TEST_F(WidgetsTest, ATouchThatTheFocusTakesAwayIsNoClickSwipeOrTap) {
    auto& area = Spawn<ClickSwipeButton>();
    Solid(area.Object());
    diary.Watch(area.OnClick, "click");
    diary.Watch(Spawn<ScreenSwipeDetector>().SwipeRight, "swipe");
    diary.Watch(Spawn<SimpleTapWatcher>().OnTap, "tap");

    Finger(0, TouchPhase::Began, Middle);
    // The focus goes while the finger is down. The movement of 400 and the release would otherwise
    // be a swipe, and none of the three components may report them later.
    FrameLoop::SetFocus(false);
    Finger(0, TouchPhase::Moved, Middle + Vec2(400, 0));
    Finger(0, TouchPhase::Ended, Middle + Vec2(400, 0));
    FrameLoop::SetFocus(true);
    EXPECT_EQ(diary.Take(), "");
    // A fresh touch works at once, so nothing is left of the interrupted one.
    Tap(Middle);
    EXPECT_EQ(diary.Take(), "click tap");
}

TEST_F(WidgetsTest, ADraggedPanelStaysInsideItsCanvas) {
    auto& panel = Spawn<DragHandler>();
    Solid(panel.Object()).Transform().Pin(Anchor::Center, {400, 400});
    // Half the panel is 200, so a centre at (1075, 1915) would put its corner at (1275, 2115). It
    // is held at (1080, 1920) instead, with its centre at (880, 1720), where the next drag takes
    // hold of it.
    Drag(Middle, {1075, 1915}, 40);
    EXPECT_EQ(panel.Transform().WorldRect().Max(), Screen::Size());
    Drag({880, 1720}, {5, 5}, 80);
    EXPECT_EQ(panel.Transform().WorldRect().min, Vec2());
}

TEST_F(WidgetsTest, AListHandsSidewaysDragsToItsPagerAndMarksThatItIsScrolled) {
    Ref<ScrollView> list;
    const auto& pager = Spawn<ScrollView>([&](ScrollView& made) {
        made.horizontal = true;
        made.vertical = false;
        made.content = made.Object().AddChild("Pages");
        made.content->Transform().Pin(Anchor::TopLeft, {3000, 1920});
        made.content->Transform().SetPivot(Anchor::TopLeft);
        made.content->Transform().SetAnchoredPosition({});
        // The list lies inside a page of the pager, so both could claim the same drag. The main
        // direction decides: upward goes to the list and sideways to the pager.
        list = Solid(made.content->AddChild("List")).Add<Misc::ScrollRectEx>();
        list->content = list->Object().AddChild("Rows");
        list->content->Transform().DockTop(5000);

        auto& gradient = made.Object().Add<ScrollerGradientDisplayer>();
        gradient.scrollRect = list;
        diary.Watch(gradient.OnGradientDisplayed, "shown");
        diary.Watch(gradient.OnGradientHidden, "hidden");
    });
    Drag(Middle, Middle + Vec2(-50, 300));
    EXPECT_GT(list->Offset().y, 200);
    EXPECT_EQ(pager.Offset().x, 0);

    // Back at the start of the list, which is what makes the gradient report "hidden".
    list->SetOffset({});
    Drag(Middle, Middle + Vec2(-300, 50));
    EXPECT_GT(pager.Offset().x, 200);
    EXPECT_EQ(list->Offset().y, 0);
    EXPECT_EQ(diary.Take(), "shown hidden");
}

TEST_F(WidgetsTest, AScaleEndsExactlyAndRemovesItselfButSurvivesARestart) {
    SceneObject& object = Scene::Current().Root().AddChild("Star");
    const auto scale = Scale::ScaleTo(object, {2, 2}, 0.5F);
    diary.Watch(scale->OnScaleComplete, "done");
    Frames(2, 0.125F);
    // A second start in the middle of the run must not lead to a second "done".
    scale->StartScale(0);
    Frames(1, 0.125F);
    EXPECT_FLOAT_EQ(object.Transform().LocalScale().x, 1.5F);
    Wait(0.4F);
    // Compared without tolerance: the end value is set exactly and not merely approached.
    EXPECT_EQ(object.Transform().LocalScale(), Vec2(2, 2));
    EXPECT_EQ(diary.Take(), "done");
    // The component removes itself when finished, while its object stays.
    EXPECT_FALSE(scale);
}

TEST_F(WidgetsTest, AFadeDrivesTheImageWhenThereIsNoGroup) {
    const Ref<Fade> fade = Spawn<Fade>([](Fade& made) { made.Object().Add<Image>(); });
    // Taken while the component exists, because the fade removes itself and the object is still
    // needed afterwards.
    const SceneObject& object = fade->Object();
    Wait(0.25F);
    EXPECT_NEAR(object.Require<Image>().Color().a, 0.5F, 0.05F);
    Wait(0.3F);
    EXPECT_EQ(object.Require<Image>().Color().a, 1);
    EXPECT_FALSE(object.Get<CanvasGroup>());
    EXPECT_FALSE(fade);
}

TEST_F(WidgetsTest, ALoopingAnimationRestsBetweenPassesAndStopsWhereItIs) {
    auto& pulse = Spawn<ScaleAnimation>([](ScaleAnimation& made) {
        made.duration = made.loopDelay = 1;
        made.loop = true;
        made.scaleDelta = {1, 0};
    });
    // A pass lasts 1 second and so does the rest after it. At 0.5 the width is at its peak, 1 + 1;
    // at 1.5 it rests at 1; at 2.5 the second pass is at its peak.
    for (const auto& [seconds, width] : {std::pair(0.5F, 2.F), std::pair(1.F, 1.F), std::pair(1.F, 2.F)}) {
        Wait(seconds);
        EXPECT_NEAR(pulse.Transform().LocalScale().x, width, 0.05F);
    }
    pulse.SetEnabled(false);
    Wait(0.5F);
    EXPECT_NEAR(pulse.Transform().LocalScale().x, 2, 0.05F);
}

TEST_F(WidgetsTest, ASingleRotationStopsAtTheEndOfItsCurve) {
    auto& turn = Spawn<RotateOverTime>([](RotateOverTime& made) {
        made.Transform().SetRotation(10);
        made.startRotation = 90;
        made.isLooping = false;
        made.autoStart = true;
    });
    Wait(1.5F);
    // The turn stays at its end value until StopAnimation, which brings back the 10 degrees that
    // the object had when it was built.
    EXPECT_EQ(turn.Transform().Rotation(), 90);
    turn.StopAnimation();
    EXPECT_EQ(turn.Transform().Rotation(), 10);
}

TEST_F(WidgetsTest, AMoveStartsFromWhereItsObjectWasBuiltOrFromWhereItIsNow) {
    auto& slide = Spawn<TranslateAnimation>([](TranslateAnimation& made) {
        made.duration = 0.5F;
        made.translationDeltaX = 100;
        made.translationX = Curves::Linear;
    });
    auto& nudge = Spawn<TranslationAnimator>([](TranslationAnimator& made) {
        made.duration = 0.5F;
        made.deltaTranslation = {0, 100};
        made.animationCurve = Curves::Linear;
    });
    // Six frames of 0.125 seconds outlast the 0.5 of a move. The slide starts both passes from
    // where it was built and ends at 100, while the nudge adds to its last place: 75 a pass, three
    // frames of four, makes 150.
    for (int pass = 0; pass < 2; ++pass) {
        slide.StartMoving();
        nudge.Animate();
        Frames(6, 0.125F);
    }
    EXPECT_EQ(slide.Transform().WorldPosition(), Middle + Vec2(100, 0));
    EXPECT_EQ(nudge.Transform().WorldPosition(), Middle + Vec2(0, 150)) << "each pass stops a frame short of its end";
}

TEST_F(WidgetsTest, ASizeIsCopiedOnceAndAPlaceIsFollowed) {
    SceneObject& shelf = Scene::Current().Root().AddChild("Shelf");
    SceneObject& model = shelf.AddChild("Model");
    model.Transform().Pin(Anchor::Center, {800, 200});
    model.Add<MaxWidth>();
    const auto& shadow = Spawn<CopyObjectContainer>([&](auto& made) { made.parentOfObjectToCopy = shelf; });
    const auto& band = Spawn<RectSizeCopier>([&](RectSizeCopier& made) {
        made.objectToCopy = model;
        made.copyYSize = true;
    });
    Frames();
    // Both moves and shrinks the model after its size has been copied.
    model.Transform().CenterOn(Anchor::BottomLeft, {10, 10}, {300, 400});
    Frames();

    // The centre follows to (300, 400), but the size stays 500 by 200, taken from a model 800 wide
    // that carries MaxWidth. That puts the corner at 300 - 250 = 50 and 400 - 100 = 300.
    EXPECT_EQ(shadow.Transform().WorldRect(), (Rect{{50, 300}, {500, 200}}));
    // Only the height is copied, so the width remains that of the canvas.
    EXPECT_EQ(band.Transform().Size(), Vec2(1080, 200));
}

TEST_F(WidgetsTest, ARingSpinsUntilItHasAProgressToShow) {
    auto& ring = Spawn<Talvek::Widgets::CircularProgress>([](auto& made) {
        // The word `template` is needed because `made` has a deduced type, and Add< would
        // otherwise be read as a comparison.
        made.targetImage = made.Object().template Add<Image>();
        made.Determinate = false;
    });
    Wait(std::numbers::pi_v<float> / 5);
    EXPECT_NEAR(ring.targetImage->FillAmount(), 0.1F, 0.01F);
    EXPECT_LT(ring.Transform().Rotation(), -30);

    ring.Determinate = true;
    // Beyond the range on purpose: the ring is filled to 1 and no further, and it stands upright
    // again.
    ring.Progress = 1.7F;
    Frames();
    EXPECT_EQ(ring.targetImage->FillAmount(), 1);
    EXPECT_EQ(ring.Transform().Rotation(), 0);
}

TEST_F(WidgetsTest, ANotchMakesRoomOnlyWhereThereIsOne) {
    for (const float notch : {0.F, 60.F}) {
        Screen::SetUnsafeEdges({.top = notch});
        const auto target = Spawn<NotchBehaviour>([](NotchBehaviour& made) {
                                made.Target = made.Object().AddChild("Page");
                                made.Action = NotchBehaviour::NotchAction::DisableTargetOnNotch;
                                made.PaddingTop = 80;
                            }).Target;
        EXPECT_EQ(target->IsActiveSelf(), notch == 0);
        // With a notch of 60 the page loses 80, the padding that was set, and not the height of
        // the notch. Its place is worked out even though the page is switched off.
        EXPECT_EQ(target->Transform().WorldRect(), (Rect{{}, {1080, notch == 0 ? 1920.F : 1840.F}}));
    }
}

TEST_F(WidgetsTest, AButtonsTextFollowsItsSpriteAndKeepsItsOwnColourWhenNoneIsSet) {
    const auto sprite = [] { return Sprite{std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>(4))}; };
    constexpr Color Own = Color::Hex(0x123456);
    auto& state = Spawn<EnhancedButtonState>([&](EnhancedButtonState& made) {
        auto& button = made.Object().Add<Button>();
        button.targetGraphic = made.Object().Add<Image>();
        button.disabledSprite = sprite();
        made.Object().AddChild("Caption").Add<Label>().SetColor(Own);
    });
    // Disabled comes first, so the label's own colour has to be restored after it was replaced.
    // TextMesh is not set in the builder; the component has found the caption itself.
    for (const bool interactable : {false, true}) {
        state.Object().Require<Button>().SetInteractable(interactable);
        Frames();
        EXPECT_EQ(state.TextMesh->Color(), interactable ? Own : state.DisabledTextColor);
    }
}

TEST_F(WidgetsTest, TipsRotateAmongThoseNumberedWithoutAGap) {
    using namespace Talvek::Localization;
    // Number 3 is missing, so the count ends at 2 and "four" must not appear.
    LocalizationManager::Instance().GetCurrentLanguage()->AddTranslations(
        Language::Texts{{"hint.1", "one"}, {"hint.2", "two"}, {"hint.4", "four"}}, true);
    const auto& tips = Spawn<TipsDisplayer>([](TipsDisplayer& made) {
        made.Object().Add<Label>();
        made.tipsLocalizeText = made.Object().Add<LocalizeText>();
        made.localizedCheckedPointKeyformat = "hint.{0}";
    });
    std::set<std::string> seen;
    for (int turn = 0; turn < 40; ++turn) {
        // Each frame lasts as long as one tip is shown, so 40 turns give 40 chances of a change.
        Frames(1, tips.tipTTL);
        seen.insert(tips.tipsLocalizeText->GetRawText());
    }
    EXPECT_THAT(seen, testing::ElementsAre("one", "two"));
}

} // namespace
} // namespace Zelto
