/*
 * Times drawn frames of a made-up board or of a real game screen, and holds them against a cheaper
 * or busier way to spend the same time. FrameTargets pairs a trial with a scene through OnBoard or
 * OnScreen, and the scene is built only when the target runs. Sliding trials compare the game's
 * own frames with a bare loop that replays a snapshot of them. Still trials run the program's
 * window loop and compare the processor time of an idle scene with that of a moving one. The
 * scrolling target compares a long home list with a short one.
 */
#include <array>
#include <ctime>

#include <SDL.h>

#include "engine/scene/Time.h"
#include "engine/system/device/Application.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/loop/FrameLoop.h"
#include "engine/ui/loop/WindowLoop.h"
#include "engine/ui/text/Label.h"
#include "tests/bench/Measure.h"
#include "tests/bench/Stage.h"
#include "tests/bench/WholeGame.h"
#include "tools/driver/GameState.h"
#include "tools/driver/Sight.h"

namespace Testing {
namespace {

using namespace Engine;

// 75 tiles of four objects make 300; the 15 rows and the root come on top. Keep this a multiple of
// TilesPerRow, because BuildBoard fills whole rows and would otherwise build more tiles than this
// says.
constexpr int Tiles = 75;
constexpr int TilesPerRow = 5;

/// Four objects: a shadow, a card, an icon and a caption.
void BuildTile(SceneObject& tile, int number) {
    tile.Add<LayoutElement>(LayoutElement::Wishes{.flexibleWidth = 1, .flexibleHeight = 1});
    auto& shadow = tile.Add<Image>();
    shadow.SetColor(Colors::Black.WithAlpha(0.2F));
    shadow.SetCornerRadius(24);
    auto& card = tile.AddChild("card").Add<Image>();
    card.SetCornerRadius(24);
    // The card stops 8 short of the tile's bottom edge, which leaves a strip of the shadow
    // visible.
    card.Transform().Stretch({.bottom = 8});
    auto& icon = tile.AddChild("icon").Add<Image>();
    icon.SetSprite(Sprite::Icon("coin"));
    icon.Transform().Pin(Anchor::Left, {72, 72}, {12, 4});
    auto& caption = tile.AddChild("caption").Add<Label>(std::to_string(number * 7));
    caption.SetColor(Colors::Black);
    // 84 is the icon's offset of 12 plus its width of 72, so the caption begins where the icon
    // ends.
    caption.Transform().Stretch({.left = 84});
}

/// About 300 objects.
void BuildBoard(SceneObject& root) {
    root.Add<Image>();
    root.Add<GradientFill>().SetGradient({{Color::Hex(0x6A4CF0), Color::Hex(0x2F8FE8)}});
    root.Add<VerticalLayoutGroup>(StackStyle{.spacing = 12, .padding = Insets::All(24), .fillAcross = true});
    for (int first = 0; first < Tiles; first += TilesPerRow) {
        SceneObject& row = root.AddChild("row");
        row.Add<HorizontalLayoutGroup>(StackStyle{.spacing = 12});
        row.Add<LayoutElement>(LayoutElement::Wishes{.flexibleHeight = 1});
        for (int number = first; number < first + TilesPerRow; ++number) {
            BuildTile(row.AddChild("tile"), number);
        }
    }
}

/// Taps its way from the home screen, and gives the screen on which that ends once it has settled.
SceneObject& Visit(WholeGame& game, const std::vector<std::string>& taps) {
    // With no taps the game stays on the screen it starts with. The result refers to an object in
    // the game's scene, so the caller has to keep the game alive while using it.
    game.Start();
    for (const std::string& name : taps) {
        game.driver->Tap(name);
    }
    game.driver->Wait(3);
    return *Tools::Sight().Find("[Screen] " + Tools::GameState::Read().screen.value());
}

/// Moves the whole of an object, as a screen transition does.
void Slide(SceneObject& object) {
    // Gives 1 to 20 and never 0: frame 39 puts the object at 20 and frame 40 at 1. Two frames in a
    // row therefore differ, also where the count wraps, and no frame can pass as unchanged.
    object.Transform().SetAnchoredPosition({static_cast<float>(Time::Frame() % 20) + 1, 0});
}

double MillisecondsEach(int count, const Action& frame) {
    return Milliseconds([&] {
               for (int i = 0; i < count; ++i) {
                   frame();
               }
           }) /
           count;
}

// Each round averages 10 frames of one side, and InTurn keeps the lowest of 40 such averages for
// each side.
Comparison SlidingAgainstBareLoop(SceneObject& object) {
    constexpr int Rounds = 40;
    constexpr int Frames = 10;
    Stage stage;
    const auto slide = [&] {
        Slide(object);
        stage.Frame();
    };
    // One frame has to pass through the stage before the snapshot is taken from it. It is also
    // left out of the timing.
    slide();
    const BareLoop bare(stage.Snapshot());
    return InTurn(
        Rounds, [&] { return MillisecondsEach(Frames, slide); },
        [&] { return MillisecondsEach(Frames, [&] { bare.Frame(); }); });
}

/// The same without a graphics card, as on a machine without an accelerated driver: the game draws through
/// `Rasterize`, and the bare loop through SDL's own fallback.
Comparison InSoftwareSlidingAgainstBareLoop(SceneObject& object) {
    // SDL reads this hint when it creates a renderer, so it must be set before the trial makes its
    // stage. Override priority beats an environment variable. The hint stays set for the rest of
    // the process, which does not reach other targets because each runs in a copy of its own.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    return SlidingAgainstBareLoop(object);
}

/// The processor time that a second takes in the program's own loop: left alone, and then with the object sliding.
Comparison StillAgainstSliding(SceneObject& object) {
    // Over is both the end mark and the number of timed phases, so it must stay last.
    enum Phase { WarmingUp, Still, Sliding, Over };
    constexpr std::array<double, Over> Seconds{1, 3, 3};
    std::array<double, Over> costs{};
    int phase = WarmingUp;
    double phaseStart = Time::RealNow();
    // The warm-up is therefore charged from the start of the process, but its cost is never
    // returned.
    std::clock_t processorStart = 0;
    FrameLoop::OnBeforeInput.Connect([&] {
        WallClock::Advance(FromSeconds(Time::RealDelta()));
        // Still skips this call, so that its cost is not charged to an idle game.
        if (phase != Still) {
            AwaitDriver();
        }
        if (phase == Sliding) {
            Slide(object);
        }
        if (const double elapsed = Time::RealNow() - phaseStart; elapsed >= Seconds.at(phase)) {
            // Waiting before the processor clock is read charges the wait to the phase that is
            // ending and not to the next one.
            AwaitDriver();
            // Processor milliseconds per second of real time, summed over all threads: 0.15 s of
            // processor time in a phase of 3 s gives 50. Dividing by the real length evens out
            // phases that end a little late.
            costs.at(phase) = static_cast<double>(std::clock() - processorStart) * 1000 / CLOCKS_PER_SEC / elapsed;
            processorStart = std::clock();
            phaseStart = Time::RealNow();
            if (++phase == Over) {
                Application::Quit();
            }
        }
    });
    // The offscreen devices must be chosen before the window opens. RunInWindow returns after the
    // quit above, so the locals that the handler captures by reference live as long as the loop.
    UseOffscreenDevices();
    RunInWindow();
    return {costs[Still], costs[Sliding]};
}

/// The same without a graphics card.
Comparison InSoftwareStillAgainstSliding(SceneObject& object) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    return StillAgainstSliding(object);
}

using Trial = Comparison (*)(SceneObject&);

auto OnBoard(Trial trial) {
    return [trial] { return trial(Instantiate(BuildBoard)); };
}

// The taps are captured by value, because the lists in FrameTargets are gone when the trial runs.
// The game is a local here so that it outlives the screen that the trial works on.
auto OnScreen(Trial trial, const std::vector<std::string>& taps) {
    return [trial, taps] {
        WholeGame game;
        return trial(Visit(game, taps));
    };
}

/// A brisk scroll through the home screen's list, which turns back at either end.
double ScrollingFrameMilliseconds(int quizCount) {
    constexpr int Frames = 120;
    WholeGame game(quizCount);
    auto& view = *Visit(game, {}).GetInChildren<ScrollView>();
    Stage stage;
    float step = 40;
    const auto scroll = [&] {
        const float offset = view.Offset().y + step;
        // The direction changes for the next frame only: with a maximum of 100, a step of 40 from
        // 80 gives 120, which is still passed to the view, and the following step is -40.
        step = offset < 0 || offset > view.MaxOffset().y ? -step : step;
        view.SetOffset({0, offset});
        stage.Frame();
    };
    return MillisecondsEach(Frames, scroll);
}

Comparison LongListAgainstShortOne() {
    constexpr int Rounds = 7;
    const auto with = [](int quizCount) {
        // A process for each run, since each one starts a game with a different number of quizzes.
        return [quizCount] { return InOwnProcess([&] { return ScrollingFrameMilliseconds(quizCount); }); };
    };
    return InTurn(Rounds, with(500), with(10));
}

} // namespace

std::vector<Target> FrameTargets() {
    const std::vector<std::string> toQuestion{"Quiz 1", "Question 1"};
    const std::vector<std::string> typing{"Quiz 1", "Question 1", "Type"};
    // The number is the highest ratio allowed. For the frame rows, 1.3 lets the game take 30
    // percent longer than the bare loop. For the still rows, 0.05 means that an idle screen may
    // use a twentieth of the processor time of a sliding one.
    return {{"frame/300-objects", 1.3, OnBoard(SlidingAgainstBareLoop)},
            {"frame/question", 1.3, OnScreen(SlidingAgainstBareLoop, toQuestion)},
            {"frame/300-objects/software", 1.3, OnBoard(InSoftwareSlidingAgainstBareLoop)},
            {"frame/question/software", 1.3, OnScreen(InSoftwareSlidingAgainstBareLoop, toQuestion)},
            {"frame/scrolling", 1.2, LongListAgainstShortOne},
            {"still/300-objects", 0.05, OnBoard(StillAgainstSliding)},
            {"still/home", 0.05, OnScreen(StillAgainstSliding, {})},
            {"still/quiz", 0.05, OnScreen(StillAgainstSliding, {"Quiz 1"})},
            {"still/question", 0.05, OnScreen(StillAgainstSliding, toQuestion)},
            {"still/typing", 0.03, OnScreen(StillAgainstSliding, typing)},
            {"still/typing/software", 0.03, OnScreen(InSoftwareStillAgainstSliding, typing)}};
}

} // namespace Testing
