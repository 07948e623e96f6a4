#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Content {

/// The drawings of an Iconify collection, by name.
class EmojiSet {
public:
    /// Takes the collection's icons.json.
    explicit EmojiSet(const std::filesystem::path& file);

    /// Throws an `Error` when there is no such drawing.
    [[nodiscard]] std::string Svg(const std::string& name) const;

private:
    std::string json;
    std::map<std::string, std::size_t> bodyOffsets;
};

} // namespace Content
