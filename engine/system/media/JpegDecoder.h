#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// Reads JPEG pictures, at a smaller scale where that is enough, as libjpeg can while it decodes them.
namespace Engine::JpegDecoder {

/// Rows from the top, four bytes a pixel: red, green, blue and an opaque alpha.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// What a decoding may give and hold.
struct Limits {
    /// The picture comes out at the smallest of the decoder's scales whose sides are at least the picture's own scaled
    /// to fit this, so that the caller's last step down is a short one.
    int longestSide = 0;
    /// The longest side of a picture that is read at all, by the decoder's own reading of its header.
    unsigned largestPictureSide = 0;
    /// The most for the pixels that it gives, and for a picture of several scans (a progressive one), which is held
    /// whole at its full size until its last scan has come.
    std::size_t heldBytes = 0;
};

/// Reads a JPEG scaled down as it decodes, in place of decoding it whole and scaling that. Empty for bytes that are
/// cut short or damaged beyond the decoder's repair, and for a picture that would hold more than the limits allow.
[[nodiscard]] std::optional<Pixels> Decode(std::string_view bytes, Limits limits);

} // namespace Engine::JpegDecoder
