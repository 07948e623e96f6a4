#pragma once

#include "engine/scene/Component.h"
#include "framework/online/localization/LocalizationManager.h"

namespace Talvek::Localization {

/// What a button is wired to in order to change the language.
class LanguageSwitcher : public Engine::Component {
public:
    void SetLanguageById(int languageId) { LocalizationManager::Instance().SetCurrentLanguage(languageId); }
};

} // namespace Talvek::Localization
