/*
 * Drives trees of scene objects through frames and compares the order in which their hooks,
 * routines and delayed calls ran. Whatever runs adds a line to one shared trace, which a test
 * takes and empties between steps so that each expectation sees only what is new. Frames and Wait
 * move time forward, and things that are deferred, such as the destroy hooks, show up only after
 * them.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Time.h"
#include "engine/scene/animation/Tween.h"
#include "engine/ui/loop/FrameLoop.h"
#include "tests/support/Fixtures.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> trace;

// Leaves the trace empty. A test that reads the trace directly instead still finds those lines in
// its next expectation.
std::vector<std::string> TakeTrace() {
    return std::exchange(trace, {});
}

// Reports each of its hooks as the object's name, a dot and the hook, and can be told to fail in
// one of them through throwsIn.
class Probe : public Component {
public:
    std::string throwsIn;

private:
    void Note(const std::string& hook) {
        // Noted before the throw, so that a failing hook still shows up in the trace.
        trace.push_back(Object().Name() + "." + hook);
        if (hook == throwsIn) {
            throw std::runtime_error("broken hook");
        }
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnApplicationQuit() override { Note("quit"); }
};

// Builds a parent with an active child and an inactive one, each with a Probe. The line "built"
// comes last in the building function, so a hook noted before it would have run on an unfinished
// tree.
SceneObject& Family() {
    return Instantiate([](SceneObject& root) {
        root.SetName("parent");
        root.Add<Probe>();
        root.AddChild("child").Add<Probe>();
        auto& hidden = root.AddChild("hidden");
        hidden.Add<Probe>();
        hidden.SetActive(false);
        trace.emplace_back("built");
    });
}

// The kind of wait is passed as a function, so that game time and real time can be tested with the
// same routine. The note is taken by value because the routine outlives the call that starts it.
Routine NoteAfter(Wait (*wait)(float), float seconds, std::string note) {
    co_await wait(seconds);
    trace.push_back(std::move(note));
}

class SceneTest : public Testing::EngineTest {
protected:
    SceneTest() { trace.clear(); }
};

TEST_F(SceneTest, HooksRunInOrderOnceTheTreeIsComplete) {
    const Ref<SceneObject> parent = Family();
    // Create runs from the children up, enable from the parent down. The inactive child gets
    // neither.
    EXPECT_THAT(TakeTrace(), ElementsAre("built", "child.create", "parent.create", "parent.enable", "child.enable"));

    Frames();
    // Every start comes before the first update, so an update may rely on what the other objects
    // set up in their start.
    EXPECT_THAT(TakeTrace(), ElementsAre("child.start", "parent.start", "child.update", "parent.update"));

    parent->Destroy();
    // Destroy disables at once but leaves the object in place until the next frame, so the Ref
    // still holds here and lets go only after Frames().
    EXPECT_THAT(TakeTrace(), ElementsAre("parent.disable", "child.disable"));
    EXPECT_TRUE(parent);

    Frames();
    EXPECT_THAT(TakeTrace(), ElementsAre("parent.destroy", "child.destroy"));
    EXPECT_FALSE(parent);
}

TEST_F(SceneTest, AChildThatIsDestroyedAfterItsParentStillGetsItsDestroyHook) {
    SceneObject& parent = Family();
    SceneObject& child = *parent.Find("child");
    // The child is already doomed through its parent when it is destroyed itself. It must get its
    // hook once, neither lost nor doubled.
    parent.Destroy();
    child.Destroy();
    TakeTrace();

    Frames();
    EXPECT_THAT(TakeTrace(), ElementsAre("parent.destroy", "child.destroy"));
}

TEST_F(SceneTest, TheFirstFoundBelowIsTheFirstOfAllThatAreFoundLeavingOutWhatWasDestroyed) {
    SceneObject& parent = Family();
    Probe& own = parent.Require<Probe>();
    EXPECT_EQ(parent.GetInChildren<Probe>(), &own);

    // A destroyed component is passed over at once, before the frame that removes it. The search
    // then moves on to the child and at last to the hidden object, so inactive objects are
    // searched too.
    own.Destroy();
    Probe* child = parent.Find("child")->Get<Probe>();
    EXPECT_EQ(parent.GetInChildren<Probe>(), child);
    EXPECT_EQ(parent.GetInChildren<Probe>(), parent.GetAllInChildren<Probe>().front());

    parent.Find("child")->Destroy();
    EXPECT_EQ(parent.GetInChildren<Probe>(), parent.Find("hidden")->Get<Probe>());
    parent.Find("hidden")->Require<Probe>().Destroy();
    EXPECT_EQ(parent.GetInChildren<Probe>(), nullptr);
}

TEST_F(SceneTest, AnInactiveObjectIsCreatedWhenFirstActivatedAndOnlyThen) {
    SceneObject& hidden = *Family().Find("hidden");
    TakeTrace();

    for (const bool active : {true, false, true}) {
        hidden.SetActive(active);
    }
    EXPECT_THAT(TakeTrace(), ElementsAre("hidden.create", "hidden.enable", "hidden.disable", "hidden.enable"));
}

TEST_F(SceneTest, AHookThatThrowsEndsOnlyItself) {
    // The probe throws in both frames, which makes two log entries. In the second frame the parent
    // still gets its update after the child's failure, and the child is not barred from running
    // again.
    Family().Find("child")->Require<Probe>().throwsIn = "update";
    Frames();
    TakeTrace();

    Frames();
    EXPECT_THAT(TakeTrace(), ElementsAre("child.update", "parent.update"));
    EXPECT_EQ(log.Take("broken hook"), 2);
}

TEST_F(SceneTest, ShutdownLosesFocusThenQuitsThenDestroys) {
    Spawn<Probe>();
    TakeTrace();
    FrameLoop::Shutdown();
    // The spawned object has no name, so its lines begin with the dot.
    EXPECT_THAT(TakeTrace(), ElementsAre(".blur", ".quit", ".disable", ".destroy"));
}

TEST_F(SceneTest, OnlyKeptObjectsSurviveALoadAndTheLoadHooksRunOnce) {
    Scene& scene = Scene::Current();
    scene.OnBeforeFirstScene.Connect([] { trace.emplace_back("before"); });
    scene.OnAfterFirstScene.Connect([] { trace.emplace_back("after"); });
    Ref<SceneObject> kept;
    Ref<SceneObject> dropped;
    // The before and after hooks enclose the first load only. The second load lets go of
    // everything that was not marked with KeepAcrossScenes.
    scene.Load([&] {
        kept = scene.Root().AddChild("kept");
        kept->KeepAcrossScenes();
        dropped = scene.Root().AddChild("dropped");
        trace.emplace_back("first");
    });
    scene.Load([] { trace.emplace_back("second"); });
    Frames();

    EXPECT_THAT(TakeTrace(), ElementsAre("before", "first", "after", "second"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

TEST_F(SceneTest, ASecondRunInTheProcessStartsAsTheFirstDid) {
    Scene& scene = Scene::Current();
    for (int run = 0; run < 2; ++run) {
        scene.OnBeforeFirstScene.Connect([] { trace.emplace_back("before"); });
        scene.Load([] { trace.emplace_back("first"); });
        Spawn<Probe>();
        Frames();
        EXPECT_THAT(TakeTrace(), ElementsAre("before", "first", ".create", ".enable", ".start", ".update")) << run;
        EXPECT_EQ(Time::Frame(), 1);

        // Leaves a stopped clock and a pending action behind on purpose. If Restart kept either,
        // the second pass would see a wrong scale or a stray line.
        Time::SetScale(0);
        FrameLoop::Defer([] { trace.emplace_back("left over"); });
        Restart();
        TakeTrace();
        EXPECT_TRUE(scene.HasFocus());
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Time::Now(), 0);
    }
}

TEST_F(SceneTest, GameTimeWaitsStopWithTheTimeScaleAndRealOnesDoNot) {
    auto& owner = Spawn<Component>();
    owner.StartRoutine(NoteAfter(Seconds, 1, "game"));
    owner.StartRoutine(NoteAfter(RealSeconds, 1, "real"));

    Time::SetScale(0);
    Wait(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("real"));

    Time::SetScale(1);
    // The second spent at scale 0 must not count, so the game wait still has its full length
    // ahead. At 60 frames a second it is unfinished after 59 and ends with the next.
    Frames(59);
    EXPECT_THAT(trace, IsEmpty());
    Frames();
    EXPECT_THAT(trace, ElementsAre("game"));
}

TEST_F(SceneTest, DeactivationStopsRoutinesAndOnlyDestructionStopsInvokes) {
    auto& owner = Spawn<Component>();
    const RoutineHandle routine = owner.StartRoutine(NoteAfter(Seconds, 0.1F, "routine"));
    owner.Invoke(0.1F, [] { trace.emplace_back("early"); });
    owner.Invoke(1, [] { trace.emplace_back("late"); });

    // Deactivation ends the routine, which was due at 0.1 s, but not the calls. The early one runs
    // during the half second of waiting, and the late one, due at 1 s, is cut off by the
    // destruction before it.
    owner.Object().SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
    Wait(0.5F);
    owner.Object().Destroy();
    Wait(1);
    EXPECT_THAT(trace, ElementsAre("early"));
}

// Runs on after destroying its own object until it next suspends, and is not resumed after that.
// Between the two the Ref still resolves and IsDestroyed() is true, which to_string writes as 1.
Routine DestroyOwnObject(Ref<Component> owner) {
    co_await NoteAfter(Seconds, 0, "inner");
    owner->Object().Destroy();
    trace.push_back("still " + std::to_string(owner->IsDestroyed()));
    co_await NextFrame();
    trace.emplace_back("never");
}

TEST_F(SceneTest, ARoutineMayDestroyItsOwnObject) {
    const Ref<Component> owner = Spawn<Component>();
    owner->StartRoutine(DestroyOwnObject(owner));
    Frames(3);
    EXPECT_THAT(trace, ElementsAre("inner", "still 1"));
    EXPECT_FALSE(owner);
}

TEST_F(SceneTest, AnExceptionInAnAwaitedRoutineIsLoggedOnceAndEndsItsCaller) {
    struct Routines {
        static Routine Outer() {
            co_await Tween({.duration = 0.1F}, [](float progress) {
                // The step at progress 0 passes, so the exception comes from a later one. It then
                // ends Outer as well, and must be logged once, not once per routine.
                if (progress > 0) {
                    throw std::runtime_error("broken step");
                }
            });
            trace.emplace_back("never");
        }
    };
    Spawn<Component>().StartRoutine(Routines::Outer());
    Wait(1);
    EXPECT_EQ(log.Take("broken step"), 1);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SceneTest, WorldPositionsFollowAnchorsScaleAndRotationAndSurviveANewParent) {
    SceneObject& parent = Scene::Current().Root().AddChild("parent");
    // The 400 by 200 box has its top left corner 100 in and 100 down, at (100, 1820), so its
    // centre is (300, 1720). The child lies on its right edge, 200 from the centre. Scale 2 makes
    // that 400, and the turn by 90 degrees points it upwards, to (300, 2120).
    parent.Transform().Pin(Anchor::TopLeft, {400, 200}, {100, -100});
    parent.Transform().SetLocalScale({2, 2});
    parent.Transform().SetRotation(90);
    SceneObject& child = parent.AddChild("child");
    child.Transform().CenterOn(Anchor::Right, {10, 10});

    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(child.Transform().WorldPosition().x, 300, 0.01);
        EXPECT_NEAR(child.Transform().WorldPosition().y, 1720 + 400, 0.01);
        // With true the child keeps its place in the world, so the second pass expects the same
        // numbers under a new parent.
        child.SetParent(Scene::Current().Root(), true);
    }
    // The child hangs below the root by now, so this would close a circle.
    EXPECT_THROW(Scene::Current().Root().SetParent(child), std::logic_error);
}

} // namespace
} // namespace Engine
