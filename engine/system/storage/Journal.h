#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The list of the files of one change, as `Saves` leaves it in the data folder before it writes any of them, so that
/// a start can finish what a kill interrupted.
namespace Engine::Journal {

/// One file of a change and what it is to hold; nothing for a file to remove.
struct Entry {
    std::filesystem::path file;
    std::optional<std::string> content;
};

/// Builds the text of a journal, one file after another.
class Writer {
public:
    /// `file` lies within the data folder.
    void Add(const std::filesystem::path& file, const std::optional<std::string>& content);
    /// The whole journal, closed by its digest.
    [[nodiscard]] std::string Close() &&;

private:
    std::string text;
};

/// Nothing when the journal is not whole, is not as it was written, or names a file that a change may not write or
/// remove: one outside the data folder (links followed), a folder, or one below a file.
[[nodiscard]] std::optional<std::vector<Entry>> Read(std::string_view journal);

} // namespace Engine::Journal
