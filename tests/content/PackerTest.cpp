/*
 * Builds packs from small source folders in a temporary directory and checks what comes out. The
 * fixture writes the emoji, flag and texts; each test adds its own files and calls Pack, which
 * rewrites the default world's list and packs into the same output folder again. The helpers then
 * find their way as a client would, from remote-config.json to the game document and from there to
 * a picture. They read the files anew on each call, so after a second Pack they show the new pack.
 */
#include "content/packer/Packer.h"

#include <sys/stat.h>

#include "content/Files.h"
#include "content/pictures/Canvas.h"
#include "engine/base/Text.h"
#include "engine/system/media/Texture.h"
#include "tests/support/Fixtures.h"

namespace Content {
namespace {

namespace fs = std::filesystem;
using Engine::Value;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The circle is centred on the corner of the view box, so a quarter of it shows. A different
// colour is enough to make a different picture.
std::string Disc(const std::string& color) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2"><circle r="1" fill=")" + color + "\"/></svg>";
}

class Packer : public testing::Test {
protected:
    Packer() {
        WriteFile(source / "icons.json", "{\n\t\t\"cat\": {\n\t\t\t\"body\": \"<circle r=\\\"9\\\"/>\"\n\t\t}\n}");
        WriteFile(source / "fr.svg", Disc("blue"));
        WriteFile(source / "my dot.svg", Disc("red"));
        WriteFile(source / "texts/English/home.json", R"({"play":"Play"})");
        WriteFile(source / "texts/French/home.json", R"({"play":"Jouer"})");
    }

    // Returns the packer's warnings; a refusal is thrown instead. The emoji and texts are loaded
    // again each time, so files changed between two calls take effect.
    std::vector<std::string> Pack(const std::string& mainWorld) {
        WriteFile(source / "worlds/default.txt", mainWorld);
        return MakePack(source, {EmojiSet(source / "icons.json"), source, Translations(source / "texts")}, output);
    }

    [[nodiscard]] Value Config() const { return ReadJsonObject(output / "remote-config.json"); }

    // Turns an address from the configuration into a local path by putting the output folder in
    // place of the server.
    [[nodiscard]] fs::path Served(const char* key) const {
        return Engine::Text::Replace(Config()[key].AsString(), "$SERVER", output.string());
    }

    [[nodiscard]] Value FirstQuiz() const {
        return Value(ReadJsonObject(Served("GameDataUrl")))["WorldById"]["default"]["Quizzes"].AsList().at(0);
    }

    // The index is the question's position in the first quiz, counted from 0, and not its id.
    [[nodiscard]] fs::path Picture(std::size_t index) const {
        return Served("QuestionImageUrl") / FirstQuiz()["Questions"].AsList().at(index)["ImageFileName"].AsString();
    }

    // The order of these three matters, since both paths are made from the folder. The output lies
    // beside the source because the packer refuses to write inside it.
    Testing::TemporaryFolder folder;
    fs::path source = folder.Path() / "source";
    fs::path output = folder.Path() / "pack";
};

TEST_F(Packer, MakesAPackThatItsConfigurationLeadsThrough) {
    WriteFile(source / "remote-config.json", R"({"QuizReward":70})");
    WriteFile(source / "daily.txt", "9 | flag:fr | Where? | France");
    // The list mixes a comment line, a file name with a space and a Windows line end, none of
    // which may show in the result or cause a warning.
    EXPECT_THAT(Pack("# A comment\n"
                     "quiz 4 | Desserts | stars 3 | cost 50 | premium\n"
                     "7 | my dot.svg | What is this? | Crème brûlée, Burnt cream\r\n"),
                testing::IsEmpty());

    const Value quiz = FirstQuiz();
    const std::string picture = Picture(0).filename();
    // The quiz is compared as text, so the order of the keys and the values of unnamed options
    // count too: the line doesn't mention a bonus, and IsBonus is written as false.
    EXPECT_EQ(quiz.ToString(),
              R"({"Id":4,"Title":"Desserts","UnlockStarsCount":3,"IsPremium":true,"Cost":50,"IsBonus":false,)"
              R"("Questions":[{"Id":7,"Label":"What is this?","ImageFileName":")" +
                  picture + R"(","Answers":["Crème brûlée","Burnt cream"],"Version":1}]})");
    EXPECT_THAT(picture, testing::MatchesRegex("[0-9a-f]+\\.jpg"));
    // A JPEG begins with the bytes FF D8, so the SVG was really rendered and not just renamed.
    EXPECT_THAT(ReadFile(Picture(0)), testing::StartsWith("\xFF\xD8"));
    EXPECT_THAT(ReadFile(Served("DailyDataUrl")), HasSubstr("France"));
    EXPECT_EQ(Config()["QuizReward"], 70);
    EXPECT_EQ(ReadFile(output / "ZNQ/localization/prod/French.json"), R"({"play":"Jouer"})");
}

TEST_F(Packer, ReadsListsAsEditorsSaveThem) {
    // The UTF-8 byte order mark, which some editors put at the start of a file. Left in place, it
    // would become part of the first word or number: "quiz" here, and the 9 of the daily list.
    const std::string mark = "\xEF\xBB\xBF";
    WriteFile(source / "remote-config.json", mark + R"({"QuizReward":70})");
    WriteFile(source / "daily.txt", mark + "9 | flag:fr | Where? | France\r\n");
    (void)Pack(mark + "quiz 9001 | Caf\xC3\xA9s\r\n1 | emoji:cat | Who? | Rock 'n' roll, AC-DC & co\r\n");

    const Value quiz = FirstQuiz();
    EXPECT_EQ(quiz["Id"], 9001);
    EXPECT_EQ(quiz["Title"], "Cafés");
    // Only the comma separates answers; the apostrophes, the hyphen and the ampersand belong to
    // them.
    EXPECT_EQ(quiz["Questions"].AsList().at(0)["Answers"].ToString(), R"(["Rock 'n' roll","AC-DC & co"])");
    EXPECT_EQ(Config()["QuizReward"], 70);
    EXPECT_THAT(ReadFile(Served("DailyDataUrl")), HasSubstr(R"("Id":9,)"));
}

// Missing letters give a warning with file and line, and the pack is still made. On the second
// line 東京 occurs twice but its letters are named once, together with タワー. The accents, the
// ligature and the French quotation marks pass, so the third line gives no warning.
TEST_F(Packer, WarnsOfLettersThatTheGamesFontsLack) {
    EXPECT_THAT(Pack("quiz 1 | Tōkyō 東京\n"
                     "1 | emoji:cat | Où est 東京タワー, à 東京 ? | Tower\n"
                     "2 | emoji:cat | Œuvre « d’art » | Art\n"),
                testing::ElementsAre(HasSubstr("default.txt:1: the game's fonts lack \"東京\""),
                                     HasSubstr("default.txt:2: the game's fonts lack \"東京タワー\"")));
}

TEST_F(Packer, RenamesWhatChangedAndLeavesTheRest) {
    const std::string list = "quiz 1 | A\n1 | my dot.svg | ? | Dot\n2 | emoji:cat | ? | Cat";
    (void)Pack(list);
    // Both paths are kept from the first pack, since Served and Picture will lead to the new files
    // after the second.
    const fs::path document = Served("GameDataUrl");
    const fs::path dot = Picture(0);
    // A marker in place of the real picture: if the packer rendered the unchanged cat again, this
    // text would be lost.
    WriteFile(Picture(1), "not rendered again");
    WriteFile(dot.parent_path() / "notes.txt", "not the packer's");

    WriteFile(source / "my dot.svg", Disc("green"));
    (void)Pack(list);

    // The game document is renamed as well, because it contains the name of the changed picture.
    // The old document and the old picture are removed, while a file that the packer didn't make
    // stays.
    EXPECT_FALSE(fs::exists(document));
    EXPECT_FALSE(fs::exists(dot));
    EXPECT_TRUE(fs::exists(Picture(0)));
    EXPECT_EQ(ReadFile(Picture(1)), "not rendered again");
    EXPECT_TRUE(fs::exists(dot.parent_path() / "notes.txt"));
}

/// The header of a PNG that claims to be that large.
std::string PngHeader(std::uint32_t side) {
    // The length is given because the text contains zero bytes, at which it would otherwise end.
    // The 16 bytes are the signature (8), the length of the header chunk, 13 (4), and its name
    // (4).
    std::string header("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    for (int copy = 0; copy < 2; ++copy) {
        // PNG stores numbers with the highest byte first: 30,000 is written as 00 00 75 30, once
        // for the width and once for the height.
        for (const int shift : {24, 16, 8, 0}) {
            header += static_cast<char>(side >> shift & 0xFFU);
        }
    }
    // Five more bytes complete the 13 of the header. No checksum or pixels follow.
    return header + std::string(5, '\0');
}

TEST_F(Packer, NamesTheLineThatItRefusesAndKeepsTheOldPack) {
    // Two good lines that stand exactly on the limits: a label of 1000 characters and a second
    // answer of 60. They must pass, so that 1001 and 61 below fail by the one extra character. The
    // first answer breaks into two lines of 12 letters, while the 13 of "Tyrannosaurus" don't fit.
    const std::string start = "quiz 1 | A\n1 | emoji:cat | " + std::string(1000, 'x') +
                              " | Hippopotamus Hippopotamus, Two lines are not enough here " + std::string(30, 'x') +
                              "\n";
    const std::string photo = Canvas(8).Jpeg();
    WriteFile(source / "photo.png", Canvas(8).Png());
    (void)Pack(start + "2 | photo.png | ? | Photo");
    WriteFile(source / "broken.svg", "<svg");
    WriteFile(source / "short.jpg", photo.substr(0, photo.size() / 2));
    WriteFile(source / "noise.png", "\x89PNG, or so it says");
    WriteFile(source / "huge.png", PngHeader(30'000));

    for (const auto& [line, reason] : std::vector<std::pair<std::string, std::string>>{
             {"2 | emoji:dog | ? | Dog", "no emoji \"dog\""},
             {"2 | flag:xx | ? | Nowhere", "xx.svg"},
             {"2 | photo.jpg | ? | Photo", "photo.jpg"},
             {"2 | broken.svg | ? | Broken", "XML"},
             {"2 | short.jpg | ? | Short", "cannot decode \"short.jpg\""},
             {"2 | noise.png | ? | Noise", "cannot decode \"noise.png\""},
             {"2 | huge.png | ? | Huge", "cannot decode \"huge.png\""},
             {"2 | emoji:cat | " + std::string(1001, 'x') + " | Cat", "the label is longer than 1000 characters"},
             {"quiz 2 | " + std::string(1001, 'x'), "the title is longer than 1000 characters"},
             {"2 | emoji:cat | ? | Cat, " + std::string(61, 'x'), "an answer is longer than 60 characters"},
             {"1 | emoji:cat | ? | Cat", "id 1 is taken"},
             {"quiz 1 | B", "id 1 is taken"},
             {"quiz 2 | B | starz 3", "starz"},
             {"two | emoji:cat | ? | Cat", "not a whole number"},
             {"2 | emoji:cat | Cat", "expected"},
             {"2 | emoji:cat | ? | Cat, Yo_yo", "cannot type \"Yo_yo\""},
             {"2 | emoji:cat | ? | 東京タワー", "cannot type"},
             {"2 | emoji:cat | caf\xE9 | Cat", "not UTF-8"},
             {"quiz 2 | Empty", "quiz 2 has no question"},
             {"2 | emoji:cat | ? |", "cannot type"},
             {"2 | emoji:cat | ? | Tyrannosaurus", "does not fit"},
             {"2 | emoji:cat | ? | Great white shark attacks", "does not fit"},
         }) {
        EXPECT_THAT([&] { (void)Pack(start + line); },
                    ThrowsMessage<Error>(testing::AllOf(HasSubstr("default.txt:3: "), HasSubstr(reason))));
    }
    EXPECT_THROW((void)Pack("quiz 1 | Empty"), Error);
    // A world without quizzes has no line to blame, so the message names just the file.
    WriteFile(source / "worlds/premium.txt", "# Nothing yet\n");
    EXPECT_THAT([&] { (void)Pack(start); }, ThrowsMessage<Error>(HasSubstr("premium.txt: the world has no quiz")));
    // The file has to go first, since mkfifo fails where something already exists.
    fs::remove(source / "worlds/premium.txt");
    // Opening a pipe for reading normally waits for a writer, so the packer has to look at the
    // kind of file before it reads, or this test would hang.
    ASSERT_EQ(mkfifo((source / "worlds/premium.txt").c_str(), 0600), 0);
    EXPECT_THAT([&] { (void)Pack(start); }, ThrowsMessage<Error>(HasSubstr("premium.txt: it is not a regular file")));
    // The paths come from the configuration, so this shows that the first pack's configuration,
    // document and pictures have all survived the refusals.
    EXPECT_TRUE(fs::exists(Picture(0)));
    EXPECT_TRUE(fs::exists(Picture(1)));
}

TEST_F(Packer, ScalesAPictureLargerThanTheGameShowsItDownAndCopiesTheRest) {
    constexpr int Largest = Engine::Texture::LargestShownSide;
    const auto picture = [](int width, int height) {
        // Starting with a size_t makes the whole product a size_t instead of an int. Each pixel
        // takes four bytes.
        return Engine::Texture(width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height, 200));
    };
    const std::string small = picture(8, 8).EncodeJpeg(80);
    WriteFile(source / "wide.jpg", picture(Largest * 2, Largest).EncodeJpeg(80));
    WriteFile(source / "tall.png", picture(10, Largest + 40).EncodePng());
    WriteFile(source / "small.jpg", small);
    Pack("quiz 1 | A\n1 | wide.jpg | ? | Wide\n2 | tall.png | ? | Tall\n3 | small.jpg | ? | Small");

    // The longer side is brought to the limit and the other follows: twice Largest by Largest
    // becomes Largest by half of it. The tall picture is only 40 pixels over, and its width of 10
    // is expected to stay.
    for (const auto& [index, size] : {std::pair(0, std::pair(Largest, Largest / 2)), {1, {10, Largest}}}) {
        const Engine::TexturePtr packed = Engine::Texture::Decode(ReadFile(Picture(index)));
        ASSERT_TRUE(packed) << Picture(index);
        EXPECT_EQ(std::pair(packed->Width(), packed->Height()), size);
    }
    EXPECT_EQ(Picture(1).extension(), ".png");
    // Equal bytes mean that the small picture was copied; encoding a JPEG again would normally
    // change them.
    EXPECT_EQ(ReadFile(Picture(2)), small);
}

TEST_F(Packer, RefusesADocumentThatTheGameWouldRefuseAsTooLarge) {
    Pack("quiz 1 | A\n1 | emoji:cat | ? | Cat");
    const fs::path config = output / "remote-config.json";
    const std::string before = ReadFile(config);

    std::string lists = "quiz 1 | A\n";
    // The labels alone make 16,000,000 bytes. The JSON around them adds 1,477,062, about 92 for
    // each question, which gives the total in the message.
    for (int id = 1; id <= 16'000; ++id) {
        lists += fmt::format("{} | emoji:cat | {} | Cat\n", id, std::string(1000, 'x'));
    }
    EXPECT_THAT([&] { Pack(lists); },
                ThrowsMessage<Error>(
                    HasSubstr("the game content takes 17477062 bytes, more than the 16 MB that the game reads")));

    // The 24 MB of padding are spaces inside a string, where they are part of the value and can't
    // be dropped as white space between tokens.
    WriteFile(source / "remote-config.json", R"({"pad":")" + std::string(24 << 20, ' ') + "\"}");
    EXPECT_THAT([&] { Pack("quiz 1 | A\n1 | emoji:cat | ? | Cat"); },
                ThrowsMessage<Error>(HasSubstr("the remote configuration takes")));
    // Both refusals must come before the configuration is replaced, or the game would be led to a
    // pack that isn't complete.
    EXPECT_EQ(ReadFile(config), before);
}

TEST_F(Packer, WritesOnlyIntoAFolderBesideItsSources) {
    WriteFile(source / "worlds/default.txt", "quiz 1 | A\n1 | emoji:cat | ? | Cat");
    WriteFile(source / "remote-config.json", R"({"QuizReward":70})");
    WriteFile(folder.Path() / "file", "");
    // MakePack is called directly here because Pack has a fixed output folder.
    const SharedSources shared{EmojiSet(source / "icons.json"), source, Translations(source / "texts")};
    for (const auto& [place, reason] : std::vector<std::pair<fs::path, std::string>>{
             {source, "is the source folder itself"},
             {source / "worlds" / ".." / "pack", "lies inside the source folder"},
             {folder.Path() / "file", "is a file, not a folder"},
             {folder.Path() / "file" / "pack", "cannot make the folder"},
             {folder.Path(), "holds file, and a pack is made only in an empty folder or over an earlier pack"},
         }) {
        EXPECT_THAT([&] { (void)MakePack(source, shared, place); }, ThrowsMessage<Error>(HasSubstr(reason))) << place;
    }
    // A pack has a remote-config.json of its own, so packing into the source folder would
    // overwrite this one.
    EXPECT_EQ(ReadFile(source / "remote-config.json"), R"({"QuizReward":70})");
    EXPECT_FALSE(fs::exists(source / "ZNQ"));
}

TEST_F(Packer, RefusesATextThatIsRepeatedOrUntranslated) {
    // Loads the texts anew on each call, so that it sees the files written in between.
    const auto merge = [&] { Translations(source / "texts").Write(output); };

    WriteFile(source / "texts/English/shop.json", R"({"buy":"Buy"})");
    EXPECT_THAT(merge, ThrowsMessage<Error>(HasSubstr("shop.json: \"buy\" has no text in French")));

    // The French file now has its translation, but it also repeats a key of home.json. Keys must
    // be unique across the files of a language, since the pack holds one document for each
    // language.
    WriteFile(source / "texts/French/shop.json", R"({"buy":"Acheter","play":"Jouez"})");
    EXPECT_THAT(merge, ThrowsMessage<Error>(testing::ContainsRegex("shop.json: \"play\" is in .*home.json")));
}

} // namespace
} // namespace Content
