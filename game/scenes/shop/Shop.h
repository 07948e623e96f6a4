#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"
#include "game/core/shop/ShopConfig.h"

namespace Zelto {

void BuildShop(Engine::SceneObject& root);

/// The templates of the shop's offers, for the tuning.
[[nodiscard]] std::shared_ptr<ShopConfig> MakeShopConfig();

} // namespace Zelto
