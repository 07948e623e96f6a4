#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/system/media/Texture.h"

namespace Talvek::Persistence {

/// Turns pictures into the bytes that a storage holds, and back.
class ITexture2DSerializer {
public:
    virtual ~ITexture2DSerializer() = default;

    [[nodiscard]] virtual std::string_view Id() const = 0;
    /// Null for no bytes, and for bytes that are no picture.
    [[nodiscard]] virtual Engine::TexturePtr Deserialize(const std::optional<std::string>& bytes) const = 0;
    [[nodiscard]] virtual std::string Serialize(const Engine::Texture& texture2D,
                                                std::string_view contentType) const = 0;
};

/// Stores a picture as JPEG when its content type is exactly that, and else as PNG.
class Texture2DSerializer : public ITexture2DSerializer {
public:
    [[nodiscard]] std::string_view Id() const override { return "texture2DSerializer"; }
    [[nodiscard]] Engine::TexturePtr Deserialize(const std::optional<std::string>& bytes) const override;
    [[nodiscard]] std::string Serialize(const Engine::Texture& texture2D, std::string_view contentType) const override;
};

} // namespace Talvek::Persistence
