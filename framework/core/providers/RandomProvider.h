#pragma once

#include <random>

namespace Talvek::Utilities {

/// The chance that every rule draws from.
class IRandomProvider {
public:
    virtual ~IRandomProvider() = default;

    /// From 0 up to, but not including, 1.
    virtual double GetRandomValue() = 0;
    virtual double GetRandomValue(double minValue, double maxValue) = 0;
    /// Equal bounds give that bound.
    virtual int GetRandomInt(int minInclusive, int maxExclusive) = 0;
};

/// Pseudo-random draws, which a seed makes repeatable.
class RandomProvider : public IRandomProvider {
public:
    /// Seeded from the wall clock.
    RandomProvider();
    explicit RandomProvider(int randomSeed);

    double GetRandomValue() override;
    double GetRandomValue(double minValue, double maxValue) override;
    int GetRandomInt(int minInclusive, int maxExclusive) override;

private:
    std::mt19937_64 rand;
};

/// Draws what it is told to, whatever the bounds.
class FakeRandomProvider : public IRandomProvider {
public:
    double GetRandomValue() override { return RandomDoubleToReturn; }
    double GetRandomValue(double /*minValue*/, double /*maxValue*/) override { return RandomDoubleToReturn; }
    int GetRandomInt(int /*minInclusive*/, int /*maxExclusive*/) override { return RandomIntToReturn; }

    int RandomIntToReturn = 0;
    double RandomDoubleToReturn = 0;
};

} // namespace Talvek::Utilities
