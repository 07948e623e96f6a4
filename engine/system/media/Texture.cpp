#include "engine/system/media/Texture.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/system/drawing/Resample.h"
#include "engine/system/media/JpegDecoder.h"

namespace Engine {
namespace {

constexpr int BytesPerPixel = 4;
constexpr std::uint64_t MaxSide = 16'384;
constexpr std::uint64_t MaxPixels = 40'000'000;
/// What a header may add to the pixels of an honest picture, as the metadata of a camera does to a small one.
constexpr std::size_t HeaderRoom = std::size_t{64} << 10;
constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JpegSignature = "\xFF\xD8\xFF";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Size {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
};

/// Bytes past the end read as nothing.
std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(std::min(offset, bytes.size()), count)) {
        number = number << 8 | byte;
    }
    return number;
}

/// The size that the header claims, which is checked before a decoder sets that much memory aside.
Size ClaimedSize(std::string_view bytes) {
    if (bytes.starts_with(PngSignature)) {
        return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
    }
    // A download that was cut short has no end marker, and the decoder would paint its missing part grey.
    if (!bytes.starts_with(JpegSignature) || bytes.rfind("\xFF\xD9") == std::string_view::npos) {
        return {};
    }
    for (std::size_t offset = 2; BigEndian(bytes, offset, 1) == 0xFF;) {
        const std::uint32_t marker = BigEndian(bytes, offset + 1, 1);
        if (const bool startsFrame = marker >= 0xC0 && marker <= 0xC2; startsFrame) {
            return {BigEndian(bytes, offset + 7, 2), BigEndian(bytes, offset + 5, 2)};
        }
        offset += marker == 0xFF ? 1 : 2 + BigEndian(bytes, offset + 2, 2);
    }
    return {};
}

std::vector<std::uint8_t> CopyRows(const std::uint8_t* first, std::size_t pitch, int width, int height) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * BytesPerPixel;
    std::vector<std::uint8_t> pixels(rowBytes * height);
    for (int row = 0; row < height; ++row) {
        std::copy_n(first + row * pitch, rowBytes, pixels.data() + row * rowBytes);
    }
    return pixels;
}

/// The decoder's pixels as a texture holds them. Most are converted straight into place, since a picture in between
/// would add its size to the peak of every decoding.
std::optional<std::vector<std::uint8_t>> ToRgba(SDL_Surface& decoded) {
    const std::size_t pitch = static_cast<std::size_t>(decoded.w) * BytesPerPixel;
    if (SDL_ISPIXELFORMAT_INDEXED(decoded.format->format) || SDL_HasColorKey(&decoded)) {
        const Surface rgba(SDL_ConvertSurfaceFormat(&decoded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        return rgba ? std::optional(
                          CopyRows(static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch, rgba->w, rgba->h))
                    : std::nullopt;
    }
    std::vector<std::uint8_t> pixels(pitch * decoded.h);
    if (SDL_ConvertPixels(decoded.w, decoded.h, decoded.format->format, decoded.pixels, decoded.pitch,
                          SDL_PIXELFORMAT_RGBA32, pixels.data(), static_cast<int>(pitch)) != 0) {
        return std::nullopt;
    }
    return pixels;
}

/// Gives what `save` writes of the texture to a stream.
template <class Save>
std::string Encode(const Texture& texture, const Save& save) {
    // The encoders only read the surface.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texture.Pixels().data()),
                                                             texture.Width(), texture.Height(), BytesPerPixel * 8,
                                                             texture.Width() * BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops* /*self*/, Sint64 /*offset*/, int /*whence*/) -> Sint64 { return -1; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (!surface || save(surface.get(), &stream) != 0) {
        throw std::runtime_error(fmt::format("A picture could not be encoded: {}", SDL_GetError()));
    }
    return bytes;
}

} // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels)
    : width(width), height(height), pixels(std::move(pixels)) {
    if (width < 0 || height < 0 || this->pixels.size() != static_cast<std::size_t>(width) * height * BytesPerPixel) {
        throw std::invalid_argument("A texture's pixels do not match its size.");
    }
}

TexturePtr Texture::Decode(std::string_view bytes) {
    const Size size = ClaimedSize(bytes);
    if (std::max(size.width, size.height) > MaxSide || size.width * size.height == 0 ||
        size.width * size.height > MaxPixels) {
        return nullptr;
    }
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                          SDL_FreeSurface);
    std::optional<std::vector<std::uint8_t>> pixels = decoded ? ToRgba(*decoded) : std::nullopt;
    if (!pixels) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(decoded->w, decoded->h, *std::move(pixels));
    texture->KeepIfWhole(bytes, size.width, size.height);
    return texture;
}

TexturePtr Texture::Decode(std::string_view bytes, int longestSide) {
    TexturePtr texture = bytes.starts_with(JpegSignature) ? DecodeJpeg(bytes, longestSide) : Decode(bytes);
    if (!texture) {
        return nullptr;
    }
    const auto [width, height] = SizeWithin(texture->width, texture->height, longestSide);
    return width == texture->width && height == texture->height ? texture : Resample(*texture, width, height);
}

// The 40 megapixels of a picture read whole bound only what the decoder holds here.
TexturePtr Texture::DecodeJpeg(std::string_view bytes, int longestSide) {
    const Size size = ClaimedSize(bytes);
    if (std::max(size.width, size.height) > MaxSide || size.width * size.height == 0) {
        return nullptr;
    }
    auto decoded = JpegDecoder::Decode(bytes, {.longestSide = longestSide,
                                               .largestPictureSide = static_cast<unsigned>(MaxSide),
                                               .heldBytes = MaxPixels * BytesPerPixel});
    if (!decoded) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(decoded->width, decoded->height, std::move(decoded->rgba));
    texture->KeepIfWhole(bytes, size.width, size.height);
    return texture;
}

// Those of a picture read at a smaller scale, or past its pixels and room for the metadata of a header, hold more than
// the picture.
void Texture::KeepIfWhole(std::string_view bytes, std::uint64_t claimedWidth, std::uint64_t claimedHeight) {
    if (static_cast<std::uint64_t>(width) == claimedWidth && static_cast<std::uint64_t>(height) == claimedHeight &&
        bytes.size() <= pixels.size() + HeaderRoom) {
        encoded = bytes;
    }
}

std::string Texture::EncodePng() const {
    if (encoded.starts_with(PngSignature)) {
        return encoded;
    }
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Texture::EncodeJpeg(int quality) const {
    if (encoded.starts_with(JpegSignature)) {
        return encoded;
    }
    return Encode(*this,
                  [&](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

TexturePtr Texture::Crop(int left, int top, int cropWidth, int cropHeight) const {
    const int x = std::clamp(left, 0, width);
    const int y = std::clamp(top, 0, height);
    const int w = std::clamp(left + cropWidth, x, width) - x;
    const int h = std::clamp(top + cropHeight, y, height) - y;
    const std::size_t pitch = static_cast<std::size_t>(width) * BytesPerPixel;
    const std::size_t start = std::min(y * pitch + static_cast<std::size_t>(x) * BytesPerPixel, pixels.size());
    return std::make_shared<Texture>(w, h, CopyRows(pixels.data() + start, pitch, w, h));
}

} // namespace Engine
