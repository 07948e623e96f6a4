#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Zelto {

/// What the shop asks of a kind of item before it makes one.
class IShopItem {
public:
    virtual ~IShopItem() = default;

    /// The id of the offers that this kind shows.
    [[nodiscard]] virtual std::string ItemTemplateId() const = 0;
    [[nodiscard]] virtual bool CanBeDisplay(const std::string& iapId) const = 0;
};

/// How to build one item, and what its kind answers.
struct ShopItemTemplate {
    /// For a template whose root carries an `Item`.
    template <std::derived_from<IShopItem> Item>
    [[nodiscard]] static ShopItemTemplate For(Engine::Template build) {
        return {std::make_shared<const Item>(), std::move(build)};
    }

    std::shared_ptr<const IShopItem> prototype;
    Engine::Template build;
};

/// The templates that the shop's offers are shown with.
class ShopConfig {
public:
    struct ShopItemTemplates {
        ShopItemTemplate shopItemTemplate;
        /// For an offer that has a line to itself; may be left out.
        ShopItemTemplate landscapeShopItemTemplate;
    };

    explicit ShopConfig(const std::vector<ShopItemTemplates>& shopItemsTemplates);

    /// Null for a form that was left out and, with a warning, for an unknown id.
    [[nodiscard]] const ShopItemTemplate* GetItemTemplate(const std::string& id, bool isLandscape) const;

private:
    std::map<std::string, ShopItemTemplates> shopItemTemplatesById;
};

} // namespace Zelto
