#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file reads and writes. Bytes travel in a `std::string`; a failure throws `std::system_error`.
namespace Engine::Files {

enum class Durability {
    /// On the disk before the call returns: for the player's progress.
    Flushed,
    /// Left to the system: for what can be fetched again.
    Cached,
};

/// Nothing when the file does not exist.
[[nodiscard]] std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces a file in one step, so that a crash or a full disk leaves the old content. Makes the missing folders.
/// Only the owner can read the result.
void Write(const std::filesystem::path& file, std::string_view content, Durability durability = Durability::Flushed);

/// Removes the file when it is there. `Flushed`: the removal lasts through a power cut.
void Remove(const std::filesystem::path& file, Durability durability = Durability::Flushed);

/// Renames a damaged file, or one that cannot be read and can be made again, to a name that is still free, and gives
/// that name.
std::filesystem::path MoveAside(const std::filesystem::path& file);

/// `folder` joined with `relative`; nothing when that is absolute, empty or would leave the folder.
[[nodiscard]] std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder,
                                                          std::string_view relative);

} // namespace Engine::Files
