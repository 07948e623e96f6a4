#include "framework/core/persistence/serialization/Texture2DSerializer.h"

#include "framework/core/images/ImageConstantes.h"

namespace Talvek::Persistence {

Engine::TexturePtr Texture2DSerializer::Deserialize(const std::optional<std::string>& bytes) const {
    return bytes ? Engine::Texture::Decode(*bytes, Engine::Texture::LargestShownSide) : nullptr;
}

std::string Texture2DSerializer::Serialize(const Engine::Texture& texture2D, std::string_view contentType) const {
    const bool isJpeg =
        contentType == ImageConstantes::JpegContentType || contentType == ImageConstantes::JpgContentType;
    return isJpeg ? texture2D.EncodeJpeg(100) : texture2D.EncodePng();
}

} // namespace Talvek::Persistence
