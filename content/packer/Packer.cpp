/*
 * Makes a content pack from question lists: two content documents, their pictures, the interface
 * texts, and a remote configuration that leads to them. Building a document also adds its
 * pictures, because each question holds the digest name of its picture. The documents get digest
 * names in turn, so the configuration that holds those is completed after them. Characters that
 * the game's fonts lack become warnings, while a fault throws and ends the run before anything is
 * swept.
 */
#include "content/packer/Packer.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

#include <fmt/format.h>

#include "content/Files.h"
#include "content/packer/DigestFolder.h"
#include "content/packer/QuestionLists.h"
#include "content/pictures/Canvas.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/system/drawing/Font.h"
#include "engine/system/media/Texture.h"

namespace Content {

namespace fs = std::filesystem;
using Engine::Color;
using Engine::ValueList;
using Engine::ValueMap;

namespace {

constexpr int EnglishLanguageId = 2;
constexpr int PictureSize = 640;
constexpr int PhotoQuality = 90;
constexpr std::array<std::uint32_t, 7> Backgrounds{0xFFF4C8, 0xDCF1FF, 0xFFE0E0, 0xFFE8C8,
                                                   0xE1F6E3, 0xEBE4FF, 0xD4F4F0};

/// The room that a drawing takes, in fractions of the picture.
struct Frame {
    double width = 0;
    double height = 0;
    // The width of the stripe on each side of the drawing, where zero means none.
    double outline = 0;
};

constexpr Frame DrawingFrame{0.72, 0.72};
// The outline keeps a white stripe apart from the pale background.
constexpr Frame FlagFrame{0.8, 0.6, 4.0 / PictureSize};
constexpr Color OutlineColor = Engine::Colors::Black.WithAlpha(0.16F);

/// What a pack holds, with the draft that an interrupted run may leave.
constexpr std::array<std::string_view, 3> PackEntries{"remote-config.json", "remote-config.json.tmp", "ZNQ"};

/// Packing sweeps out old files, so it may only work in a folder that holds nothing else.
void RequireEmptyOrPack(const fs::path& output) {
    // Only the names at the top are compared; what lies inside "ZNQ" is not looked at.
    for (const fs::path& entry : fs::directory_iterator(output)) {
        if (std::ranges::find(PackEntries, entry.filename().string()) == PackEntries.end()) {
            throw Error(fmt::format("{} holds {}, and a pack is made only in an empty folder or over an earlier pack",
                                    output.string(), entry.filename().string()));
        }
    }
}

/// The largest documents that the game reads, in bytes; a pack with a larger one could never start.
constexpr std::size_t MaxGameDataBytes = 16 << 20;
constexpr std::size_t MaxDailyDataBytes = 4 << 20;
constexpr std::size_t MaxRemoteConfigBytes = 24 << 20;

/// The document as JSON, or an error that says which it is and how far it is past the game's cap.
std::string Fitting(const ValueMap& document, std::string_view what, std::size_t maxBytes) {
    // The cap counts bytes of the written JSON, not characters, and a document of exactly that
    // size passes. Shifting back by 20 gives the megabytes for the message: 16 << 20 is 16777216
    // bytes, shown as 16.
    std::string json = Engine::WriteJson(document);
    if (json.size() > maxBytes) {
        throw Error(fmt::format("the {} takes {} bytes, more than the {} MB that the game reads", what, json.size(),
                                maxBytes >> 20));
    }
    return json;
}

// Good for one run, because `Run` moves the warnings out and the digest folders keep counting what
// was added.
class Packer {
public:
    Packer(fs::path source, const SharedSources& shared, const fs::path& output)
        : source(std::move(source)),
          shared(shared),
          output(output),
          pictures(output / "ZNQ/contents"),
          documents(output / "ZNQ/data") {}

    std::vector<std::string> Run() {
        // This comes first because it makes the folder that the next check lists. Both run before
        // the sources are read, so a wrong folder is refused before any work is done.
        RequireOutputFolder(source, output);
        RequireEmptyOrPack(output);
        const auto lists = QuestionLists::Read(source);
        const fs::path ownConfig = source / "remote-config.json";
        ValueMap config = fs::exists(ownConfig) ? ReadJsonObject(ownConfig) : ValueMap();
        const ValueMap game = GameData(lists);
        const ValueMap daily{{"Questions", Questions(lists.daily)}, {"Offset", 0}};

        // Set after the source's own configuration is read, so these addresses replace whatever it
        // holds under the same keys.
        config["GameDataUrl"] = AddDocument(Fitting(game, "game content", MaxGameDataBytes));
        config["DailyDataUrl"] = AddDocument(Fitting(daily, "daily content", MaxDailyDataBytes));
        config["QuestionImageUrl"] = "$SERVER/ZNQ/contents/";
        config["check_answer_url"] = "$SERVER/znq/checkAnswer";
        // Measured before the texts and the configuration are written, so that one too large
        // leaves the earlier configuration in place.
        const std::string configJson = Fitting(config, "remote configuration", MaxRemoteConfigBytes);
        shared.texts.Write(output / "ZNQ/localization/prod");
        // Written after the files that it names. Until then an earlier configuration still leads
        // to its own documents and pictures, which is why the sweeps wait until this is done.
        WriteFile(output / "remote-config.json", configJson);
        pictures.Sweep();
        documents.Sweep();
        // A plain return would copy the list, since it is a member and not a local variable.
        return std::move(warnings);
    }

private:
    std::string AddDocument(const std::string& json) { return "$SERVER/ZNQ/data/" + documents.Add(json, ".json"); }

    ValueMap GameData(const QuestionLists& lists) {
        ValueMap worlds;
        for (const auto& [id, quizzes] : lists.worlds) {
            worlds[id] = ValueMap{{"Id", id}, {"Quizzes", Quizzes(quizzes)}};
        }
        return {{"WorldById", worlds}, {"LanguageId", EnglishLanguageId}};
    }

    ValueList Quizzes(const std::vector<Quiz>& quizzes) {
        ValueList list;
        for (const Quiz& quiz : quizzes) {
            WarnOfUndrawn(quiz.place, quiz.title);
            list.emplace_back(ValueMap{{"Id", quiz.id},
                                       {"Title", quiz.title},
                                       {"UnlockStarsCount", quiz.stars},
                                       {"IsPremium", quiz.isPremium},
                                       {"Cost", quiz.cost},
                                       {"IsBonus", quiz.isBonus},
                                       {"Questions", Questions(quiz.questions)}});
        }
        return list;
    }

    ValueList Questions(const std::vector<Question>& questions) {
        ValueList list;
        for (const Question& question : questions) {
            // An answer holds only what the keyboard types, which the game's fonts draw.
            WarnOfUndrawn(question.place, question.label);
            // The picture is made inside `At`, so that a missing file or a drawing that fails is
            // reported with the place of its question.
            list.emplace_back(ValueMap{{"Id", question.id},
                                       {"Label", question.label},
                                       {"ImageFileName", At(question.place, [&] { return AddPicture(question); })},
                                       {"Answers", ValueList(question.answers.begin(), question.answers.end())},
                                       {"Version", 1}});
        }
        return list;
    }

    /// The game draws the others with a font of the player's system, where there is one that has them.
    void WarnOfUndrawn(std::string_view place, std::string_view text) {
        // Plain ASCII needs no look at the fonts. The bytes of longer UTF-8 characters fall
        // outside this range whether `char` is signed or not: they are either below the space or
        // above the tilde.
        if (std::ranges::all_of(text, [](char byte) { return byte >= ' ' && byte <= '~'; })) {
            return;
        }
        std::u32string lacking;
        for (const char32_t character : Engine::Text::ToCodePoints(text)) {
            // The fonts are asked once for each character in a run, and `isDrawn` keeps the answer
            // for later texts. `lacking` names a character once, however often the text repeats
            // it.
            const auto [entry, isNew] = isDrawn.try_emplace(character);
            if (isNew) {
                entry->second = Engine::Font::IsOwn(character);
            }
            if (!entry->second && lacking.find(character) == std::u32string::npos) {
                lacking += character;
            }
        }
        if (!lacking.empty()) {
            warnings.push_back(
                fmt::format("{}: the game's fonts lack \"{}\", which the game shows only where the player's "
                            "system has a font with them",
                            place, Engine::Text::FromCodePoints(lacking)));
        }
    }

    std::string AddPicture(const Question& question) {
        const std::string& picture = question.picture;
        // "flag:fr" gives "fr". Without a colon, `find` gives `npos`, and adding 1 wraps it to 0,
        // so the name is the whole text.
        const std::string name = picture.substr(picture.find(':') + 1);
        const std::string extension = fs::path(picture).extension();
        // Taken from the id, so a question keeps its colour from run to run: id 9 gives 9 % 7 = 2,
        // which is 0xFFE0E0.
        const std::uint32_t background = Backgrounds.at(question.id % Backgrounds.size());
        if (picture.starts_with("emoji:")) {
            return Render(shared.emoji.Svg(name), DrawingFrame, background);
        }
        if (picture.starts_with("flag:")) {
            return Render(ReadFile(shared.flags / (name + ".svg")), FlagFrame, background);
        }
        if (extension == ".svg") {
            return Render(ReadFile(source / picture), DrawingFrame, background);
        }
        // The extension is compared as written, so ".JPG" and ".jpeg" end in the error below.
        if (extension == ".jpg" || extension == ".png") {
            return AddPhoto(ReadFile(source / picture), picture, extension);
        }
        throw Error(fmt::format("\"{}\" is no emoji, flag, .svg, .jpg or .png", picture));
    }

    /// As the game keeps it: scaled down to the largest size that it shows, by its own decoder, which also refuses a
    /// picture too large for it. One that fits is copied as it is.
    std::string AddPhoto(const std::string& bytes, const std::string& picture, const std::string& extension) {
        const Engine::TexturePtr texture = Engine::Texture::Decode(bytes, Engine::Texture::LargestShownSide);
        if (!texture) {
            throw Error(fmt::format("cannot decode \"{}\": it is cut short, too large, or no JPEG or PNG", picture));
        }
        std::string kept = extension == ".jpg" ? texture->EncodeJpeg(PhotoQuality) : texture->EncodePng();
        if (kept == bytes) {
            // The bytes alone name the file here, as the size limit changed nothing in it.
            return pictures.Add(bytes, extension);
        }
        // Named after the size too, so that the game downloads it again should that size change.
        const std::string ingredients = fmt::format("{} {}", Engine::Texture::LargestShownSide, bytes);
        // `Add` calls this at most once and before it returns, so the local string may be moved
        // out.
        return pictures.Add(ingredients, extension, [&] { return std::move(kept); });
    }

    std::string Render(const std::string& svg, Frame frame, std::uint32_t background) {
        // A change to the size, the background, the frame or the SVG gives a new name, and so a
        // new drawing. With the same values the picture is found in the folder, and no canvas is
        // set up.
        const std::string ingredients =
            fmt::format("{} {} {} {} {} {}", PictureSize, background, frame.width, frame.height, frame.outline, svg);
        return pictures.Add(ingredients, ".jpg", [&] {
            Canvas canvas(PictureSize);
            canvas.Fill(Color::Hex(background));
            if (frame.outline > 0) {
                // Filled before the drawing, which then covers all but its rim. A flag has 0.8 + 2
                // * 4 / 640 = 0.8125 of the width, or 520 pixels, against 512 for the flag itself,
                // which leaves 4 on each side.
                canvas.Fill(OutlineColor, frame.width + 2 * frame.outline, frame.height + 2 * frame.outline);
            }
            canvas.Draw(svg, frame.width, frame.height);
            return canvas.Jpeg();
        });
    }

    fs::path source;
    SharedSources shared;
    fs::path output;
    DigestFolder pictures;
    DigestFolder documents;
    std::unordered_map<char32_t, bool> isDrawn;
    std::vector<std::string> warnings;
};

} // namespace

std::vector<std::string> MakePack(const fs::path& source, const SharedSources& shared, const fs::path& output) {
    return Packer(source, shared, output).Run();
}

} // namespace Content
