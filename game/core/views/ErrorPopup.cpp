/*
 * Shows an error code in the popup's own label, or a general title when the code is empty.
 */
#include "game/core/views/ErrorPopup.h"

#include "framework/online/localization/LocalizationExtension.h"

namespace Zelto {

void ErrorPopup::SetCode(const std::string& errorCode) {
    using Talvek::Localization::Localize;
    codeTMP->SetText(errorCode.empty() ? Localize("popup.error.title") : Localize("popup.error.code", errorCode));
}

} // namespace Zelto
