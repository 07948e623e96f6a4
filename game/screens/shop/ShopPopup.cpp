/*
 * Creates the shop popup through the navigation manager and shows it at once.
 */
#include "game/screens/shop/ShopPopup.h"

#include "framework/ui/navigation/NavigationManager.h"

namespace Zelto {

void ShopPopup::Open(std::string identifier) {
    Talvek::Navigation::NavigationManager::Instance()->CreatePopup<ShopPopup>(std::move(identifier))->Show();
}

} // namespace Zelto
