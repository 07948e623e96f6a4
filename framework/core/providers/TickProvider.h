#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Talvek::Utilities {

/// A periodic beat.
class ITickProvider {
public:
    virtual ~ITickProvider() = default;

    /// In seconds.
    [[nodiscard]] float TickInterval() const { return tickInterval; }
    void SetTickInterval(float seconds) { tickInterval = seconds; }

    virtual void StartTick() = 0;

    Engine::Event<> OnTick;

protected:
    explicit ITickProvider(float tickInterval) : tickInterval(tickInterval) {}

private:
    float tickInterval;
};

/// Ticks in real time for the rest of the run.
class EngineTickProvider : public Engine::Component, public ITickProvider {
public:
    EngineTickProvider() : ITickProvider(1) {}

    static EngineTickProvider& Instance();

    /// Only the first call counts. It raises the first tick itself, and fixes the interval.
    void StartTick() override;

private:
    Engine::Routine TickEvery(float seconds);

    bool isInit = false;
};

/// Ticks only when it is told to.
class FakeTickProvider : public ITickProvider, public Engine::Tracked {
public:
    FakeTickProvider() : ITickProvider(0) {}

    void StartTick() override { isStarted = true; }
    void FakeTick();

private:
    bool isStarted = false;
};

} // namespace Talvek::Utilities
