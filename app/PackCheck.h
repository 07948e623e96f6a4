#pragma once

#include <filesystem>

namespace App {

/// Refuses a pack that the game could not play, with a `std::runtime_error` that names the file at fault and why, so
/// that its maker hears of it before a window opens and not as a failed connection.
void CheckPack(const std::filesystem::path& pack);

} // namespace App
