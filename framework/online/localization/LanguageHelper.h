#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Talvek::Localization {

// clang-format off
enum class DeviceLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown,
};
// clang-format on

/// The names, codes and ids of languages.
namespace LanguageHelper {

/// "French": how translation files are named.
[[nodiscard]] std::string_view GetLanguageName(DeviceLanguage language);
/// "fr"; "en" for a language without a code of its own.
[[nodiscard]] std::string GetLanguageCode(DeviceLanguage language);
/// The language that the system means by a two-letter code, or `Unknown`.
[[nodiscard]] DeviceLanguage FromSystemCode(std::string_view code);

/// False for a blank country and for "All".
[[nodiscard]] bool IsSpecificCountry(std::string_view country);
/// "en-US", or "en" without a specific country.
[[nodiscard]] std::string GetLocale(std::string_view code, std::string_view country);
[[nodiscard]] std::string GetLocale(DeviceLanguage language, std::string_view country);
/// The number that stands for the locale in saved settings and in content; 0 when it has none.
[[nodiscard]] int GetLanguageId(DeviceLanguage language, std::string_view country = {});

/// The countries where the language of each code is spoken.
[[nodiscard]] const std::map<std::string, std::vector<std::string>>& LanguageCountries();
/// The language's countries, followed by "All".
[[nodiscard]] std::vector<std::string> GetCountryCodes(DeviceLanguage language);

} // namespace LanguageHelper

} // namespace Talvek::Localization
