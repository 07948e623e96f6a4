#include <array>
#include <cstdlib>

#include "engine/system/media/Audio.h"
#include "engine/system/media/Texture.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"
#include "tests/support/Fixtures.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

Texture Noise(int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    std::ranges::generate(pixels, [next = 0]() mutable { return next += 37; });
    return {width, height, std::move(pixels)};
}

TEST(Texture, SurvivesEncoding) {
    const Texture original = Noise(5, 3);
    const TexturePtr png = Texture::Decode(original.EncodePng());
    const TexturePtr jpeg = Texture::Decode(original.EncodeJpeg(100));

    ASSERT_TRUE(png && jpeg);
    EXPECT_THAT(std::vector(png->Pixels().begin(), png->Pixels().end()), ElementsAreArray(original.Pixels()));
    EXPECT_EQ(std::pair(jpeg->Width(), jpeg->Height()), std::pair(5, 3));
    EXPECT_TRUE(jpeg->EncodePng().starts_with("\x89PNG"));
}

TEST(Texture, ACropStaysInsideThePicture) {
    const Texture original = Noise(5, 3);
    const TexturePtr corner = original.Crop(4, 2, 10, 10);

    EXPECT_TRUE(std::ranges::equal(corner->Pixels(), original.Pixels().last(4)));
    EXPECT_TRUE(original.Crop(9, 9, 1, 1)->Pixels().empty());
}

TEST(Texture, ACorruptPictureIsNoPicture) {
    const std::string png = Noise(64, 64).EncodePng();
    const std::string jpeg = Noise(64, 64).EncodeJpeg(90);
    const std::string enormous = std::string(jpeg).replace(jpeg.find("\xFF\xC0") + 5, 4, "\x3F\xFF\x3F\xFF");

    for (const std::string& bytes :
         std::vector<std::string>{"", "<html>", png.substr(0, 10), png.substr(0, png.size() / 2),
                                  jpeg.substr(0, jpeg.size() / 2), enormous}) {
        EXPECT_FALSE(Texture::Decode(bytes)) << bytes.size() << " bytes";
    }
}

/// Red on the left, blue on the right.
Texture Halves(int width, int height) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * height);
    for (int x = 0; x < width; ++x) {
        const bool left = x < width / 2;
        std::ranges::copy(
            std::array<std::uint8_t, 4>{std::uint8_t(left ? 255 : 0), 0, std::uint8_t(left ? 0 : 255), 255},
            &pixels[static_cast<std::size_t>(x) * 4]);
    }
    for (int row = 1; row < height; ++row) {
        std::copy_n(pixels.begin(), rowBytes, pixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes));
    }
    return {width, height, std::move(pixels)};
}

std::array<int, 4> PixelAt(const Texture& texture, int x, int y) {
    const auto pixel = texture.Pixels().subspan((static_cast<std::size_t>(y) * texture.Width() + x) * 4, 4);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

MATCHER_P(Near, expected, "") {
    return std::ranges::equal(arg, expected, [](int a, int b) { return std::abs(a - b) <= 24; });
}

TEST(Texture, APictureLargerThanAskedForIsReadScaledDownAndHoldsOnlyItsPixels) {
    const Texture original = Halves(640, 480);
    const std::pair<std::string, std::string> formats[] = {{"PNG", original.EncodePng()},
                                                           {"JPEG", original.EncodeJpeg(95)}};
    for (const auto& [format, bytes] : formats) {
        SCOPED_TRACE(format);
        const TexturePtr scaled = Texture::Decode(bytes, 100);

        ASSERT_TRUE(scaled);
        EXPECT_EQ(std::pair(scaled->Width(), scaled->Height()), std::pair(100, 75));
        EXPECT_THAT(PixelAt(*scaled, 10, 37), Near(std::array{255, 0, 0, 255}));
        EXPECT_THAT(PixelAt(*scaled, 90, 37), Near(std::array{0, 0, 255, 255}));
        EXPECT_EQ(scaled->Bytes(), std::size_t{100} * 75 * 4);
        // Half is a scale at which a JPEG decodes straight away.
        EXPECT_EQ(Texture::Decode(bytes, 320)->Bytes(), std::size_t{320} * 240 * 4);
        EXPECT_EQ(Texture::Decode(bytes, 640)->Width(), 640);
    }
}

// A phone's camera takes more than a picture that is read whole may have.
TEST(Texture, APhotoTooLargeToReadWholeIsReadScaled) {
    const std::string photo = Halves(8000, 6000).EncodeJpeg(80);

    EXPECT_FALSE(Texture::Decode(photo));
    const TexturePtr scaled = Texture::Decode(photo, Texture::LargestShownSide);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(std::pair(scaled->Width(), scaled->Height()), std::pair(2160, 1620));
    EXPECT_THAT(PixelAt(*scaled, 2159, 1619), Near(std::array{0, 0, 255, 255}));
}

TEST(Texture, BytesBeyondThePictureAreNeitherKeptNorHandedBack) {
    const std::string jpeg = Noise(64, 64).EncodeJpeg(90);
    const std::string padded = jpeg + std::string(std::size_t{1} << 20, '\0');
    const TexturePtr texture = Texture::Decode(padded);

    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Bytes(), std::size_t{64} * 64 * 4);
    EXPECT_LT(texture->EncodeJpeg(100).size(), texture->Bytes());
    EXPECT_EQ(Texture::Decode(jpeg)->EncodeJpeg(100), jpeg);
}

// A photo's thumbnail has an end marker of its own.
TEST(Texture, AJpegCutShortIsNoPictureAtAnyScaleThoughAThumbnailsEndMarkerIsInIt) {
    std::string jpeg = Noise(64, 64).EncodeJpeg(90);
    jpeg.insert(2, std::string("\xFF\xFE\x00\x04\xFF\xD9", 6));

    ASSERT_TRUE(Texture::Decode(jpeg, Texture::LargestShownSide));
    EXPECT_FALSE(Texture::Decode(jpeg.substr(0, jpeg.size() - 100), Texture::LargestShownSide));
}

TEST(Audio, WithoutASoundDeviceItIsSilentAndNoError) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    const Testing::LogWatcher log;
    std::vector<std::string> asked;
    const Subscription listening = Audio::OnPlay.Subscribe([&](const std::string& name) { asked.push_back(name); });

    Audio::Open();
    Audio::PlayMusic("music");
    Audio::Playback delayed = Audio::Play("click", 1, 0.5F);
    Audio::SetVolume(Audio::Category::Music, 0.5F);
    Audio::Advance(1);
    delayed.Stop();
    Audio::Close();

    EXPECT_TRUE(log.Contains("no sound device"));
    EXPECT_THAT(asked, ElementsAre("music", "click"));
}

/// A sound device that plays into nothing, and sounds of the test's own among those of the game.
struct AudioTest : Testing::EngineTest {
    AudioTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    /// The name by which `content` is played.
    std::string Sound(const std::string& name, std::string_view content) const {
        Files::Write(sounds.Path() / (name + ".wav"), content);
        return Own(name);
    }

    [[nodiscard]] std::string Own(const std::string& name) const { return (sounds.Path().filename() / name).string(); }

    const TemporaryFolder sounds{Folders::Resources() / "sounds"};
};

TEST_F(AudioTest, MusicThatCannotBePlayedIsToldOfOnce) {
    const std::string music = Files::Read(Folders::Resources() / "sounds/music.wav").value();
    const std::vector<std::string> unplayable{Own("missing"), Sound("empty", ""), Sound("cut", music.substr(0, 20)),
                                              Sound("page", "<html>"), "../music"};
    Audio::Open();
    ASSERT_FALSE(log.Contains("no sound device"));

    for (int round = 0; round < 2; ++round) {
        for (const std::string& name : unplayable) {
            Audio::PlayMusic(name);
            Audio::PlayMusic("music");
        }
    }

    for (const std::string& name : unplayable) {
        EXPECT_EQ(log.Take(fmt::format("The music {} cannot be played", name)), 1) << name;
    }
}

TEST_F(AudioTest, AnEffectThatIsThereButCannotBePlayedIsToldOfAndAMissingOneIsNot) {
    const std::string damaged = Sound("damaged", "<html>");
    Audio::Open();
    ASSERT_FALSE(log.Contains("no sound device"));

    for (int round = 0; round < 2; ++round) {
        Audio::Play(damaged);
        Audio::Play(Own("missing"));
    }

    EXPECT_EQ(log.Take("The sound " + damaged + " cannot be played"), 1);
}

} // namespace
} // namespace Engine
