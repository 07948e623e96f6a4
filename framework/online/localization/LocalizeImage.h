#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/graphics/Sprite.h"

namespace Talvek::Localization {

struct LocalizedSprite {
    int LanguageId = 0;
    Engine::Sprite Sprite;
};

/// Shows the current language's sprite in the image of its object.
class LocalizeImage : public Engine::Component {
public:
    std::vector<LocalizedSprite> Sprites;
    /// The image's own sprite when left empty.
    Engine::Sprite DefaultSprite;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { languageChanged = {}; }
    void UpdateImage();

    Engine::Subscription languageChanged;
    bool needToUpdateImage = true;
};

} // namespace Talvek::Localization
