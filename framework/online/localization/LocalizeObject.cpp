#include "framework/online/localization/LocalizeObject.h"

#include "framework/online/localization/LocalizationManager.h"

namespace Talvek::Localization {

void LocalizeObject::OnEnable() {
    languageChanged = LocalizationManager::Instance().OnLanguageChanged.Subscribe(this, &LocalizeObject::UpdateObjects);
}

void LocalizeObject::UpdateObjects() {
    const auto& manager = LocalizationManager::Instance();
    if (!Select(manager.GetCurrentLanguage().get()) && FallbackToDefaultLanguage) {
        Select(manager.GetDefaultLanguage().get());
    }
}

bool LocalizeObject::Select(const Language* language) {
    bool matched = false;
    for (const auto& [languageId, target] : Objects) {
        if (language && target) {
            const bool isOwn = languageId == language->LanguageId;
            target->SetActive(isOwn);
            matched = matched || isOwn;
        }
    }
    return matched;
}

} // namespace Talvek::Localization
