/*
 * Turns the per-language JSON files of the resource folder into one list that is grouped by key.
 * BuiltIn() does this once and hands out the same object from then on, so files changed later are
 * not picked up.
 */
#include "framework/online/localization/LocalizationData.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"

namespace Talvek::Localization {

namespace {

LocalizationData ReadBuiltIn() {
    // With English read first, a key found in both the English and the French file gets the
    // entries {2, ...} and {1, ...}, in that order.
    Engine::OrderedMap<std::string, std::vector<TranslationData>> byKey;
    for (const DeviceLanguage language : LocalizationData::BuiltInLanguages()) {
        Engine::Log::Guard([&] {
            const int id = LanguageHelper::GetLanguageId(language);
            const auto file = LocalizationData::BuiltInFile(LanguageHelper::GetLanguageName(language));
            // The parse comes before `byKey` is touched, so a malformed file adds none of its
            // texts. A file that cannot be read counts as an empty object.
            const Engine::Value texts = Engine::ParseJson(Engine::Files::Read(file).value_or("{}"));
            for (const auto& [key, text] : texts.AsMap()) {
                byKey[key].push_back({id, text.ToString()});
            }
        });
    }

    LocalizationData data;
    for (auto& [key, translations] : byKey) {
        data.Translations.push_back({key, std::move(translations)});
    }
    return data;
}

} // namespace

const LocalizationData& LocalizationData::BuiltIn() {
    static const LocalizationData data = ReadBuiltIn();
    return data;
}

std::vector<DeviceLanguage> LocalizationData::BuiltInLanguages() {
    std::vector<DeviceLanguage> languages;
    // Stops short of Unknown, which would otherwise pass the id test because its code is "en".
    for (int value = 0; value < static_cast<int>(DeviceLanguage::Unknown); ++value) {
        const auto language = static_cast<DeviceLanguage>(value);
        if (LanguageHelper::GetLanguageId(language) != 0 &&
            std::filesystem::exists(BuiltInFile(LanguageHelper::GetLanguageName(language)))) {
            // English goes to the front wherever the loop meets it; the others keep the enum's
            // order.
            languages.insert(language == DeviceLanguage::English ? languages.begin() : languages.end(), language);
        }
    }
    return languages;
}

std::filesystem::path LocalizationData::BuiltInFile(std::string_view fileName) {
    return Engine::Folders::Resources() / "texts" / fmt::format("{}.json", fileName);
}

} // namespace Talvek::Localization
