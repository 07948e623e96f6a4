#include "content/pictures/EmojiSet.h"

#include <string_view>

#include <fmt/format.h>

#include "content/Files.h"
#include "engine/base/Json.h"

namespace Content {

// Parsing all 25 MB would take seconds in a debug build. The locked release gives each drawing a line of its own,
// right below its name, so it is enough to note where those lines are.
EmojiSet::EmojiSet(const std::filesystem::path& file) : json(ReadFile(file)) {
    constexpr std::string_view BodyStart = "\n\t\t\t\"body\": ";
    for (auto at = json.find(BodyStart); at != std::string::npos; at = json.find(BodyStart, at + 1)) {
        const std::size_t nameEnd = json.rfind('"', at);
        const std::size_t nameStart = json.rfind('"', nameEnd - 1) + 1;
        bodyOffsets.emplace(json.substr(nameStart, nameEnd - nameStart), at + BodyStart.size());
    }
}

std::string EmojiSet::Svg(const std::string& name) const {
    const auto found = bodyOffsets.find(name);
    if (found == bodyOffsets.end()) {
        throw Error(fmt::format("there is no emoji \"{}\"", name));
    }
    const std::size_t start = found->second;
    const std::size_t end = json.rfind('"', json.find('\n', start)) + 1;
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 128 128">)"
        "{}</svg>",
        Engine::ParseJson(json.substr(start, end - start)).AsString());
}

} // namespace Content
