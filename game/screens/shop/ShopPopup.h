#pragma once

#include "game/core/views/BasePopup.h"

namespace Zelto {

/// The shop, whose offers a `ShopContainer` lists.
class ShopPopup : public BasePopup {};

} // namespace Zelto
