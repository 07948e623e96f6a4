/*
 * Shortcuts to the LocalizationManager that is current at the time of the call; no translated text
 * is kept here.
 */
#include "framework/online/localization/LocalizationExtension.h"

#include <utility>

#include "engine/base/Text.h"
#include "framework/core/extensions/StringExtension.h"

namespace Talvek::Localization {

std::string LocalizationExtension::LocalizeOrDefault(std::string_view key, std::string_view defaultValue,
                                                     const Engine::ValueList& parameters) {
    const auto& manager = LocalizationManager::Instance();
    // `parameters` go into the translation only; the default is returned as it stands.
    const std::string text = manager.HasLocalization(key) ? manager.Localize(key, parameters) : "";
    return Engine::Text::IsBlank(text) ? std::string(defaultValue) : text;
}

std::string LocalizationExtension::FirstCharToUpper(std::string_view input) {
    return Utilities::Misc::ClassExtention::StringExtension::FirstLetterUpper(input);
}

LocalizeString::LocalizeString(std::string key, std::vector<std::string> parameters)
    : Key(std::move(key)), Parameters(std::move(parameters)) {}

// Looked up anew on each call, so the same object follows a change of language. The stored strings
// are converted to values each time.
std::string LocalizeString::Value() const {
    return LocalizationManager::Instance().Localize(Key, Engine::ValueList(Parameters.begin(), Parameters.end()));
}

} // namespace Talvek::Localization
