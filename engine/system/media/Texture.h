#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// A picture in ordinary memory: rows from the top, four bytes a pixel (red, green, blue, straight alpha).
class Texture {
public:
    Texture(int width, int height, std::vector<std::uint8_t> pixels);

    /// Reads PNG or JPEG; null for anything else, or for a size that is out of all reason.
    [[nodiscard]] static TexturePtr Decode(std::string_view bytes);

    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] std::span<const std::uint8_t> Pixels() const { return pixels; }
    /// The memory that it holds: its pixels, and the bytes that it was decoded from.
    [[nodiscard]] std::size_t Bytes() const { return pixels.size() + encoded.size(); }

    /// A texture that was decoded from the same format hands those bytes back, which costs nothing.
    [[nodiscard]] std::string EncodePng() const;
    [[nodiscard]] std::string EncodeJpeg(int quality) const;

    /// A copy of the region whose top-left corner is `left`, `top`.
    [[nodiscard]] TexturePtr Crop(int left, int top, int cropWidth, int cropHeight) const;

    /// For logs and the driver.
    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string text) const { name = std::move(text); }

private:
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
    std::string encoded;
    mutable std::string name;
};

} // namespace Engine
