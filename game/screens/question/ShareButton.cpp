/*
 * Passes a screenshot, or the target image's texture, to the application manager along with
 * localized texts and the store address. Both ways finish in the same tracking event and click
 * sound.
 */
#include "game/screens/question/ShareButton.h"

#include "engine/system/media/Audio.h"
#include "framework/core/analytics/TalvekTracker.h"
#include "framework/online/localization/LocalizationExtension.h"
#include "game/core/application/AppConfig.h"
#include "game/core/application/ApplicationManager.h"

namespace Zelto {

using Talvek::Localization::Localize;

namespace {

void AcknowledgeClick() {
    Talvek::Utilities::TalvekTracker::Instance().TrackEvent("click_share");
    Engine::Audio::Play("click");
}

} // namespace

void ShareButton::TakeScreenshotAndShare() {
    ApplicationManager::TakeScreenshotAndShare(Localize("share.subject"), Localize("share.message"),
                                               AppConfig::Instance().GetStoreUrl());
    AcknowledgeClick();
}

void ShareButton::ShareImageAndText() const {
    // The two texts are joined without a separator, so the additional text has to bring its own:
    // "Hi" and "Play" would give "HiPlay".
    Share(Localize("share.subject"), additionalText + Localize("share.message"), AppConfig::Instance().GetStoreUrl());
}

void ShareButton::Share(std::string subject, std::string message, std::string url) const {
    // Without a sprite there is no texture to pass on, and the tap is neither tracked nor heard.
    if (const Engine::Sprite& picture = targetImage->Sprite()) {
        ApplicationManager::ShareImageAndText(std::move(subject), std::move(message), std::move(url), picture.texture);
        AcknowledgeClick();
    }
}

} // namespace Zelto
