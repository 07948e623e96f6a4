#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphics/Material.h"
#include "engine/ui/graphics/Sprite.h"

namespace Zelto {

/// Something that the player holds an amount of, such as coins, and how it looks.
struct CountableResource {
    std::string Id;
    Engine::Sprite Icon;
    Engine::Sprite FlashIcon;
    Engine::Material FxMaterial;
};

using CountableResourcePtr = std::shared_ptr<const CountableResource>;

/// A price or a reward.
struct CountableResourceTuple {
    CountableResourcePtr Resource;
    int Amount = 0;

    /// The same resource, `factor` times over; the amount saturates.
    [[nodiscard]] CountableResourceTuple Times(int factor) const;

    bool operator==(const CountableResourceTuple&) const = default;
};

} // namespace Zelto
