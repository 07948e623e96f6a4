#include "engine/base/Lifetime.h"

#include <mutex>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::function<void()>> resets;
};

/// Immortal, since enrolments come from the constructors of other statics, in any order.
Registry& Registered() {
    static Immortal<Registry> registry;
    return registry.value;
}

std::function<void()> At(std::size_t index) {
    const std::scoped_lock lock(Registered().mutex);
    return Registered().resets[index];
}

} // namespace

Lifetime::~Lifetime() {
    // An instance first made by another's reset enrols meanwhile, and is taken back after them.
    for (std::size_t seen = 0, count = Enrolled(); seen < count; seen = count, count = Enrolled()) {
        for (std::size_t index = count; index > seen; --index) {
            Log::Guard(At(index - 1));
        }
    }
}

std::size_t Lifetime::Enrolled() {
    const std::scoped_lock lock(Registered().mutex);
    return Registered().resets.size();
}

void Lifetime::Enrol(std::function<void()> reset) {
    const std::scoped_lock lock(Registered().mutex);
    Registered().resets.push_back(std::move(reset));
}

} // namespace Engine
