#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "framework/online/localization/LanguageHelper.h"

namespace Talvek::Localization {

struct TranslationData {
    /// A language id.
    int Lang = 0;
    std::string Value;
};

struct LocalizationDataItem {
    std::string Key;
    std::vector<TranslationData> Translations;
};

/// The texts that ship with the program, in all of its languages.
struct LocalizationData {
    /// Read from the resource folder on first use.
    [[nodiscard]] static const LocalizationData& BuiltIn();
    /// The languages that have an id and a file there, English first.
    [[nodiscard]] static std::vector<DeviceLanguage> BuiltInLanguages();
    /// Where the texts of "French" or "EnglishUS" would be.
    [[nodiscard]] static std::filesystem::path BuiltInFile(std::string_view fileName);

    std::vector<LocalizationDataItem> Translations;
};

} // namespace Talvek::Localization
