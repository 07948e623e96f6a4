#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/online/localization/LocalizationManager.h"

namespace Talvek::Localization {

/// The short way to translate a key into the current language.
inline namespace LocalizationExtension {

template <class... Parameters>
[[nodiscard]] std::string Localize(std::string_view key, const Parameters&... parameters) {
    return LocalizationManager::Instance().Localize(key, Engine::ValueList{Engine::Value(parameters)...});
}

/// Gives `defaultValue` unless the current language itself has a text for the key that is not blank.
[[nodiscard]] std::string LocalizeOrDefault(std::string_view key, std::string_view defaultValue,
                                            const Engine::ValueList& parameters = {});

[[nodiscard]] std::string FirstCharToUpper(std::string_view input);

} // namespace LocalizationExtension

/// A key with its arguments, which reads as their translation into whichever language is current.
struct LocalizeString {
    LocalizeString() = default;
    explicit LocalizeString(std::string key, std::vector<std::string> parameters = {});

    [[nodiscard]] std::string Value() const;
    operator std::string() const { return Value(); }

    std::string Key;
    std::vector<std::string> Parameters;
};

} // namespace Talvek::Localization
