#pragma once

#include <filesystem>

/// Where the program keeps and finds its files.
namespace Engine::Folders {

/// The player's own folder. Throws until `UseData` has chosen one.
[[nodiscard]] const std::filesystem::path& Data();

/// Whether `UseData` has chosen one.
[[nodiscard]] bool HasData();

/// Makes `folder` where it is missing, private to the user, and locks it against a second instance; false when another
/// one holds it.
[[nodiscard]] bool UseData(const std::filesystem::path& folder);

/// $XDG_DATA_HOME/brindlemoor.
[[nodiscard]] std::filesystem::path DefaultData();

/// The icons, sounds, fonts, texts and starter pack that the build made, found from the program's own place.
[[nodiscard]] const std::filesystem::path& Resources();

} // namespace Engine::Folders
