/*
 * Shares one Mersenne Twister between its fraction and integer draws, so a seed repeats its
 * results only when the calls come in the same order.
 */
#include "framework/core/providers/RandomProvider.h"

#include <stdexcept>

#include "engine/base/DateTime.h"

namespace Talvek::Utilities {

RandomProvider::RandomProvider() : rand(Engine::DateTime::UtcNow().Ticks().count()) {}

RandomProvider::RandomProvider(int randomSeed) : rand(randomSeed) {}

double RandomProvider::GetRandomValue() {
    return std::uniform_real_distribution<>()(rand);
}

double RandomProvider::GetRandomValue(double minValue, double maxValue) {
    return minValue + (maxValue - minValue) * GetRandomValue();
}

int RandomProvider::GetRandomInt(int minInclusive, int maxExclusive) {
    if (minInclusive > maxExclusive) {
        throw std::invalid_argument("The lower bound of a draw lies above its upper bound.");
    }
    if (minInclusive == maxExclusive) {
        return minInclusive;
    }
    // The distribution includes both ends, so bounds 1 and 7 draw 1 to 6.
    return std::uniform_int_distribution(minInclusive, maxExclusive - 1)(rand);
}

} // namespace Talvek::Utilities
