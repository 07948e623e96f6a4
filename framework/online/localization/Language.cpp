/*
 * Keeps one language's texts in a map that Loaded() fills from the built-in data on first use.
 * Lookups and edits go through Loaded(), so merged texts always land on top of the built-in ones.
 * Both file loaders end in the JSON overload of AddTranslations, LoadExternalFile by way of
 * MergeDownload once the reply is there. Unload() and Reset() drop merged texts along with the
 * built-in ones, so files have to be loaded again after either.
 */
#include "framework/online/localization/Language.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Cultures.h"
#include "engine/base/Json.h"
#include "engine/system/net/Http.h"
#include "engine/system/storage/Files.h"
#include "framework/online/localization/LocalizationData.h"

namespace Talvek::Localization {
namespace {

/// The file of a language's texts takes some 10 KB.
constexpr std::size_t MaxDownloadBytes = 2 << 20;

} // namespace

// The id must be worked out before `countryCode` is moved from, which holds because LanguageId is
// declared ahead of CountryCode. English with "US" gets id 8.
Language::Language(DeviceLanguage name, std::string countryCode)
    : LanguageId(LanguageHelper::GetLanguageId(name, countryCode)),
      LanguageName(name),
      LanguageCode(LanguageHelper::GetLanguageCode(name)),
      CountryCode(std::move(countryCode)) {}

std::string Language::GetLocale() const {
    return LanguageHelper::GetLocale(LanguageCode, CountryCode);
}

std::string Language::GetFileName() const {
    const std::string name(LanguageHelper::GetLanguageName(LanguageName));
    return LanguageHelper::IsSpecificCountry(CountryCode) ? name + CountryCode : name;
}

// Kept after the first call, so a later change of LanguageCode or CountryCode shows here only
// after Reset(); Unload() leaves the culture in place.
const Engine::Culture& Language::CultureInfo() const {
    if (!cultureInfo) {
        cultureInfo = Engine::Cultures::Specific(GetLocale());
    }
    return *cultureInfo;
}

std::optional<std::string> Language::GetTranslation(std::string_view key) const {
    const auto found = Loaded().find(key);
    return found == Loaded().end() ? std::nullopt : std::optional(found->second);
}

void Language::SetTranslation(std::string key, std::string value, bool overrideValue) {
    if (overrideValue || !Loaded().contains(key)) {
        Loaded().insert_or_assign(std::move(key), std::move(value));
    }
}

void Language::RemoveTranslation(const std::string& key) {
    Loaded().erase(key);
}

void Language::RenameKey(const std::string& oldKey, std::string newKey) {
    // The old key goes only once the new one has been inserted, so renaming a key to itself keeps
    // its text.
    if (auto text = GetTranslation(oldKey); text && Loaded().try_emplace(std::move(newKey), *text).second) {
        RemoveTranslation(oldKey);
    }
}

void Language::AddTranslations(const Texts& texts, bool overrideValues) {
    for (const auto& [key, text] : texts) {
        SetTranslation(key, text, overrideValues);
    }
}

void Language::AddTranslations(std::string_view json, bool overrideValues) {
    // Parsed as a whole before the first merge, so malformed text leaves the map untouched.
    const Engine::Value texts = Engine::ParseOutsideJson(json);
    for (const auto& [key, text] : texts.AsMap()) {
        SetTranslation(key, text.ToString(), overrideValues);
    }
}

void Language::LoadTextFile(bool overrideValues) {
    if (const auto json = Engine::Files::Read(LocalizationData::BuiltInFile(GetFileName()))) {
        AddTranslations(*json, overrideValues);
    }
}

void Language::LoadExternalFile(const std::string& url, bool overrideValues) {
    Engine::Http::Request request;
    request.url = url;
    Engine::Http::Send(std::move(request),
                       Engine::Bind(this, [this, overrideValues](const Engine::Http::Response& reply) {
                           MergeDownload(reply, overrideValues);
                       }));
}

void Language::MergeDownload(const Engine::Http::Response& reply, bool overrideValues) {
    const auto warn = [&](std::string_view error) {
        Engine::Log::Warning("Language - LoadExternalFile() locale={} error={}", GetLocale(), error);
    };
    if (reply.result != Engine::Http::Result::Success) {
        warn(reply.error);
        return;
    }
    // Checked before parsing; a body of exactly 2,097,152 bytes still passes.
    if (reply.body.size() > MaxDownloadBytes) {
        warn(fmt::format("the file takes {} bytes, more than the {} MB that it may", reply.body.size(),
                         MaxDownloadBytes >> 20));
        return;
    }
    try {
        AddTranslations(reply.body, overrideValues);
        // Reached only when the merge has not thrown, so listeners find the new texts in place.
        OnExternalFileLoaded.Raise();
    } catch (const Engine::ValueError& error) {
        warn(error.what());
    }
}

void Language::Reset() {
    Unload();
    cultureInfo.reset();
}

const LocalizationData& Language::GetData() const {
    return LocalizationData::BuiltIn();
}

Language::Texts& Language::Loaded() const {
    if (!translations) {
        translations.emplace();
        for (const LocalizationDataItem& item : GetData().Translations) {
            const auto own = std::ranges::find(item.Translations, LanguageId, &TranslationData::Lang);
            // Id 0 stands for a locale without an id, so such a language starts empty and holds
            // only what is merged into it.
            if (LanguageId != 0 && own != item.Translations.end()) {
                translations->try_emplace(item.Key, own->Value);
            }
        }
    }
    return *translations;
}

} // namespace Talvek::Localization
