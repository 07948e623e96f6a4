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

/// Calls `visit` with the type and the whole of each chunk, from the header to the end marker, and tells whether they
/// all lie within the bytes. The decoder trusts a chunk's length until it has read that many bytes, and one that claims
/// more than there are would have it read on for ever.
template <class Visit>
bool ForEachChunk(std::string_view bytes, const Visit& visit) {
    constexpr std::size_t LengthTypeAndCheck = 12;
    for (std::size_t offset = PngSignature.size(); offset + LengthTypeAndCheck <= bytes.size();) {
        const std::string_view type = bytes.substr(offset + 4, 4);
        const std::size_t end = offset + LengthTypeAndCheck + BigEndian(bytes, offset, 4);
        if ((offset == PngSignature.size()) != (type == "IHDR") || end > bytes.size()) {
            return false;
        }
        visit(type, bytes.substr(offset, end - offset));
        if (type == "IEND") {
            return true;
        }
        offset = end;
    }
    return false;
}

bool FeedsPixels(std::string_view type) {
    return type == "IHDR" || type == "PLTE" || type == "tRNS" || type == "IDAT" || type == "IEND";
}

/// What the decoder needs of a PNG for its pixels, where that is not the whole of it. Text and the other ancillary
/// chunks are left out, since it would inflate each compressed one to up to 8 MB and keep a thousand of them.
std::optional<std::string> PixelChunks(std::string_view bytes) {
    bool whole = true;
    ForEachChunk(bytes, [&](std::string_view type, std::string_view /*chunk*/) { whole = whole && FeedsPixels(type); });
    if (whole) {
        return std::nullopt;
    }
    std::string kept(PngSignature);
    kept.reserve(bytes.size());
    ForEachChunk(bytes, [&](std::string_view type, std::string_view chunk) {
        if (FeedsPixels(type)) {
            kept += chunk;
        }
    });
    return kept;
}

bool StartsFrame(std::uint32_t marker) {
    // Among these codes, C4, C8 and CC are tables and a reserved code.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// The markers that stand alone, without a length: TEM and the restarts.
bool StandsAlone(std::uint32_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

/// Calls `visit` with each marker before the first scan and the bytes of its segment, until it returns true, and tells
/// whether it did. The segments are walked as the decoder walks them, so that a frame hidden where the decoder would
/// not look is not taken for the one that it decodes.
template <class Visit>
bool FindSegment(std::string_view bytes, const Visit& visit) {
    for (std::size_t offset = 2; BigEndian(bytes, offset, 1) == 0xFF;) {
        const std::uint32_t marker = BigEndian(bytes, offset + 1, 1);
        if (marker == 0xFF) {
            ++offset;
        } else if (StandsAlone(marker)) {
            offset += 2;
        } else if (const std::uint32_t length = BigEndian(bytes, offset + 2, 2);
                   marker == 0xD8 || marker == 0xD9 || marker == 0xDA || length < 2) {
            return false;
        } else if (visit(marker, bytes.substr(std::min(offset + 4, bytes.size()), length - 2))) {
            return true;
        } else {
            offset += 2 + length;
        }
    }
    return false;
}

/// The size that the header claims, which is checked before a decoder sets that much memory aside.
Size ClaimedSize(std::string_view bytes) {
    if (bytes.starts_with(PngSignature)) {
        return ForEachChunk(bytes, [](std::string_view /*type*/, std::string_view /*chunk*/) {})
                   ? Size{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)}
                   : Size{};
    }
    // A download that was cut short has no end marker, and the decoder would paint its missing part grey.
    if (!bytes.starts_with(JpegSignature) || bytes.rfind("\xFF\xD9") == std::string_view::npos) {
        return {};
    }
    Size size;
    FindSegment(bytes, [&](std::uint32_t marker, std::string_view segment) {
        if (StartsFrame(marker)) {
            size = {BigEndian(segment, 3, 2), BigEndian(segment, 1, 2)};
        }
        return StartsFrame(marker);
    });
    return size;
}

/// Hands a decoder the bytes, and tells whether it read past their end. The decoders do not ask whether a read
/// brought what they asked for, and would go on with what their buffer held before; here they find zeros, which no
/// header takes, and what they make of them is refused.
struct Reading {
    std::string_view bytes;
    std::size_t position = 0;
    bool overran = false;
};

Reading& ReadingOf(SDL_RWops* stream) {
    return *static_cast<Reading*>(stream->hidden.unknown.data1);
}

SDL_RWops StreamOver(Reading& reading) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &reading;
    stream.size = [](SDL_RWops* self) { return static_cast<Sint64>(ReadingOf(self).bytes.size()); };
    stream.seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        Reading& reading = ReadingOf(self);
        const Sint64 base = whence == RW_SEEK_CUR   ? static_cast<Sint64>(reading.position)
                            : whence == RW_SEEK_END ? static_cast<Sint64>(reading.bytes.size())
                                                    : 0;
        if (offset < -base || base + offset > static_cast<Sint64>(reading.bytes.size())) {
            return -1;
        }
        reading.position = static_cast<std::size_t>(base + offset);
        return base + offset;
    };
    stream.read = [](SDL_RWops* self, void* into, std::size_t size, std::size_t count) -> std::size_t {
        Reading& reading = ReadingOf(self);
        const std::size_t asked = size * count;
        if (asked == 0 || asked / size != count) {
            return 0;
        }
        const std::size_t whole = std::min(count, (reading.bytes.size() - reading.position) / size);
        auto* const first = static_cast<char*>(into);
        const std::size_t given = reading.bytes.substr(reading.position).copy(first, whole * size);
        std::fill(first + given, first + asked, '\0');
        reading.position += given;
        reading.overran = reading.overran || whole == 0;
        return whole;
    };
    stream.write = [](SDL_RWops* /*self*/, const void* /*data*/, std::size_t /*size*/, std::size_t /*count*/) {
        return std::size_t{0};
    };
    stream.close = [](SDL_RWops* /*self*/) { return 0; };
    return stream;
}

/// Decodes with the PNG decoder alone, so that no other format's probe reads a header from a small picture.
SDL_Surface* LoadPng(std::string_view bytes) {
    const std::optional<std::string> pixelChunks = PixelChunks(bytes);
    Reading reading{.bytes = pixelChunks ? std::string_view(*pixelChunks) : bytes};
    SDL_RWops stream = StreamOver(reading);
    SDL_Surface* decoded = IMG_LoadPNG_RW(&stream);
    if (decoded && reading.overran) {
        SDL_FreeSurface(decoded);
        return nullptr;
    }
    return decoded;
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
    // Every JPEG that is read at all fits within the largest side, and so comes out at its own size.
    return bytes.starts_with(JpegSignature) ? DecodeJpeg(bytes, static_cast<int>(MaxSide)) : DecodePng(bytes);
}

TexturePtr Texture::Decode(std::string_view bytes, int longestSide) {
    TexturePtr texture = bytes.starts_with(JpegSignature) ? DecodeJpeg(bytes, longestSide) : DecodePng(bytes);
    if (!texture) {
        return nullptr;
    }
    const auto [width, height] = SizeWithin(texture->width, texture->height, longestSide);
    return width == texture->width && height == texture->height ? texture : Resample(*texture, width, height);
}

TexturePtr Texture::DecodePng(std::string_view bytes) {
    const Size size = ClaimedSize(bytes);
    if (std::max(size.width, size.height) > MaxSide || size.width * size.height == 0 ||
        size.width * size.height > MaxPixels) {
        return nullptr;
    }
    const Surface decoded(LoadPng(bytes), SDL_FreeSurface);
    std::optional<std::vector<std::uint8_t>> pixels = decoded ? ToRgba(*decoded) : std::nullopt;
    if (!pixels) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(decoded->w, decoded->h, *std::move(pixels));
    texture->KeepIfWhole(bytes, size.width, size.height);
    return texture;
}

// The 40 megapixels bound what the decoder holds: the pixels of a picture at its own size, and the coefficients of a
// progressive one at any size.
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
