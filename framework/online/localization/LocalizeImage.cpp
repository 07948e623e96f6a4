#include "framework/online/localization/LocalizeImage.h"

#include <algorithm>

#include "engine/ui/graphics/Image.h"
#include "framework/online/localization/LocalizationManager.h"

namespace Talvek::Localization {

void LocalizeImage::OnCreate() {
    if (!DefaultSprite) {
        DefaultSprite = Object().Require<Engine::Image>().Sprite();
    }
}

void LocalizeImage::OnEnable() {
    languageChanged =
        LocalizationManager::Instance().OnLanguageChanged.Subscribe(this, [this] { needToUpdateImage = true; });
    UpdateImage();
}

void LocalizeImage::OnUpdate() {
    if (needToUpdateImage) {
        UpdateImage();
    }
}

void LocalizeImage::UpdateImage() {
    needToUpdateImage = false;
    const auto language = LocalizationManager::Instance().GetCurrentLanguage();
    const auto own =
        language ? std::ranges::find(Sprites, language->LanguageId, &LocalizedSprite::LanguageId) : Sprites.end();
    Object().Require<Engine::Image>().SetSprite(own != Sprites.end() && own->Sprite ? own->Sprite : DefaultSprite);
}

} // namespace Talvek::Localization
