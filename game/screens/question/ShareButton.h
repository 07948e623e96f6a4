#pragma once

#include <string>

#include "engine/ui/graphics/Image.h"

namespace Zelto {

/// Hands the screen or the question's picture to the share sheet.
class ShareButton : public Engine::Component {
public:
    static void TakeScreenshotAndShare();
    /// Neither does anything without a picture.
    void ShareImage() const { Share({}, {}, {}); }
    void ShareImageAndText() const;

    /// Goes before the message.
    void SetAdditionalText(std::string text) { additionalText = std::move(text); }

    Engine::Ref<Engine::Image> targetImage;

private:
    void Share(std::string subject, std::string message, std::string url) const;

    std::string additionalText;
};

} // namespace Zelto
