/*
 * Covers the tick, time and random providers. Ticks are counted over simulated frames, clock
 * offsets are compared with the fixture's start time, and random draws are compared between two
 * generators with the same seed.
 */
#include <set>

#include "engine/scene/Time.h"
#include "framework/core/providers/RandomProvider.h"
#include "framework/core/providers/TickProvider.h"
#include "framework/core/providers/TimeProvider.h"
#include "tests/support/Fixtures.h"

namespace Talvek::Utilities {
namespace {

using namespace std::chrono_literals;
using ProvidersTest = Testing::EngineTest;

TEST_F(ProvidersTest, TicksAtOnceAndThenInRealTimeAcrossScenes) {
    int ticks = 0;
    EngineTickProvider::Instance().OnTick.Connect([&] { ++ticks; });
    EngineTickProvider::Instance().StartTick();
    EngineTickProvider::Instance().SetTickInterval(0.1F);
    EngineTickProvider::Instance().StartTick();
    // The second start neither ticks again nor adds a second ticker.
    EXPECT_EQ(ticks, 1);

    Engine::Time::SetScale(0);
    Engine::Scene::Current().Load([] {});
    Frames(10, 0.25F);
    // Ten frames of 0.25 seconds are 2.5 seconds, which bring two more ticks even though game time
    // stands still and the scene has changed.
    EXPECT_EQ(ticks, 3);
}

TEST_F(ProvidersTest, OffsetsOfTheClockAddUpUntilReplaced) {
    ManagedTimeProvider clock;
    clock.Add(1h);
    clock.Add(30min);
    EXPECT_EQ(clock.Now(), StartTime() + 90min);
    clock.ResetTimeSpanDelta(-1min);
    EXPECT_EQ(clock.Now(), StartTime() - 1min);
}

TEST_F(ProvidersTest, SeededDrawsRepeatAndStayInTheirBounds) {
    RandomProvider random(7);
    RandomProvider twin(7);
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) {
        const int number = random.GetRandomInt(-1, 2);
        EXPECT_EQ(number, twin.GetRandomInt(-1, 2));
        // Both generators must make the same draws in the same order, or they drift apart. The
        // upper bound of an int draw is excluded.
        EXPECT_EQ(random.GetRandomValue(10, 12), 10 + 2 * twin.GetRandomValue());
        drawn.insert(number);
    }
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.GetRandomInt(5, 5), 5);
}

} // namespace
} // namespace Talvek::Utilities
