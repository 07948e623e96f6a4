/*
 * Names picture content types as compile-time constants and builds two tables from them: the types
 * that a download may have, and the file extension for each type. The second table is wider than
 * the first.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

/// The content types of pictures, and the extensions of their files.
namespace Talvek::Persistence::ImageConstantes {

inline constexpr std::string_view JpegContentType = "image/jpeg";
// Not a registered type, but a common spelling of the JPEG one.
inline constexpr std::string_view JpgContentType = "image/jpg";
inline constexpr std::string_view PngContentType = "image/png";
inline constexpr std::string_view GifContentType = "image/gif";
inline constexpr std::string_view BmpContentType = "image/bmp";
inline constexpr std::string_view TiffContentType = "image/tiff";
inline constexpr std::string_view SvgContentType = "image/svg+xml";
inline constexpr std::string_view WebpContentType = "image/webp";

/// The content types that are accepted from a download.
inline constexpr std::array SupportedImageExtensions{JpegContentType, JpgContentType, PngContentType};

// Searched by content type. The other way round is ambiguous, since two types share ".jpg".
inline constexpr auto ImageExtensionByContentType = std::to_array<std::pair<std::string_view, std::string_view>>({
    {JpgContentType, ".jpg"},
    {JpegContentType, ".jpg"},
    {PngContentType, ".png"},
    {GifContentType, ".gif"},
    {BmpContentType, ".bmp"},
    {TiffContentType, ".tiff"},
    {SvgContentType, ".svg"},
    {WebpContentType, ".webp"},
});

} // namespace Talvek::Persistence::ImageConstantes
