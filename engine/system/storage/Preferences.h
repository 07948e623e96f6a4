#pragma once

#include <string>
#include <string_view>

/// Small values in one file of the data folder, read on first use. An entry is an integer or a text, and reading it as
/// the other gives the default. While the disk refuses the file, every entry reads as its default and nothing is
/// written over it.
namespace Engine::Preferences {

[[nodiscard]] bool HasKey(std::string_view key);
[[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0);
[[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

/// Tries the file again while the disk refuses it, and throws that refusal as a `std::system_error`. Once it is read,
/// what it holds takes the place of what was set meanwhile. Whatever keeps the player's data here asks first.
void EnsureRead();

/// Writes the file when something has changed. The frame loop does so too, on losing focus and at quit.
void Save();

} // namespace Engine::Preferences
