#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/device/Screen.h"

namespace Engine {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// A picture in ordinary memory: rows from the top, four bytes a pixel (red, green, blue, straight alpha).
class Texture {
public:
    /// The longest side worth keeping of a picture from outside: the zoom shows one at most twice as wide as the
    /// screen, and so at 2,160 pixels on a screen of its own size. A larger window magnifies it with the rest.
    static constexpr int LargestShownSide = static_cast<int>(2 * Screen::ReferenceSize.x);

    Texture(int width, int height, std::vector<std::uint8_t> pixels);

    /// Reads PNG or JPEG; null for anything else, or for a size that is out of all reason.
    [[nodiscard]] static TexturePtr Decode(std::string_view bytes);
    /// The same, scaled down as it is read until its longer side is at most `longestSide`. Then a JPEG need not be
    /// held at its full size at any time, and may be larger than a picture that is read whole.
    [[nodiscard]] static TexturePtr Decode(std::string_view bytes, int longestSide);

    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] std::span<const std::uint8_t> Pixels() const { return pixels; }
    /// The memory that it holds: its pixels, and the bytes that it was decoded from when it kept them.
    [[nodiscard]] std::size_t Bytes() const { return pixels.size() + encoded.size(); }

    /// A texture that was decoded whole from the same format, from bytes no larger than its pixels, hands those bytes
    /// back, which costs nothing.
    [[nodiscard]] std::string EncodePng() const;
    [[nodiscard]] std::string EncodeJpeg(int quality) const;

    /// A copy of the region whose top-left corner is `left`, `top`.
    [[nodiscard]] TexturePtr Crop(int left, int top, int cropWidth, int cropHeight) const;

    /// For logs and the driver.
    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string text) const { name = std::move(text); }

private:
    /// Null for anything but a PNG.
    [[nodiscard]] static TexturePtr DecodePng(std::string_view bytes);
    [[nodiscard]] static TexturePtr DecodeJpeg(std::string_view bytes, int longestSide);
    /// Keeps the bytes that it was decoded from, if they are the picture.
    void KeepIfWhole(std::string_view bytes, std::uint64_t claimedWidth, std::uint64_t claimedHeight);

    int width;
    int height;
    std::vector<std::uint8_t> pixels;
    std::string encoded;
    mutable std::string name;
};

} // namespace Engine
