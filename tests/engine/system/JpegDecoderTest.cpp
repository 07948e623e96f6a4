#include "engine/system/media/JpegDecoder.h"

#include <cstdio>
#include <cstdlib>

#include "tests/support/Fixtures.h"
#include "tests/support/SolidJpeg.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::Optional;

using Testing::SolidJpeg;

constexpr JpegDecoder::Limits Roomy{.longestSide = 4096, .largestPictureSide = 8192, .heldBytes = std::size_t{1} << 30};

MATCHER_P(FirstPixelNear, expected, "") {
    return arg && std::ranges::equal(std::span(arg->rgba).first(4), expected,
                                     [](int a, int b) { return std::abs(a - b) <= 3; });
}

TEST(JpegDecoder, GivesEveryColourSpaceAsOpaqueRgba) {
    const std::vector<std::uint8_t> cyanInks{255, 0, 0, 0};
    const std::vector<std::uint8_t> invertedCyanInks{0, 255, 255, 255};
    const std::pair<std::string, std::string> cases[] = {
        {"RGB", SolidJpeg(16, 8, {200, 100, 50})},
        {"grey", SolidJpeg(16, 8, {90}, {.space = JCS_GRAYSCALE})},
        {"CMYK", SolidJpeg(16, 8, cyanInks, {.space = JCS_CMYK, .adobe = false})},
        // Photoshop's convention, which its marker announces.
        {"inverted CMYK", SolidJpeg(16, 8, invertedCyanInks, {.space = JCS_CMYK})},
    };
    const std::array<std::array<int, 4>, 4> colours{
        {{200, 100, 50, 255}, {90, 90, 90, 255}, {0, 255, 255, 255}, {0, 255, 255, 255}}};
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(cases[index].first);
        const auto decoded = JpegDecoder::Decode(cases[index].second, Roomy);

        EXPECT_THAT(decoded, FirstPixelNear(colours[index]));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->rgba.size(), std::size_t{16} * 8 * 4);
    }
}

// Scaled by eighths, to no less than the picture fitted into the longest side.
TEST(JpegDecoder, DecodesAtTheSmallestScaleThatIsLargeEnough) {
    const std::string jpeg = SolidJpeg(800, 600, {10, 20, 30});
    const std::pair<int, std::pair<int, int>> cases[] = {
        {100, {100, 75}}, {150, {200, 150}}, {400, {400, 300}}, {799, {800, 600}}, {5000, {800, 600}}};
    for (const auto& [longestSide, size] : cases) {
        const auto decoded = JpegDecoder::Decode(
            jpeg, {.longestSide = longestSide, .largestPictureSide = 800, .heldBytes = Roomy.heldBytes});
        ASSERT_TRUE(decoded) << longestSide;
        EXPECT_EQ(std::pair(decoded->width, decoded->height), size) << longestSide;
    }
}

TEST(JpegDecoder, RefusesToHoldOrReadMoreThanItsLimits) {
    // Its three components take 1,536 blocks of 64 coefficients, 196,608 bytes, until the last scan.
    const std::string progressive = SolidJpeg(256, 256, {10, 20, 30}, {.progressive = true});
    const std::string baseline = SolidJpeg(256, 256, {10, 20, 30});
    const auto decodes = [](const std::string& jpeg, int longestSide, std::size_t heldBytes, unsigned largest = 256) {
        return JpegDecoder::Decode(jpeg,
                                   {.longestSide = longestSide, .largestPictureSide = largest, .heldBytes = heldBytes})
            .has_value();
    };

    EXPECT_FALSE(decodes(progressive, 32, 196'607));
    EXPECT_TRUE(decodes(progressive, 32, 196'608));
    EXPECT_TRUE(decodes(baseline, 32, 4096));
    EXPECT_FALSE(decodes(baseline, 256, 256 * 256 * 4 - 1));
    // However small it would come out.
    EXPECT_FALSE(decodes(baseline, 32, 4096, 255));
}

// Repeated scans only warn, and each of them goes over the whole picture again: 2,000 of 26 bytes each took 9 seconds
// to decode in a picture of 4000 x 3000.
TEST(JpegDecoder, RefusesAPictureOfCountlessScans) {
    const std::string jpeg = SolidJpeg(64, 64, {10, 20, 30}, {.progressive = true});
    const std::size_t lastScan = jpeg.rfind("\xFF\xDA");
    const std::string scan = jpeg.substr(lastScan, jpeg.size() - 2 - lastScan);
    const auto withScans = [&](int count) {
        std::string many = jpeg.substr(0, lastScan);
        for (int copy = 0; copy < count; ++copy) {
            many += scan;
        }
        return JpegDecoder::Decode(many + "\xFF\xD9", Roomy).has_value();
    };

    // With the nine scans before the last, 99 and 209 in all.
    EXPECT_TRUE(withScans(90));
    EXPECT_FALSE(withScans(200));
}

} // namespace
} // namespace Engine
