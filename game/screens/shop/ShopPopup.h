#pragma once

#include "game/core/views/BasePopup.h"

namespace Zelto {

/// The shop, whose offers a `ShopContainer` lists.
class ShopPopup : public BasePopup {
public:
    /// The identifier says where the player came from.
    static void Open(std::string identifier);
};

} // namespace Zelto
