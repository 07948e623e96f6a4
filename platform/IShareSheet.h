#pragma once

#include <string>

#include "engine/system/media/Texture.h"

namespace Platform {

struct Share {
    std::string subject;
    std::string text;
    std::string url;
    /// May be null.
    Engine::TexturePtr picture;
    /// The name of the JPEG file as which the picture is attached.
    std::string fileName;
};

/// Lets the player pass a picture and a few words on to another application.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;

    virtual void Open(const Share& share) = 0;
};

} // namespace Platform
