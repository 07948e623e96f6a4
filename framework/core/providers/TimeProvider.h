#pragma once

#include "engine/base/DateTime.h"

namespace Talvek::Utilities {

/// The clock that every rule reads.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    [[nodiscard]] virtual Engine::DateTime Now() const = 0;
};

/// A clock that can be set ahead or back.
class IManagedTimeProvider : public ITimeProvider {
public:
    virtual void Add(Engine::TimeSpan timeToAdd) = 0;
    virtual void ResetTimeSpanDelta(Engine::TimeSpan timeSpan) = 0;
};

/// The device's UTC clock plus an offset of its own.
class ManagedTimeProvider : public IManagedTimeProvider {
public:
    [[nodiscard]] Engine::DateTime Now() const override { return Engine::DateTime::UtcNow() + deltaTimeSpan; }
    void Add(Engine::TimeSpan timeToAdd) override { deltaTimeSpan += timeToAdd; }
    void ResetTimeSpanDelta(Engine::TimeSpan timeSpan) override { deltaTimeSpan = timeSpan; }

private:
    Engine::TimeSpan deltaTimeSpan{};
};

/// A clock that moves only when it is told to.
class FakeTimeProvider : public ITimeProvider {
public:
    explicit FakeTimeProvider(Engine::DateTime dateTimeToReturn) : dateTimeToReturn(dateTimeToReturn) {}

    [[nodiscard]] Engine::DateTime Now() const override { return dateTimeToReturn; }
    Engine::DateTime Add(Engine::TimeSpan span) { return dateTimeToReturn = dateTimeToReturn + span; }
    void SetDateTime(Engine::DateTime moment) { dateTimeToReturn = moment; }

private:
    Engine::DateTime dateTimeToReturn;
};

} // namespace Talvek::Utilities
