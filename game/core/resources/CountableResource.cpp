/*
 * Scales a price or reward by multiplying in 64 bits before saturating to int.
 */
#include "game/core/resources/CountableResource.h"

#include "engine/base/Saturate.h"

namespace Zelto {

CountableResourceTuple CountableResourceTuple::Times(int factor) const {
    return {Resource, Engine::Saturate<int>(std::int64_t{Amount} * factor)};
}

} // namespace Zelto
