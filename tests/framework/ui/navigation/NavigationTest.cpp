/*
 * Exercises screens and popups through a real NavigationManager and checks the order in which
 * their events reach a shared diary. The fixture holds the screen and popup data, whose templates
 * build small views with a back handler, and SpawnManager hands that data to a new manager. Tests
 * then show, close and go back, with Frames or Wait wherever a result needs time, such as a
 * transition or the destruction of a view. Because the data are fixture members, they outlive the
 * scene objects made from them, even across a restart or a scene load.
 */
#include "engine/base/Lifetime.h"
#include "engine/system/device/Application.h"
#include "framework/ui/navigation/BackButtonHandler.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "framework/ui/navigation/ScreenLoader.h"
#include "framework/ui/navigation/UITransition.h"
#include "tests/framework/ui/Stage.h"

namespace Talvek::Navigation {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

// Outside the fixture because the views and the static BuildScreen write to it without knowing
// which test is running. It therefore lasts from test to test and is emptied in the fixture's
// constructor.
Testing::Diary diary;

// Writes its life to the diary, except for ticks, which are counted so that they do not mix with
// the order of the other events.
class WatchedScreen : public ScreenView {
    void OnCreated() override { diary.Note("created"); }
    void OnEnter() override { diary.Note("enter:" + Name()); }
    void OnExit() override { diary.Note("exit:" + Name()); }
    void OnRecycle() override { diary.Note("recycle"); }
    void OnTick() override { ++ticks; }

public:
    int ticks = 0;
};

class Notice : public PopupView {};

// Derives from Notice so that a search for Notice can find it too. The data is an int, and a
// listener has to cast it to exactly that type.
class Rating : public Notice {
    std::any GetResultData() override { return 4; }
};

struct NavigationTest : Testing::EngineTest {
    NavigationTest() {
        // What the views of the test before noted as they went.
        diary.Take();
        SpawnManager();
    }

    // Kept apart from the constructor because a test that restarts the run needs a second manager
    // over the same data. The null among the screens checks that an empty entry is passed over.
    void SpawnManager() {
        manager = Spawn<NavigationManager>([this](NavigationManager& made) {
            made.HomeScreen = home;
            made.Screens = {home, nullptr, a, b, kept};
            made.Popups = {notice, rating};
            made.Transitions = {instant};
        });
    }

    static void BuildScreen(SceneObject& root) {
        root.Add<WatchedScreen>();
        root.Add<BackButtonHandler>();
        diary.Watch(Testing::AddButton(root, "Play", ButtonPlace).OnClick, "play");
    }

    // Makes the template for a popup of class View. The lambda captures the fixture for `close`
    // and `grow`, so it may be used only while the fixture lives.
    template <class View>
    Template Popup(bool animated) {
        return [this, animated](SceneObject& root) {
            auto& view = Testing::Solid(root).Add<View>();
            view.DefaultResult = close;
            root.Add<Canvas>();
            root.Add<GraphicRaycaster>();
            root.Add<BackButtonHandler>();
            // Without a transition a popup closes at once; with one, the "Sheet" child is what
            // gets scaled.
            if (animated) {
                view.transition = root.Add<UITransition>();
                view.transition->scaleContent = root.AddChild("Sheet");
                view.transition->transitionIn = view.transition->transitionOut = grow;
            }
        };
    }

    // The diary listens before Show, and the identifier tells apart the notes of several popups
    // made from the same data.
    Ref<PopupView> Open(PopupData& popup, const std::string& identifier = {}) {
        auto view = manager->CreatePopup(popup, identifier);
        diary.Watch(view->OnClosed, "closed:" + identifier);
        view->Show();
        return view;
    }

    [[nodiscard]] std::string Current() const { return manager->CurrentScreen()->Name; }

    static constexpr Vec2 ButtonPlace{540, 960};
    const PopupResult close{"Close"};
    const UITransitionData grow;
    const UITransitionData instant{{.id = "instant", .duration = 0}};
    ScreenData home{"Home", BuildScreen};
    ScreenData a{"A", BuildScreen};
    ScreenData b{"B", BuildScreen};
    ScreenData kept{"Kept", BuildScreen, {.recyclable = true}};
    PopupData notice = PopupData::For<Notice>("notice", Popup<Notice>(false));
    PopupData rating = PopupData::For<Rating>("rating", Popup<Rating>(true), {.recyclable = true});
    Ref<NavigationManager> manager;
};

TEST_F(NavigationTest, TheBackKeyWalksTheHistoryAndQuitsFromHome) {
    // Screen names match whatever their case. The second "B" adds no step to the history and
    // "nowhere" changes nothing, so the first Escape leads from B to A.
    for (const char* name : {"HOME", "a", "B", "B", "nowhere"}) {
        manager->ShowScreen(name);
    }
    Press(Key::Escape);
    EXPECT_EQ(Current(), "A");
    Press(Key::Escape);
    EXPECT_EQ(Current(), "B") << "going back remembers the screen that it left";

    // Overrides the remembered screen for the next step back, and from Home a further Escape asks
    // to quit.
    manager->SetBackScreen("home");
    Press(Key::Escape);
    EXPECT_EQ(Current(), "Home");
    EXPECT_FALSE(Application::IsQuitRequested());
    Press(Key::Escape);
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(NavigationTest, AScreenIsRebuiltForEachShowUnlessItIsRecyclable) {
    manager->ShowScreen(a, {{"quiz", 3}});
    const auto first = a.GetInstance();
    EXPECT_EQ(first->Object().Name(), "[Screen] A");
    EXPECT_EQ(first->GetScreenParameter("quiz", -1), 3);
    // A parameter must be read with the type it was stored with: 3 is an int, so asking for a
    // string throws.
    EXPECT_THROW(std::ignore = first->GetScreenParameter<std::string>("quiz"), std::bad_any_cast);

    manager->ShowScreen(a);
    // The old view exits before the new one is created. The parameters belong to one show, so the
    // second view falls back to -1.
    EXPECT_EQ(diary.Take(), "created enter:A exit:A created enter:A");
    EXPECT_EQ(a.GetInstance()->GetScreenParameter("quiz", -1), -1);
    // The replaced view is gone once a frame has passed, and the reference to it then tests false.
    Frames();
    EXPECT_FALSE(first);

    manager->ShowScreen(kept);
    manager->ShowScreen(kept);
    // A recyclable screen is created once; its second show gives "recycle" in place of "created".
    EXPECT_EQ(diary.Take(), "exit:A created enter:Kept exit:Kept recycle enter:Kept");
}

TEST_F(NavigationTest, ARefusedScreenChangesNothing) {
    struct Veto : NavigationHook {
        bool Check(const ScreenData& /*destination*/, const ScreenParameters& parameters) override {
            return parameters.contains("pass");
        }
    } veto;
    // A is refused by its hook and B has no template to build from. In both cases Home stays
    // without even an exit.
    a.Hooks = {veto};
    b.Template = {};
    manager->ShowScreen(home);
    manager->ShowScreen(a);
    manager->ShowScreen(b);
    EXPECT_EQ(diary.Take(), "created enter:Home");

    // The loader passes the "pass" parameter that the hook looks for, so the screen refused above
    // now opens.
    Spawn<ScreenLoader>([this](ScreenLoader& loader) {
        loader.ScreenToLoad = a;
        loader.Parameters = {{"pass", "word"}};
    });
    Frames();
    EXPECT_EQ(a.GetInstance()->GetScreenParameter<std::string>("pass"), "word");
}

TEST_F(NavigationTest, WarmedViewsWaitHiddenForTheirFirstUse) {
    kept.WarmUp = rating.WarmUp = notice.WarmUp = true;
    Frames();
    SceneObject& scene = Scene::Current().Root();
    // The notice is not recyclable, so it is not built ahead although its flag is set.
    EXPECT_FALSE(scene.Find("[Popup] notice"));
    SceneObject* warmed = scene.Find("[Popup] rating");
    ASSERT_TRUE(warmed);
    EXPECT_FALSE(warmed->IsActiveSelf());
    // The first use takes the very object that was warmed and adds the identifier to its name.
    EXPECT_EQ(&Open(rating, "x")->Object(), warmed);
    EXPECT_EQ(warmed->Name(), "[Popup] rating #x");

    manager->ShowScreen(kept);
    // One "created" and no "recycle": a first show of a warmed screen does not count as a reuse.
    EXPECT_EQ(diary.Take(), "created enter:Kept");
}

TEST_F(NavigationTest, AScreenShownInAnEarlierRunIsWarmedUpAgainInTheNext) {
    kept.WarmUp = true;
    manager->ShowScreen(kept);
    // `kept` lives through the restart while its view does not, so the data must not go on
    // believing that a view exists.
    Restart();
    SpawnManager();
    Frames();
    SceneObject* warmed = Scene::Current().Root().Find("[Screen] Kept");
    ASSERT_TRUE(warmed);
    EXPECT_FALSE(warmed->IsActiveSelf());
}

TEST_F(NavigationTest, AScreenEnrolsNothingOfItsOwnForTheEndOfTheRun) {
    manager->ShowScreen(a);
    Frames();
    // Counted after a first screen has been shown, so that anything enrolled once for all screens
    // is already in the number. The three screens below die at the end of each turn and must not
    // raise it.
    const std::size_t enrolled = Lifetime::Enrolled();
    for (int made = 0; made < 3; ++made) {
        ScreenData screen{"Made", BuildScreen};
        screen.Warm();
    }
    EXPECT_EQ(Lifetime::Enrolled(), enrolled);
}

TEST_F(NavigationTest, EnabledViewsTickOnTheHalfSecondsOfTheWallClock) {
    manager->ShowScreen(kept);
    // The reference stays valid after the switch to A because `kept` is recyclable and its view is
    // hidden, not destroyed.
    const int& ticks = kept.GetInstance()->Object().Require<WatchedScreen>().ticks;
    manager->SetEnabled(false);
    // The clock starts at 0.7 seconds. At 1.45 there has been no tick, and by 2.55 there have been
    // two, at 1.5 and 2.5, so a tick falls once a second at the half and not at intervals counted
    // from the start.
    WallClock::Set(DateTime::FromCivil(2024, 5, 1, 700ms));
    manager->SetEnabled(true);
    Wait(0.75F);
    EXPECT_EQ(ticks, 0);
    Wait(1.1F);
    EXPECT_EQ(ticks, 2);
    manager->ShowScreen(a);
    Wait(2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(NavigationTest, PopupsAreFoundByNameAndByClass) {
    // Popup names, unlike screen names, must match in case.
    EXPECT_FALSE(manager->CreatePopup("NOTICE"));
    EXPECT_EQ(manager->CreatePopup("notice")->Name(), "notice");
    EXPECT_EQ(manager->CreatePopup<Rating>()->Name(), "rating");
    manager->Popups = {rating};
    EXPECT_EQ(manager->CreatePopup<Notice>()->Name(), "rating") << "a subclass counts";
    // Three popups have been created by now, but one enters this list only when it is shown.
    EXPECT_TRUE(PopupView::AllPopups().empty());

    // `notice` is no longer in the manager's list, yet it opens, because its data is passed
    // directly.
    const auto first = Open(notice, "one");
    UIView::ShowPopup<Rating>();
    EXPECT_EQ(NavigationManager::FindPopup("one"), first);
    EXPECT_EQ(NavigationManager::FindPopups<Notice>().size(), 2U);
    EXPECT_EQ(NavigationManager::FindPopup<Rating>().Get(), NavigationManager::GetForegroundedPopup().Get());
}

TEST_F(NavigationTest, PopupsStackAboveTheHighestOpenOneAndCloseNewestFirst) {
    EXPECT_EQ(Open(notice, "a")->SortingOrder(), 101);
    const auto middle = Open(notice, "b");
    // A second Show of an open popup changes nothing, just as the second Close of b gives no
    // second note.
    Open(notice, "c")->Show();
    middle->Close();
    middle->Close();
    // The orders are a 101, b 102 and c 103. The gap that b leaves is not filled: d goes above c,
    // at 104.
    EXPECT_EQ(Open(notice, "d")->Object().Require<Canvas>().SortingOrder(), 104);

    NavigationManager::CloseAllPopups();
    EXPECT_EQ(diary.Take(), "closed:b closed:d closed:c closed:a");
    EXPECT_EQ(Open(notice)->SortingOrder(), 101);
}

TEST_F(NavigationTest, APopupTakesTouchesAndOneBackPressFromWhatLiesUnderIt) {
    // Built first, so that its handler runs before those that it uncovers.
    const auto upper = manager->CreatePopup(notice);
    manager->ShowScreen(home);
    Open(notice, "lower");
    upper->SetSortingOrder(102);
    upper->Show();
    diary.Take();

    Tap(ButtonPlace);
    Press(Key::Escape);
    EXPECT_FALSE(upper);
    // Neither "play" nor "closed:lower" is there, so the tap was stopped and the back press was
    // spent on the upper popup alone.
    EXPECT_EQ(diary.Take(), "");
    Press(Key::Escape);
    Tap(ButtonPlace);
    EXPECT_EQ(diary.Take(), "closed:lower play");
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(NavigationTest, APopupReportsBeforeItsOutTransitionAndHidesAfterIt) {
    const auto popup = Open(rating);
    popup->OnResult.Connect([](const PopupResultRef& result) { diary.Note(result->Name()); });
    popup->OnResultWithData.Connect(
        [](const PopupResultRef&, const std::any& stars) { diary.Note(std::to_string(std::any_cast<int>(stars))); });
    diary.Watch(PopupView::OnPopupClosed, "any");
    diary.Watch(popup->transition->OnTransitionInComplete, "in");
    diary.Watch(popup->transition->OnTransitionOutComplete, "out");

    popup->Close();
    popup->Close();
    // Closing comes in the middle of the opening transition, so "in" is missing here and below.
    // The popup stays visible until the out transition has run.
    EXPECT_EQ(diary.Take(), "Close 4 closed: any");
    EXPECT_TRUE(popup->Object().IsActiveSelf());
    Wait(0.5F);
    EXPECT_FALSE(popup->Object().IsActiveSelf());
    EXPECT_EQ(diary.Take(), "out");

    // The hidden popup is taken again. The name "unknown" matches no transition, and "instant"
    // lasts no time, so "out" is noted within Close itself.
    EXPECT_EQ(manager->CreatePopup(rating, {}, PopupPersistenceMode::Inherit, "unknown", "instant"), popup);
    popup->Show();
    popup->Close();
    EXPECT_EQ(diary.Take(), "any out") << "the listeners of its last use are gone";
}

TEST_F(NavigationTest, ARecyclablePopupCanBeOpenedAgainFromItsOwnClose) {
    const auto first = Open(rating, "first");
    Ref<PopupView> second;
    // The first popup is still on its way out here and cannot be reused yet, so a second is built.
    // The first is then destroyed and not kept.
    first->OnClosed.Connect([&] { second = Open(rating, "second"); });
    first->Close();
    Wait(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(NavigationManager::GetForegroundedPopup(), second);
    Press(Key::Escape);
    EXPECT_EQ(diary.Take(), "closed:first closed:second");
}

TEST_F(NavigationTest, ASceneLoadDuringATransitionKeepsOnlyPersistentPopups) {
    Scene::Current().Load([] {});
    const auto passing = Open(rating);
    const auto staying = manager->CreatePopup(notice, {}, PopupPersistenceMode::Persistent);
    staying->Show();
    // The new scene brings a manager of its own, which gives way to the one that came through the
    // first load.
    Scene::Current().Load([] { Spawn<NavigationManager>(); });
    Wait(1);
    EXPECT_FALSE(passing);
    EXPECT_THAT(PopupView::AllPopups(), testing::ElementsAre(staying));
    EXPECT_EQ(NavigationManager::Instance(), manager);
    // The rating's data must notice that its view went with the old scene and build another.
    EXPECT_TRUE(Open(rating)->Object().IsActiveSelf());
}

TEST_F(NavigationTest, ATransitionStepsAtOnceAndCompletesAFrameAfterItsEnd) {
    // Sets the length of the current frame to 0.1 seconds, which Show uses at once for its first
    // step: hence 0.5 before another frame has run. The next frame reaches 1, and the report
    // follows one frame later.
    Frames(1, 0.1F);
    const auto popup = Open(rating);
    diary.Watch(popup->transition->OnTransitionInComplete, "in");
    const RectTransform& sheet = popup->transition->scaleContent->Transform();
    EXPECT_FLOAT_EQ(sheet.LocalScale().x, 0.5F);
    Frames(1, 0.1F);
    EXPECT_FLOAT_EQ(sheet.LocalScale().x, 1);
    EXPECT_EQ(diary.Take(), "");
    Frames(1, 0.1F);
    EXPECT_EQ(diary.Take(), "in");
}

} // namespace
} // namespace Talvek::Navigation
