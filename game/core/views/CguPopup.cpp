/*
 * Stores acceptance under one preference key, where only the value 1 counts as accepted.
 */
#include "game/core/views/CguPopup.h"

#include "engine/system/storage/Preferences.h"

namespace Zelto {

bool CguPopup::HasBeenAccepted() {
    return Engine::Preferences::GetInt(cacheKey) == 1;
}

void CguPopup::Close(const Talvek::Navigation::PopupResultRef& result) {
    // Any other result closes the popup and leaves the stored value as it was.
    if (IsResult(result, "Yes")) {
        Engine::Preferences::SetInt(cacheKey, 1);
    }
    ClassicPopup::Close(result);
}

} // namespace Zelto
