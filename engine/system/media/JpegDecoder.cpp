#include "engine/system/media/JpegDecoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>
// After the library, which it needs.
#include <jerror.h>

#include "engine/system/drawing/Resample.h"

namespace Engine::JpegDecoder {
namespace {

constexpr int BytesPerPixel = 4;
/// libjpeg scales by eighths while it decodes.
constexpr unsigned ScaleDenominator = 8;
/// Writers use a dozen or so. Each scan may go over every block of the picture in a few bytes, so without a limit a
/// picture could keep the decoder busy for minutes. Only the scans that the decoder reads count, and so no marker
/// within other data can make a picture look as if it had more.
constexpr int MaxScans = 100;

/// libjpeg reports an error by calling back, and expects the call not to return; so it jumps back to the start of the
/// decoding, across libjpeg's own frames only.
struct Session {
    jpeg_decompress_struct decoder{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failure{};
};

[[noreturn]] void Fail(j_common_ptr common) {
    std::longjmp(static_cast<Session*>(common->client_data)->failure, 1);
}

// The decoder fills what is missing at the end with grey and goes on; a picture that was cut short is no picture.
void Notice(j_common_ptr common, int level) {
    if (level < 0 && common->err->msg_code == JWRN_JPEG_EOF) {
        Fail(common);
    }
}

void CountScans(j_common_ptr common) {
    if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > MaxScans) {
        Fail(common);
    }
}

/// The smallest scale whose picture is at least as large as the one wanted.
unsigned ScaleNumerator(const jpeg_decompress_struct& decoder, int longestSide) {
    const auto [width, height] =
        SizeWithin(static_cast<int>(decoder.image_width), static_cast<int>(decoder.image_height), longestSide);
    for (unsigned numerator = 1; numerator < ScaleDenominator; ++numerator) {
        const auto scaled = [&](JDIMENSION side) {
            return static_cast<int>((side * numerator + ScaleDenominator - 1) / ScaleDenominator);
        };
        if (scaled(decoder.image_width) >= width && scaled(decoder.image_height) >= height) {
            return numerator;
        }
    }
    return ScaleDenominator;
}

/// What a picture of several scans holds until its last one: two bytes for each coefficient of each component.
std::size_t CoefficientBytes(const jpeg_decompress_struct& decoder) {
    std::size_t bytes = 0;
    for (int index = 0; index < decoder.num_components; ++index) {
        const jpeg_component_info& component = decoder.comp_info[index];
        bytes += std::size_t{component.width_in_blocks} * component.height_in_blocks * DCTSIZE2 * sizeof(JCOEF);
    }
    return bytes;
}

// Photoshop, which writes most of them, stores the inks inverted, and says so in its own marker.
void CmykToRgba(std::uint8_t* row, std::size_t width, bool inverted) {
    for (std::uint8_t* pixel = row; pixel != row + width * BytesPerPixel; pixel += BytesPerPixel) {
        const auto ink = [&](int index) { return inverted ? pixel[index] : 255 - pixel[index]; };
        const int black = ink(3);
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((ink(channel) * black + 127) / 255);
        }
        pixel[3] = 255;
    }
}

/// Everything here is plain data or libjpeg's, since a failure jumps out of the calls below without unwinding.
bool Run(Session& session, std::string_view bytes, Limits limits, Pixels& pixels) {
    jpeg_decompress_struct& decoder = session.decoder;
    if (setjmp(session.failure) != 0) {
        return false;
    }
    jpeg_create_decompress(&decoder);
    decoder.progress = &session.progress;
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (jpeg_read_header(&decoder, TRUE) != JPEG_HEADER_OK ||
        std::max(decoder.image_width, decoder.image_height) > limits.largestPictureSide) {
        return false;
    }
    if (jpeg_has_multiple_scans(&decoder) && CoefficientBytes(decoder) > limits.heldBytes) {
        return false;
    }
    const bool isCmyk = decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK;
    decoder.out_color_space = isCmyk ? JCS_CMYK : JCS_EXT_RGBA;
    decoder.scale_num = ScaleNumerator(decoder, limits.longestSide);
    decoder.scale_denom = ScaleDenominator;
    jpeg_calc_output_dimensions(&decoder);
    const std::size_t pitch = std::size_t{decoder.output_width} * BytesPerPixel;
    // However large a side the caller asks for, the pixels that it gets stay within what may be held.
    if (decoder.output_components != BytesPerPixel || pitch * decoder.output_height > limits.heldBytes) {
        return false;
    }
    pixels.width = static_cast<int>(decoder.output_width);
    pixels.height = static_cast<int>(decoder.output_height);
    pixels.rgba.resize(pitch * decoder.output_height);
    jpeg_start_decompress(&decoder);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = pixels.rgba.data() + decoder.output_scanline * pitch;
        jpeg_read_scanlines(&decoder, &row, 1);
        if (isCmyk) {
            CmykToRgba(row, decoder.output_width, decoder.saw_Adobe_marker != 0);
        }
    }
    jpeg_finish_decompress(&decoder);
    return true;
}

} // namespace

std::optional<Pixels> Decode(std::string_view bytes, Limits limits) {
    Session session;
    session.decoder.err = jpeg_std_error(&session.errors);
    session.errors.error_exit = Fail;
    session.errors.emit_message = Notice;
    session.progress.progress_monitor = CountScans;
    session.decoder.client_data = &session;
    // Also when the pixels cannot be had. Destroying a decoder that was never made does nothing.
    const std::unique_ptr<jpeg_decompress_struct, decltype(&jpeg_destroy_decompress)> owner(&session.decoder,
                                                                                            jpeg_destroy_decompress);
    Pixels pixels;
    return Run(session, bytes, limits, pixels) ? std::optional(std::move(pixels)) : std::nullopt;
}

} // namespace Engine::JpegDecoder
