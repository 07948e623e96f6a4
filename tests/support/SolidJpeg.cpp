/*
 * Encodes one repeated row of pixels into memory with libjpeg at quality 100 and returns the bytes
 * as a string.
 */
#include "tests/support/SolidJpeg.h"

#include <cstdlib>

namespace Testing {

std::string SolidJpeg(int width, int height, const std::vector<std::uint8_t>& pixel, JpegEncoding encoding) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long count = 0;
    jpeg_mem_dest(&encoder, &bytes, &count);
    encoder.image_width = width;
    encoder.image_height = height;
    encoder.input_components = static_cast<int>(pixel.size());
    encoder.in_color_space = encoding.space;
    // Needs the input colour space set above, and resets the Adobe marker, so the marker is chosen
    // only after it.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 100, TRUE);
    encoder.write_Adobe_marker = encoding.adobe ? TRUE : FALSE;
    if (encoding.progressive) {
        jpeg_simple_progression(&encoder);
    }
    std::vector<std::uint8_t> row;
    for (int column = 0; column < width; ++column) {
        row.insert(row.end(), pixel.begin(), pixel.end());
    }
    jpeg_start_compress(&encoder, TRUE);
    // The one row is passed for each scanline: a height of 3 writes it three times.
    for (JSAMPROW line = row.data(); encoder.next_scanline < encoder.image_height;) {
        jpeg_write_scanlines(&encoder, &line, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::string jpeg(reinterpret_cast<const char*>(bytes), count);
    // libjpeg allocated this buffer with malloc, and destroying the encoder does not free it.
    std::free(bytes);
    return jpeg;
}

} // namespace Testing
