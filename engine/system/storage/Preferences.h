#pragma once

#include <string>
#include <string_view>

/// Small values in one file of the data folder, read on first use. An entry is an integer or a text, and reading it as
/// the other gives the default.
namespace Engine::Preferences {

[[nodiscard]] bool HasKey(std::string_view key);
[[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0);
[[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

/// Writes the file when something has changed. The frame loop does so too, on losing focus and at quit.
void Save();

} // namespace Engine::Preferences
