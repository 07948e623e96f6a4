/*
 * Indexes the templates by the id that their portrait prototype gives, and picks the portrait or
 * landscape form on request.
 */
#include "game/core/shop/ShopConfig.h"

#include "engine/base/Log.h"

namespace Zelto {

ShopConfig::ShopConfig(const std::vector<ShopItemTemplates>& shopItemsTemplates) {
    for (const ShopItemTemplates& templates : shopItemsTemplates) {
        // Reads the prototype, which must not be null; of two entries with the same id, emplace
        // keeps the first.
        shopItemTemplatesById.emplace(templates.shopItemTemplate.prototype->ItemTemplateId(), templates);
    }
}

const ShopItemTemplate* ShopConfig::GetItemTemplate(const std::string& id, bool isLandscape) const {
    const auto found = shopItemTemplatesById.find(id);
    if (found == shopItemTemplatesById.end()) {
        Engine::Log::Warning("ShopConfig - GetItemTemplate() - No template for the shop item {}", id);
        return nullptr;
    }
    const auto& [portrait, landscape] = found->second;
    const ShopItemTemplate& form = isLandscape ? landscape : portrait;
    return form.build ? &form : nullptr;
}

} // namespace Zelto
