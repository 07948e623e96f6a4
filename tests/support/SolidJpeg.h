#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace Testing {

/// How a test picture is written.
struct JpegEncoding {
    J_COLOR_SPACE space = JCS_RGB;
    bool progressive = false;
    bool adobe = true;
};

/// A JPEG whose every pixel is `pixel`, in the colour space of the encoding and with as many channels as it has.
[[nodiscard]] std::string SolidJpeg(int width, int height, const std::vector<std::uint8_t>& pixel,
                                    JpegEncoding encoding = {});

} // namespace Testing
