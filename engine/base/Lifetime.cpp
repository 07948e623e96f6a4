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
Registry& Enrolled() {
    static Immortal<Registry> registry;
    return registry.value;
}

std::function<void()> At(std::size_t index) {
    const std::scoped_lock lock(Enrolled().mutex);
    return Enrolled().resets[index];
}

std::size_t Count() {
    const std::scoped_lock lock(Enrolled().mutex);
    return Enrolled().resets.size();
}

} // namespace

Lifetime::~Lifetime() {
    // An instance first made by another's reset enrols meanwhile, and is taken back after them.
    for (std::size_t seen = 0, count = Count(); seen < count; seen = count, count = Count()) {
        for (std::size_t index = count; index > seen; --index) {
            Log::Guard(At(index - 1));
        }
    }
}

void Lifetime::Enrol(std::function<void()> reset) {
    const std::scoped_lock lock(Enrolled().mutex);
    Enrolled().resets.push_back(std::move(reset));
}

} // namespace Engine
