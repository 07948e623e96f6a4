/*
 * Collects SVG texts by icon name, from the folder's own files and then from the emoji list, and
 * renders each onto a fresh canvas as a PNG.
 */
#include "content/pictures/Icons.h"

#include <map>
#include <string>

#include "content/Files.h"
#include "content/pictures/Canvas.h"
#include "engine/base/Text.h"

namespace Content {

namespace {

constexpr int IconSize = 256;

} // namespace

void MakeIcons(const std::filesystem::path& source, const EmojiSet& emoji, const std::filesystem::path& output) {
    std::map<std::string, std::string> drawings;
    for (const auto& file : ListFolder(source, ".svg")) {
        drawings[file.stem()] = ReadFile(file);
    }
    for (const Line& line : ReadLines(source / "emoji.txt")) {
        const auto sides = Engine::Text::Split(line.text, '=');
        const std::string name(Engine::Text::Trim(sides.front()));
        const std::string original(Engine::Text::Trim(sides.back()));
        // The right side may name an SVG of the folder or an icon from an earlier line; the emoji
        // set is asked last.
        const auto known = drawings.find(original);
        // As emplace keeps an existing entry, an SVG file wins over a listed line of the same
        // name.
        drawings.emplace(name,
                         known != drawings.end() ? known->second : At(line.place, [&] { return emoji.Svg(original); }));
    }

    for (const auto& [name, svg] : drawings) {
        Canvas canvas(IconSize);
        At(name, [&] { canvas.Draw(svg); });
        WriteFile(output / (name + ".png"), canvas.Png());
    }
}

} // namespace Content
