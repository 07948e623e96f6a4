#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace Content {

/// A folder whose files are named after what they are made from. The game keeps downloads by address, so a changed
/// file must get a new name; in turn, a file that is there already need not be made again.
class DigestFolder {
public:
    explicit DigestFolder(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// Gives the file's name, and calls `make` for its bytes only when the folder lacks it.
    std::string Add(std::string_view ingredients, std::string_view extension, const std::function<std::string()>& make);
    std::string Add(std::string_view bytes, std::string_view extension);

    /// Deletes what earlier runs left and this one did not add.
    void Sweep() const;

private:
    std::filesystem::path folder;
    std::set<std::string> added;
};

} // namespace Content
