/*
 * Maps each language to its name and codes through one table indexed by the enum's value, and
 * derives the rest from that. A code and a country are joined into a locale, and the locale is the
 * key to the numeric id. The functions keep no state besides constant tables, so they can be
 * called in any order.
 */
#include "framework/online/localization/LanguageHelper.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include <fmt/format.h>

#include "engine/base/Text.h"

namespace Talvek::Localization::LanguageHelper {

namespace {

// One row of the table. An entry's position is its language, so a new language needs its row at
// the same place as its enumerator; the assertion below the table compares only the sizes.
struct Entry {
    std::string_view name;
    // Goes into locales and is the key to LanguageCountries(). Several languages may share one, as
    // "en" shows.
    std::string_view code;
    /// Where the system uses another code than ours.
    std::string_view systemCode = {};
};

// In the order of `DeviceLanguage`.
// clang-format off
constexpr auto Entries = std::to_array<Entry>({
    {"Afrikaans", "af"}, {"Arabic", "ar"}, {"Basque", "eu"}, {"Belarusian", "by", "be"}, {"Bulgarian", "bg"},
    {"Catalan", "ca"}, {"Chinese", "zh"}, {"Czech", "cs"}, {"Danish", "da"}, {"Dutch", "nl"}, {"English", "en"},
    {"Estonian", "et"}, {"Faroese", "fo"}, {"Finnish", "fi"}, {"French", "fr"}, {"German", "de"}, {"Greek", "el"},
    {"Hebrew", "iw", "he"}, {"Hungarian", "hu"}, {"Icelandic", "is"}, {"Indonesian", "in", "id"}, {"Italian", "it"},
    {"Japanese", "ja"}, {"Korean", "ko"}, {"Latvian", "lv"}, {"Lithuanian", "lt"}, {"Norwegian", "no", "nb"},
    {"Polish", "pl"}, {"Portuguese", "pt"}, {"Romanian", "ro"}, {"Russian", "ru"}, {"SerboCroatian", "sh", "hr"},
    {"Slovak", "sk"}, {"Slovenian", "sl"}, {"Spanish", "es"}, {"Swedish", "sv"}, {"Thai", "th"}, {"Turkish", "tr"},
    {"Ukrainian", "uk"}, {"Vietnamese", "vi"}, {"ChineseSimplified", "en"}, {"ChineseTraditional", "en"},
    {"Hindi", "en", "hi"}, {"Unknown", "en"},
});
// clang-format on
static_assert(Entries.size() == static_cast<std::size_t>(DeviceLanguage::Unknown) + 1);

constexpr std::string_view AllCountries = "All";

const Entry& EntryOf(DeviceLanguage language) {
    // A value outside the enum, negative ones included, lands on the last row, which is Unknown.
    return Entries[std::min(static_cast<std::size_t>(language), Entries.size() - 1)];
}

} // namespace

std::string_view GetLanguageName(DeviceLanguage language) {
    return EntryOf(language).name;
}

std::string GetLanguageCode(DeviceLanguage language) {
    return std::string(EntryOf(language).code);
}

DeviceLanguage FromSystemCode(std::string_view code) {
    // The first match wins, so "en" gives English although later rows carry that code too. Both
    // codes count: "iw" and "he" each give Hebrew. Case matters, so "FR" finds nothing.
    const auto* found = std::ranges::find_if(
        Entries, [&](const Entry& entry) { return entry.code == code || entry.systemCode == code; });
    // The test for an empty code is needed because rows without a system code hold an empty one,
    // and the search would stop at Afrikaans.
    return code.empty() || found == Entries.end() ? DeviceLanguage::Unknown
                                                  : static_cast<DeviceLanguage>(found - Entries.begin());
}

bool IsSpecificCountry(std::string_view country) {
    // The comparison is exact: "all" in lower case counts as a specific country.
    return !Engine::Text::IsBlank(country) && country != AllCountries;
}

std::string GetLocale(std::string_view code, std::string_view country) {
    return IsSpecificCountry(country) ? fmt::format("{}-{}", code, country) : std::string(code);
}

// Uses our own code and not the system's, so Hebrew with "IL" reads "iw-IL".
std::string GetLocale(DeviceLanguage language, std::string_view country) {
    return GetLocale(EntryOf(language).code, country);
}

// The whole locale has to match, with no falling back to the bare language: French with "CA" gives
// 11, with "All" it gives 1, but with "BE" it gives 0. Languages that borrow the code "en", such
// as Hindi, get id 2 when no country is given.
int GetLanguageId(DeviceLanguage language, std::string_view country) {
    static const std::map<std::string, int> ids{{"fr", 1}, {"en", 2},    {"en-UK", 2}, {"es", 3},     {"de", 6},
                                                {"nl", 7}, {"en-US", 8}, {"en-AU", 9}, {"en-CA", 10}, {"fr-CA", 11}};
    const auto found = ids.find(GetLocale(language, country));
    return found == ids.end() ? 0 : found->second;
}

// Keyed by our own codes, so Indonesian is under "in" and not "id". Built once, on the first call.
const std::map<std::string, std::vector<std::string>>& LanguageCountries() {
    // clang-format off
    static const std::map<std::string, std::vector<std::string>> countries{
        {"ar", {"AE", "BH", "DZ", "EG", "IQ", "JO", "KW", "LB", "LY", "MA", "OM", "QA", "SA", "SY", "TN", "YE"}},
        {"de", {"AT", "CH", "DE", "LI", "LU"}},
        {"en", {"GB", "AU", "BZ", "CA", "IE", "IN", "JM", "MY", "NZ", "PH", "SG", "TT", "US", "ZA", "ZW"}},
        {"es", {"AR", "BO", "CL", "CO", "CR", "DO", "EC", "ES", "GT", "HN", "MX", "NI", "PA", "PE", "PR", "PY", "SV",
                "US", "UY", "VE"}},
        {"fr", {"FR", "BE", "CA", "CH", "LU", "MC"}},
        {"zh", {"ZA", "CN", "HK", "MO", "SG", "TW"}},
        {"it", {"IT", "CH"}}, {"pt", {"PT", "BR"}}, {"sh", {"CS", "HR"}}, {"sv", {"FI", "SE"}},
        {"af", {"ZA"}}, {"as", {"IN"}}, {"az", {"AZ"}}, {"bg", {"BG"}}, {"ca", {"ES"}}, {"cs", {"CZ"}}, {"da", {"DK"}},
        {"el", {"GR"}}, {"et", {"EE"}}, {"eu", {"ES"}}, {"fi", {"FI"}}, {"fo", {"FO"}}, {"fy", {"NL"}}, {"hu", {"HU"}},
        {"in", {"ID"}}, {"is", {"IS"}}, {"iw", {"IL"}}, {"ja", {"JP"}}, {"ko", {"KR"}}, {"lt", {"LT"}}, {"lv", {"LV"}},
        {"no", {"NO"}}, {"pl", {"PL"}}, {"ro", {"RO"}}, {"ru", {"RU"}}, {"sk", {"SK"}}, {"sl", {"SI"}}, {"th", {"TH"}},
        {"tr", {"TR"}}, {"uk", {"UA"}}, {"vi", {"VN"}},
    };
    // clang-format on
    return countries;
}

std::vector<std::string> GetCountryCodes(DeviceLanguage language) {
    const auto found = LanguageCountries().find(GetLanguageCode(language));
    // A copy, so that adding "All" leaves the shared table as it is. A code without a row, such as
    // Belarusian's "by", yields just "All"; Italian yields "IT", "CH", "All".
    auto codes = found == LanguageCountries().end() ? std::vector<std::string>() : found->second;
    codes.emplace_back(AllCountries);
    return codes;
}

} // namespace Talvek::Localization::LanguageHelper
