#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

namespace Content {

/// A fault in a source file, worded for the person who wrote it.
class Error : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Runs `action`, and puts `place` in front of whatever it refuses.
template <class Action>
decltype(auto) At(std::string_view place, Action&& action) {
    try {
        return action();
    } catch (const std::runtime_error& error) {
        throw Error(std::string(place) + ": " + error.what());
    }
}

/// A line of a hand-written list, trimmed.
struct Line {
    /// Such as "lists/animals.txt:12".
    std::string place;
    std::string text;
};

[[nodiscard]] std::string ReadFile(const std::filesystem::path& file);
/// Leaves out blank lines and those that start with "#".
[[nodiscard]] std::vector<Line> ReadLines(const std::filesystem::path& file);
[[nodiscard]] Engine::ValueMap ReadJsonObject(const std::filesystem::path& file);

/// Makes the folder where it is missing. Throws an `Error` when it cannot be, or when it is `source` or lies inside it,
/// where what is made would overwrite the sources or be read as one of them.
void RequireOutputFolder(const std::filesystem::path& source, const std::filesystem::path& output);

/// Replaces the file in one step, so that an interrupted build leaves no half of one.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// The entries of a folder that have this extension, sorted by name.
[[nodiscard]] std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder,
                                                            std::string_view extension);

} // namespace Content
