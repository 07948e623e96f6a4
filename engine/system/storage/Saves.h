#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Event.h"

/// Writes the files that hold the player's progress. What the disk refuses waits in memory, so that no rule of the game
/// is cut short halfway by a failed save.
namespace Engine::Saves {

/// Replaces the file as `Files::Write` does, after trying those that still wait.
void Write(const std::filesystem::path& file, std::string content);
/// Removes the file, along with any content that waits for it.
void Remove(const std::filesystem::path& file);
/// Tries the waiting files again. The frame loop does so too, on losing focus and at quit.
void Retry();

/// Raised from within the first write that fails, and not again before every waiting file has been written.
inline Event<> OnDiskFailed;

} // namespace Engine::Saves
