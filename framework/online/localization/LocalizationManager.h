#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Lifetime.h"
#include "framework/online/localization/Language.h"

namespace Talvek::Localization {

/// What a key gives when no language has a text for it.
enum class LocalizeDefaultBehaviour { UseLocalizeKey, EmptyString, CustomString };

struct LocalizationConfig {
    /// The languages whose texts ship with the program, or English alone when there are none.
    [[nodiscard]] static LocalizationConfig BuiltIn();

    /// The first is the last resort.
    std::vector<std::shared_ptr<Language>> Languages;
    /// {0} is a language's file name and {1} the version.
    std::string ExternalFilesUrl;
    int ExternalFilesVersion = 0;
    LocalizeDefaultBehaviour DefaultBehaviour = LocalizeDefaultBehaviour::UseLocalizeKey;
    std::string CustomDefaultString = "<missing translation>";
    bool VerboseLogging = true;
};

/// Holds the program's languages, remembers the player's choice among them and translates keys.
class LocalizationManager : public Engine::Tracked {
public:
    static LocalizationManager& Instance();

    /// Starts in the saved language, else in the default one, without announcing it.
    explicit LocalizationManager(std::function<LocalizationConfig()> configSource = LocalizationConfig::BuiltIn);
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    /// A text that the language lacks comes from its general variant, else from the first language. One whose pattern
    /// does not fit the parameters is logged and given as it stands.
    [[nodiscard]] std::string Localize(std::string_view key, const Engine::ValueList& parameters = {}) const;
    [[nodiscard]] std::string Localize(std::string_view key, const Language& targetLanguage,
                                       const Engine::ValueList& parameters) const;
    /// These use `pluralKey` when the first parameter that reads as a number is above 1.
    [[nodiscard]] std::string Localize(std::string_view key, std::string_view pluralKey,
                                       const Engine::ValueList& parameters) const;
    [[nodiscard]] std::string Localize(std::string_view key, std::string_view pluralKey, const Language& targetLanguage,
                                       const Engine::ValueList& parameters) const;

    /// Whether that language itself, by default the current one, has a text for the key.
    [[nodiscard]] bool HasLocalization(std::string_view key, const Language* targetLanguage = nullptr) const;
    /// Whether `Localize` gives something worth showing: neither a blank nor the key.
    [[nodiscard]] bool HasLocalization2(std::string_view key) const;

    /// Null only when there is no language at all.
    [[nodiscard]] std::shared_ptr<Language> GetCurrentLanguage() const { return currentLanguage; }
    /// Both say whether the language has changed.
    bool SetCurrentLanguage(int languageId);
    bool SetCurrentLanguage(std::shared_ptr<Language> language);
    void DispatchLanguageChanged();

    [[nodiscard]] const std::vector<std::shared_ptr<Language>>& GetLanguages() const { return languages; }
    /// Prefers the variant of exactly that country.
    [[nodiscard]] std::shared_ptr<Language> GetLanguage(DeviceLanguage languageName,
                                                        std::string_view countryCode = {}) const;
    /// The device's language when the program has it, else the first one.
    [[nodiscard]] std::shared_ptr<Language> GetDefaultLanguage() const;
    void AddLanguage(std::shared_ptr<Language> language);
    void RemoveLanguage(int languageId);
    void RemoveLanguage(const Language& language) { RemoveLanguage(language.LanguageId); }

    [[nodiscard]] std::shared_ptr<Language> GetDeviceLanguage() const;
    [[nodiscard]] static DeviceLanguage GetDeviceLanguageName();
    [[nodiscard]] static std::string GetDeviceCountryCode();
    [[nodiscard]] static std::string GetDeviceLocale();

    [[nodiscard]] Engine::Culture GetCultureInfo() const;
    /// A culture that pays in that currency, the current one by preference.
    [[nodiscard]] std::optional<Engine::Culture> GetCultureInfoFromCurrency(std::string_view currencyCode) const;

    /// Downloads each language's file, once for each version.
    void LoadExternalFiles(bool overrideValues);

    /// Both load the configuration and pick the starting language again.
    void Reset();
    void Refresh() { Reset(); }

    LocalizationConfig Config;
    Engine::Event<> OnLanguageChanged;
    static inline Engine::Event<DeviceLanguage> OnSystemLanguageChanged;
    static inline const Engine::Lifetime::Enrolment freshEvents{[] { OnSystemLanguageChanged.Clear(); }};

private:
    void LoadConfig();
    [[nodiscard]] std::shared_ptr<Language> FindById(int languageId) const;
    [[nodiscard]] std::shared_ptr<Language> StartingLanguage() const;
    bool Adopt(std::shared_ptr<Language> language);
    [[nodiscard]] std::optional<std::string> FindText(std::string_view key, const Language& target) const;
    [[nodiscard]] std::string DefaultValue(std::string_view key) const;

    std::function<LocalizationConfig()> configSource;
    std::vector<std::shared_ptr<Language>> languages;
    std::shared_ptr<Language> currentLanguage;
    std::map<int, Engine::Subscription> downloadsByLanguageId;
    int loadedFilesVersion = -1;
};

} // namespace Talvek::Localization
