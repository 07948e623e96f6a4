#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Talvek::Localization {

class Language;

struct LocalizedObject {
    int LanguageId = 0;
    Engine::Ref<Engine::SceneObject> TargetObject;
};

/// Keeps the current language's objects active, and those of the other languages inactive.
class LocalizeObject : public Engine::Component {
public:
    std::vector<LocalizedObject> Objects;
    bool FallbackToDefaultLanguage = true;

private:
    void OnEnable() override;
    void OnStart() override { UpdateObjects(); }
    void OnDisable() override { languageChanged = {}; }
    void UpdateObjects();
    /// Says whether any entry is of that language.
    bool Select(const Language* language);

    Engine::Subscription languageChanged;
};

} // namespace Talvek::Localization
