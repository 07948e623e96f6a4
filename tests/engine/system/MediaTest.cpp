/*
 * Makes pictures and sounds in memory, whole, damaged or oversized, and checks what Texture and
 * Audio do with them. Small helpers write PNG chunks, zlib streams and JPEG segments byte by byte,
 * so that a test can put a wrong length or a misleading marker exactly where it matters. Input
 * that might hang, crash or use much memory is decoded in a child process, whose outcome the
 * parent reads. The audio tests choose the sound driver through the environment, which has to
 * happen before Audio::Open, and then read the log.
 */
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/system/media/Audio.h"
#include "engine/system/media/Texture.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"
#include "tests/support/Fixtures.h"
#include "tests/support/SolidJpeg.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

Texture Noise(int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    // Gives 37, 74, 111 and so on, cut to a byte. As 37 is odd, all 256 values occur before any
    // repeats, and each run gives the same picture.
    std::ranges::generate(pixels, [next = 0]() mutable { return next += 37; });
    return {width, height, std::move(pixels)};
}

using Testing::SolidJpeg;

std::string BigEndian(std::uint32_t number, int bytes) {
    std::string text;
    // Starts with the highest of the bytes asked for: BigEndian(11, 2) gives 00 0B. Higher bits
    // that do not fit are left out.
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
        text += static_cast<char>(number >> shift & 0xFF);
    }
    return text;
}

/// A PNG chunk with its check.
std::string Chunk(std::string_view type, std::string_view data) {
    // The CRC-32 that PNG prescribes, over type and data but not the length. It starts with all
    // bits set and is inverted when written.
    std::uint32_t check = 0xFFFF'FFFF;
    for (const unsigned char byte : std::string(type) + std::string(data)) {
        check ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            check = check >> 1 ^ (check & 1 ? 0xEDB8'8320 : 0);
        }
    }
    return BigEndian(data.size(), 4) + std::string(type) + std::string(data) + BigEndian(~check, 4);
}

/// A zlib stream of up to `count` times 'a', at 13 bits for each run of 258.
std::string Deflated(std::size_t count) {
    std::string bytes = "\x78\x01";
    int used = 0;
    const auto put = [&](std::uint32_t code, int length) {
        // Deflate sends a Huffman code from its highest bit on, yet fills each byte from its
        // lowest bit up. A new byte is begun whenever the last one is full.
        for (int bit = length - 1; bit >= 0; --bit, used = (used + 1) % 8) {
            if (used == 0) {
                bytes += '\0';
            }
            bytes.back() = static_cast<char>(bytes.back() | (code >> bit & 1) << used);
        }
    };
    // The last block, with fixed codes: 'a', then copies of 258 from one back, then the end.
    put(0b110, 3);
    // Fixed codes for the bytes 0 to 143 are the byte plus 0x30, in 8 bits.
    put(0x30 + 'a', 8);
    for (std::size_t copied = 1; copied + 258 <= count; copied += 258) {
        // The code of length symbol 285, which means 258 bytes and takes no extra bits. The five
        // zero bits after it are the distance of one.
        put(0b11000101, 8);
        put(0, 5);
    }
    put(0, 7);
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    // Adler-32 over exactly what the copies yield, which may be less than asked for: 7,900,000
    // gives 1 + 30,620 * 258 = 7,899,961. The count must be at least 1, as count - 1 would wrap
    // around.
    for (std::size_t index = 0; index < 1 + (count - 1) / 258 * 258; ++index) {
        low = (low + 'a') % 65521;
        high = (high + low) % 65521;
    }
    return bytes + BigEndian(high << 16 | low, 4);
}

// What is known of a decoding in a child process. The growth stays 0 if the child ended before it
// could report, so it means something only together with a value in decoded.
struct Apart {
    /// None when it hung or crashed.
    std::optional<bool> decoded;
    /// How far the peak of its memory rose.
    long growthMb = 0;
};

/// Decodes in a child that has 10 seconds for it.
Apart DecodeApart(const std::string& bytes) {
    std::array<int, 2> channel{};
    EXPECT_EQ(pipe(channel.data()), 0);
    // Output still buffered would otherwise be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The signal ends a child that hangs, which the parent sees as no regular exit and so
        // leaves decoded empty.
        alarm(10);
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        const bool decoded = Texture::Decode(bytes) != nullptr;
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        // Linux counts the peak in kilobytes. A peak never falls, so memory that was freed again
        // before the end counts too.
        const long growthMb = (after.ru_maxrss - before.ru_maxrss) / 1024;
        std::ignore = write(channel[1], &growthMb, sizeof(growthMb));
        // Leaves without the exit handlers and buffers inherited from the test program.
        _exit(decoded ? 1 : 0);
    }
    // While the parent held this end open, the read below would wait forever for a child that died
    // without writing.
    close(channel[1]);
    Apart outcome;
    std::ignore = read(channel[0], &outcome.growthMb, sizeof(outcome.growthMb));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) {
        outcome.decoded = WEXITSTATUS(status) == 1;
    }
    return outcome;
}

TEST(Texture, SurvivesEncoding) {
    const Texture original = Noise(5, 3);
    const TexturePtr png = Texture::Decode(original.EncodePng());
    const TexturePtr jpeg = Texture::Decode(original.EncodeJpeg(100));

    ASSERT_TRUE(png && jpeg);
    // PNG must bring back every byte, alpha included, while for the lossy JPEG only the size is
    // compared.
    EXPECT_THAT(std::vector(png->Pixels().begin(), png->Pixels().end()), ElementsAreArray(original.Pixels()));
    EXPECT_EQ(std::pair(jpeg->Width(), jpeg->Height()), std::pair(5, 3));
    EXPECT_TRUE(jpeg->EncodePng().starts_with("\x89PNG"));
}

TEST(Texture, ACropStaysInsideThePicture) {
    const Texture original = Noise(5, 3);
    const TexturePtr corner = original.Crop(4, 2, 10, 10);

    // Of the 10 by 10 asked for, only the pixel at column 4, row 2 lies in the picture: its last
    // four bytes.
    EXPECT_TRUE(std::ranges::equal(corner->Pixels(), original.Pixels().last(4)));
    // A crop that begins outside is a texture without pixels, not a null pointer.
    EXPECT_TRUE(original.Crop(9, 9, 1, 1)->Pixels().empty());
}

TEST(Texture, ACorruptPictureIsNoPicture) {
    const std::string png = Noise(64, 64).EncodePng();
    const std::string jpeg = Noise(64, 64).EncodeJpeg(90);
    // Five bytes after the start of the frame marker, past marker, length and precision, stand
    // height and width. Both become 0x3FFF, 16,383 pixels.
    const std::string enormous = std::string(jpeg).replace(jpeg.find("\xFF\xC0") + 5, 4, "\x3F\xFF\x3F\xFF");
    // The decoder would paint what is missing grey.
    const std::string endInComment = std::string(jpeg).insert(2, "\xFF\xFE\x00\x04\xFF\xD9", 6);

    for (const std::string& bytes : std::vector<std::string>{
             "", "<html>", png.substr(0, 10), png.substr(0, png.size() / 2), jpeg.substr(0, jpeg.size() / 2), enormous,
             endInComment.substr(0, endInComment.size() / 2)}) {
        EXPECT_FALSE(Texture::Decode(bytes)) << bytes.size() << " bytes";
    }
}

TEST(Texture, LargePicturesDecodeWhole) {
    std::vector<std::uint8_t> grain(300 * 200 * 4);
    std::ranges::generate(grain, std::minstd_rand(7));
    const Texture original(300, 200, std::move(grain));
    const std::string png = original.EncodePng();
    const std::string jpeg = original.EncodeJpeg(100);
    // Random bytes hardly compress. This makes sure that the files really are as large as the test
    // needs.
    ASSERT_GT(std::min(png.size(), jpeg.size()), 16'384u);

    const TexturePtr fromPng = Texture::Decode(png);
    const TexturePtr fromJpeg = Texture::Decode(jpeg);
    ASSERT_TRUE(fromPng && fromJpeg);
    EXPECT_TRUE(std::ranges::equal(fromPng->Pixels(), original.Pixels()));
    EXPECT_EQ(std::pair(fromJpeg->Width(), fromJpeg->Height()), std::pair(300, 200));
}

TEST(Texture, AChunkLongerThanThePictureIsRefusedAtOnce) {
    const std::string png = Noise(3, 2).EncodePng();
    // The signature has 8 bytes and the header chunk 25: length 4, type 4, content 13 and check 4.
    const std::size_t afterHeader = 8 + 25;
    // Announces one byte more than 1 MiB, though only a few bytes belong to it.
    const std::string background = BigEndian(1'048'577, 4) + "bKGD" + std::string(6, '\0') + "CRC!";
    const std::string longBackground = std::string(png).insert(afterHeader, background);
    // The length stands in the four bytes before the type. This is the largest that PNG allows.
    const std::string longData = std::string(png).replace(png.find("IDAT") - 4, 4, BigEndian(0x7FFF'FFFF, 4));
    const std::string withoutEnd = png.substr(0, png.find("IEND") - 4);

    for (const std::string& bytes : {longBackground, longData, withoutEnd}) {
        // A hang or a crash leaves no value, which is not equal to false, so only an orderly
        // refusal passes.
        EXPECT_EQ(DecodeApart(bytes).decoded, false) << bytes.size() << " bytes";
    }
}

TEST(Texture, ThePixelsOfAPngCostWhatTheyAreAndItsTextNothing) {
    const std::string png = Noise(3, 2).EncodePng();
    // The keyword ends with a NUL, and the second NUL names the compression method; hence the
    // explicit length of 9.
    const std::string comment = Chunk("zTXt", std::string("Comment\0\0", 9) + Deflated(7'900'000));
    std::string comments;
    for (int count = 0; count < 60; ++count) {
        comments += comment;
    }
    // 3 MB of bytes for 474 MB of text.
    ASSERT_LT(comments.size(), 3'000'000u);

    const Apart outcome = DecodeApart(std::string(png).insert(8 + 25, comments));
    EXPECT_EQ(outcome.decoded, true);
    // Far below the 474 MB that the texts would take if they were unpacked and kept.
    EXPECT_LT(outcome.growthMb, 50);
}

TEST(Texture, TheSizeOfAJpegIsTheFrameThatTheDecoderReads) {
    // A comment holds a small frame where a walk would land that took the TEM marker for one with a length.
    const std::string decoy = "\xFF\xC0" + BigEndian(11, 2) + "\x08" + BigEndian(10, 2) + BigEndian(10, 2) +
                              std::string("\x01\x01\x11\x00", 4);
    // Two comments are needed. A single one at offset 4 could end at 4 + 2 + 65,535 = 65,541 at
    // most, while the decoy ends at 65,551.
    const std::string first = "\xFF\xFE" + BigEndian(0x8000, 2) + std::string(0x7FFE, 'x');
    // Such a walk would take the two bytes after the lone marker, FF FE, for a length, and go on
    // at 2 + 2 + 65,534 = 65,538.
    const std::size_t landing = 2 + 2 + 0xFFFE;
    // Counted from the start of the second comment's content: the start marker, the lone marker,
    // the first comment and the four bytes of marker and length come before it.
    const std::size_t decoyInSecond = landing - (2 + 2 + first.size() + 4);
    const std::string second =
        "\xFF\xFE" + BigEndian(2 + decoyInSecond + decoy.size(), 2) + std::string(decoyInSecond, 'x') + decoy;
    // The true frame is 16,400 wide and must be refused; the 10 by 10 of the decoy would let it
    // through.
    const std::string wide = SolidJpeg(16'400, 8, {128}, {.space = JCS_GRAYSCALE});

    // A restart marker stands alone as well.
    for (const std::string& hiding : {"\xFF\x01" + first + second, "\xFF\xD3" + first + second}) {
        const std::string hostile = std::string(wide).insert(2, hiding);
        EXPECT_EQ(DecodeApart(hostile).decoded, false);
    }
    // The same segments before a small picture do no harm, so it is the width that is refused
    // above.
    EXPECT_TRUE(
        Texture::Decode(SolidJpeg(40, 8, {128}, {.space = JCS_GRAYSCALE}).insert(2, "\xFF\x01" + first + second)));
}

TEST(Texture, AJpegOfMoreScansThanAnyWriterMakesIsRefused) {
    const std::string jpeg = SolidJpeg(64, 64, {90}, {.space = JCS_GRAYSCALE, .progressive = true});
    const std::size_t lastScan = jpeg.rfind("\xFF\xDA");
    // From the last scan marker up to, but without, the two bytes of the end marker.
    const std::string scan = jpeg.substr(lastScan, jpeg.size() - 2 - lastScan);
    std::string repeated = jpeg;
    for (int count = 0; count < 100; ++count) {
        // Put in before the last scan, the copies leave the end marker in its place.
        repeated.insert(lastScan, scan);
    }

    // Holds 200 scan markers as mere content, which must not count as scans. The length covers its
    // own two bytes and the 400 after them.
    std::string comment = "\xFF\xFE" + BigEndian(2 + 2 * 200, 2);
    for (int count = 0; count < 200; ++count) {
        comment += "\xFF\xDA";
    }

    // Whole or scaled, a picture is read by the same decoder, which counts only the scans that it reads.
    for (const int longestSide : {0, Texture::LargestShownSide}) {
        const auto decode = [&](const std::string& bytes) {
            return longestSide == 0 ? Texture::Decode(bytes) : Texture::Decode(bytes, longestSide);
        };
        EXPECT_TRUE(decode(jpeg)) << longestSide;
        EXPECT_TRUE(decode(std::string(jpeg).insert(2, comment))) << longestSide;
        EXPECT_FALSE(decode(repeated)) << longestSide;
    }
}

TEST(Texture, ACmykJpegShowsItsColours) {
    struct Case {
        std::vector<std::uint8_t> inks;
        bool adobe;
        std::array<int, 3> rgb;
    };
    // Programs that write the Adobe segment store each ink inverted, 255 for none.
    for (const auto& [inks, adobe, rgb] :
         {Case{{255, 0, 0, 255}, true, {255, 0, 0}}, Case{{0, 255, 255, 0}, false, {255, 0, 0}},
          Case{{255, 255, 255, 128}, true, {128, 128, 128}}, Case{{128, 255, 0, 255}, true, {128, 255, 0}},
          Case{{0, 0, 0, 0}, false, {255, 255, 255}}}) {
        const TexturePtr texture = Texture::Decode(SolidJpeg(8, 8, inks, {.space = JCS_CMYK, .adobe = adobe}));
        ASSERT_TRUE(texture);
        const auto pixel = texture->Pixels().first(4);
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(pixel[channel], rgb[channel], 3) << "channel " << channel << ", adobe " << adobe;
        }
        EXPECT_EQ(pixel[3], 255);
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
    // Only the first row is worked out; the others are copies of it.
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
    // Scaling and JPEG both shift colours a little, so up to 24 per channel is let pass, far less
    // than lies between red and blue.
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
        // The longer side becomes 100 and the other follows: 480 * 100 / 640 = 75. The pixels
        // looked at below lie well away from the colour border at 50.
        EXPECT_EQ(std::pair(scaled->Width(), scaled->Height()), std::pair(100, 75));
        EXPECT_THAT(PixelAt(*scaled, 10, 37), Near(std::array{255, 0, 0, 255}));
        EXPECT_THAT(PixelAt(*scaled, 90, 37), Near(std::array{0, 0, 255, 255}));
        EXPECT_EQ(scaled->Bytes(), std::size_t{100} * 75 * 4);
        // Half is a scale at which a JPEG decodes straight away.
        EXPECT_EQ(Texture::Decode(bytes, 320)->Bytes(), std::size_t{320} * 240 * 4);
        // A longest side equal to the picture's own leaves it as it is.
        EXPECT_EQ(Texture::Decode(bytes, 640)->Width(), 640);
    }
}

// A phone's camera takes more than a picture that is read whole may have.
TEST(Texture, APhotoTooLargeToReadWholeIsReadScaled) {
    const std::string photo = Halves(8000, 6000).EncodeJpeg(80);

    EXPECT_FALSE(Texture::Decode(photo));
    const TexturePtr scaled = Texture::Decode(photo, Texture::LargestShownSide);
    ASSERT_TRUE(scaled);
    // 6000 * 2160 / 8000 = 1620. The last pixel is checked next, as it is right only if the photo
    // was read to its end.
    EXPECT_EQ(std::pair(scaled->Width(), scaled->Height()), std::pair(2160, 1620));
    EXPECT_THAT(PixelAt(*scaled, 2159, 1619), Near(std::array{0, 0, 255, 255}));
}

TEST(Texture, BytesBeyondThePictureAreNeitherKeptNorHandedBack) {
    const std::string jpeg = Noise(64, 64).EncodeJpeg(90);
    const std::string padded = jpeg + std::string(std::size_t{1} << 20, '\0');
    const TexturePtr texture = Texture::Decode(padded);

    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Bytes(), std::size_t{64} * 64 * 4);
    // The pixels take 16,384 bytes, so the 1 MiB of padding would show at once if it were handed
    // back.
    EXPECT_LT(texture->EncodeJpeg(100).size(), texture->Bytes());
    // A texture read from a JPEG gives back that very file, although it was written at quality 90
    // and 100 is asked for here.
    EXPECT_EQ(Texture::Decode(jpeg)->EncodeJpeg(100), jpeg);
}

// A photo's thumbnail has an end marker of its own.
TEST(Texture, AJpegCutShortIsNoPictureAtAnyScaleThoughAThumbnailsEndMarkerIsInIt) {
    std::string jpeg = Noise(64, 64).EncodeJpeg(90);
    jpeg.insert(2, std::string("\xFF\xFE\x00\x04\xFF\xD9", 6));

    // Shows that the added comment alone does not spoil the picture, so the refusal below is due
    // to the missing 100 bytes, the true end marker among them.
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
    // OnPlay tells of music and effects even when nothing can sound.
    EXPECT_THAT(asked, ElementsAre("music", "click"));
}

/// A sound device that plays into nothing, and sounds of the test's own among those of the game.
struct AudioTest : Testing::EngineTest {
    // The driver is read when the device is opened, so the tests call Audio::Open only after this.
    AudioTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    /// The name by which `content` is played.
    std::string Sound(const std::string& name, std::string_view content) const {
        Files::Write(sounds.Path() / (name + ".wav"), content);
        return Own(name);
    }

    // A sound's name is its path below the sounds folder, without the ending: the temporary
    // folder, then the name.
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
            // Playable music in between makes each later request a real change of music, so the
            // single message is not owed to a request that merely repeats the current one.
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

    // Played in both rounds, but told of once.
    EXPECT_EQ(log.Take("The sound " + damaged + " cannot be played"), 1);
}

} // namespace
} // namespace Engine
