#include "framework/online/localization/LocalizationManager.h"

#include <algorithm>
#include <utility>

#include "engine/base/Cultures.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Text.h"
#include "engine/system/device/Device.h"
#include "engine/system/storage/Preferences.h"
#include "framework/online/localization/LocalizationData.h"

namespace Talvek::Localization {

namespace {

constexpr std::string_view SavedLanguageKey = "_saved_language_";

std::string_view ChooseKey(std::string_view key, std::string_view pluralKey, const Engine::ValueList& parameters) {
    for (const Engine::Value& parameter : parameters) {
        if (const auto number = Engine::Text::ParseDouble(parameter.ToString())) {
            return *number > 1 && !pluralKey.empty() ? pluralKey : key;
        }
    }
    return key;
}

template <class Predicate>
std::shared_ptr<Language> FirstOf(const std::vector<std::shared_ptr<Language>>& languages, Predicate matches) {
    const auto found = std::ranges::find_if(languages, [&](const auto& language) { return matches(*language); });
    return found == languages.end() ? nullptr : *found;
}

} // namespace

LocalizationConfig LocalizationConfig::BuiltIn() {
    LocalizationConfig config;
    for (const DeviceLanguage name : LocalizationData::BuiltInLanguages()) {
        config.Languages.push_back(std::make_shared<Language>(name));
    }
    if (config.Languages.empty()) {
        config.Languages.push_back(std::make_shared<Language>());
    }
    return config;
}

namespace {

// Each run starts from the configuration and the saved choice, whatever an earlier one added or removed.
std::unique_ptr<LocalizationManager> instance;
bool announced = false;

const Engine::Lifetime::Enrolment fresh([] {
    instance.reset();
    announced = false;
});

} // namespace

LocalizationManager& LocalizationManager::Instance() {
    if (!instance) {
        instance = std::make_unique<LocalizationManager>();
    }
    // The listeners may well ask for the instance, so they hear of the starting language only once it is built.
    if (!std::exchange(announced, true)) {
        instance->DispatchLanguageChanged();
    }
    return *instance;
}

LocalizationManager::LocalizationManager(std::function<LocalizationConfig()> configSource)
    : configSource(std::move(configSource)) {
    LoadConfig();
    Adopt(StartingLanguage());
}

void LocalizationManager::Reset() {
    LoadConfig();
    SetCurrentLanguage(StartingLanguage());
}

void LocalizationManager::LoadConfig() {
    Config = configSource();
    languages.clear();
    downloadsByLanguageId.clear();
    currentLanguage = nullptr;
    // The downloaded texts go with the languages that held them.
    loadedFilesVersion = -1;
    for (const auto& language : Config.Languages) {
        AddLanguage(language);
    }
}

std::string LocalizationManager::Localize(std::string_view key, const Engine::ValueList& parameters) const {
    return currentLanguage ? Localize(key, *currentLanguage, parameters) : DefaultValue(key);
}

std::string LocalizationManager::Localize(std::string_view key, const Language& targetLanguage,
                                          const Engine::ValueList& parameters) const {
    const auto text = key.empty() ? std::nullopt : FindText(key, targetLanguage);
    if (!text) {
        return DefaultValue(key);
    }
    try {
        return parameters.empty() ? *text : Engine::Format(*text, parameters, targetLanguage.CultureInfo());
    } catch (const std::exception& error) {
        Engine::Log::Error("LocalizationManager - Localize() key={} error={}", key, error.what());
        return *text;
    }
}

std::string LocalizationManager::Localize(std::string_view key, std::string_view pluralKey,
                                          const Engine::ValueList& parameters) const {
    return Localize(ChooseKey(key, pluralKey, parameters), parameters);
}

std::string LocalizationManager::Localize(std::string_view key, std::string_view pluralKey,
                                          const Language& targetLanguage, const Engine::ValueList& parameters) const {
    return Localize(ChooseKey(key, pluralKey, parameters), targetLanguage, parameters);
}

std::optional<std::string> LocalizationManager::FindText(std::string_view key, const Language& target) const {
    auto text = target.GetTranslation(key);
    if (!text && LanguageHelper::IsSpecificCountry(target.CountryCode)) {
        if (const auto general = GetLanguage(target.LanguageName)) {
            text = general->GetTranslation(key);
        }
    }
    return text || languages.empty() ? text : languages.front()->GetTranslation(key);
}

std::string LocalizationManager::DefaultValue(std::string_view key) const {
    switch (Config.DefaultBehaviour) {
    case LocalizeDefaultBehaviour::CustomString:
        return Config.CustomDefaultString;
    case LocalizeDefaultBehaviour::EmptyString:
        return {};
    case LocalizeDefaultBehaviour::UseLocalizeKey:
        break;
    }
    return std::string(key);
}

bool LocalizationManager::HasLocalization(std::string_view key, const Language* targetLanguage) const {
    const Language* language = targetLanguage ? targetLanguage : currentLanguage.get();
    return !key.empty() && language && language->GetTranslations().contains(key);
}

bool LocalizationManager::HasLocalization2(std::string_view key) const {
    const std::string text = Localize(key);
    return !Engine::Text::IsBlank(text) && text != key;
}

bool LocalizationManager::SetCurrentLanguage(int languageId) {
    return SetCurrentLanguage(FindById(languageId));
}

bool LocalizationManager::SetCurrentLanguage(std::shared_ptr<Language> language) {
    const bool changed = Adopt(std::move(language));
    if (changed) {
        DispatchLanguageChanged();
    }
    return changed;
}

bool LocalizationManager::Adopt(std::shared_ptr<Language> language) {
    if (!language || language == currentLanguage) {
        return false;
    }
    if (Config.VerboseLogging) {
        Engine::Log::Info("LocalizationManager - SetCurrentLanguage() name={}", language->GetLocale());
    }
    currentLanguage = std::move(language);
    Engine::Preferences::SetInt(SavedLanguageKey, currentLanguage->LanguageId);
    return true;
}

void LocalizationManager::DispatchLanguageChanged() {
    OnLanguageChanged.Raise();
    if (currentLanguage) {
        OnSystemLanguageChanged.Raise(currentLanguage->LanguageName);
    }
}

std::shared_ptr<Language> LocalizationManager::StartingLanguage() const {
    const int savedId = Engine::Preferences::GetInt(SavedLanguageKey);
    const auto saved = savedId > 0 ? FindById(savedId) : nullptr;
    return saved ? saved : GetDefaultLanguage();
}

std::shared_ptr<Language> LocalizationManager::FindById(int languageId) const {
    return FirstOf(languages, [&](const Language& each) { return each.LanguageId == languageId; });
}

std::shared_ptr<Language> LocalizationManager::GetLanguage(DeviceLanguage languageName,
                                                           std::string_view countryCode) const {
    const auto isNamed = [&](const Language& each) { return each.LanguageName == languageName; };
    const auto exact =
        FirstOf(languages, [&](const Language& each) { return isNamed(each) && each.CountryCode == countryCode; });
    return exact ? exact : FirstOf(languages, isNamed);
}

std::shared_ptr<Language> LocalizationManager::GetDefaultLanguage() const {
    const auto device = GetDeviceLanguage();
    return device || languages.empty() ? device : languages.front();
}

void LocalizationManager::AddLanguage(std::shared_ptr<Language> language) {
    if (!language || FindById(language->LanguageId)) {
        return;
    }
    language->Reset();
    downloadsByLanguageId[language->LanguageId] =
        language->OnExternalFileLoaded.Subscribe(this, [this, id = language->LanguageId] {
            if (currentLanguage && currentLanguage->LanguageId == id) {
                DispatchLanguageChanged();
            }
        });
    languages.push_back(std::move(language));
}

void LocalizationManager::RemoveLanguage(int languageId) {
    const auto language = FindById(languageId);
    if (!language) {
        return;
    }
    std::erase(languages, language);
    downloadsByLanguageId.erase(languageId);
    language->Unload();
    if (language == currentLanguage) {
        currentLanguage = nullptr;
        SetCurrentLanguage(StartingLanguage());
    }
}

std::shared_ptr<Language> LocalizationManager::GetDeviceLanguage() const {
    return GetLanguage(GetDeviceLanguageName(), GetDeviceCountryCode());
}

DeviceLanguage LocalizationManager::GetDeviceLanguageName() {
    return LanguageHelper::FromSystemCode(Engine::Device::LanguageCode());
}

std::string LocalizationManager::GetDeviceCountryCode() {
    return Engine::Device::RegionCode();
}

std::string LocalizationManager::GetDeviceLocale() {
    return LanguageHelper::GetLocale(GetDeviceLanguageName(), GetDeviceCountryCode());
}

Engine::Culture LocalizationManager::GetCultureInfo() const {
    return currentLanguage ? currentLanguage->CultureInfo() : Engine::Culture();
}

std::optional<Engine::Culture> LocalizationManager::GetCultureInfoFromCurrency(std::string_view currencyCode) const {
    const std::string wanted = Engine::Text::ToUpper(currencyCode);
    const Engine::Culture current = GetCultureInfo();
    const auto own = Engine::Cultures::CurrencyOf(current);
    if (!own) {
        Engine::Log::Warning("LocalizationManager - GetCultureInfoFromCurrency : Create RegionInfo throw an error on "
                             "cultureInfo.LCID={}",
                             current.Name());
    }
    return own == wanted ? current : Engine::Cultures::FirstWithCurrency(wanted);
}

void LocalizationManager::LoadExternalFiles(bool overrideValues) {
    if (Config.ExternalFilesVersion == loadedFilesVersion || !Config.ExternalFilesUrl.starts_with("http")) {
        return;
    }
    for (const auto& language : languages) {
        language->LoadExternalFile(
            Engine::Format(Config.ExternalFilesUrl, {language->GetFileName(), Config.ExternalFilesVersion}),
            overrideValues);
    }
    loadedFilesVersion = Config.ExternalFilesVersion;
}

} // namespace Talvek::Localization
