#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Format.h"
#include "framework/online/localization/LanguageHelper.h"

namespace Engine::Http {
struct Response;
}

namespace Talvek::Localization {

struct LocalizationData;

/// One language of the program with its texts: the built-in ones, and whatever has been merged over them.
class Language : public Engine::Tracked {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    explicit Language(DeviceLanguage name = DeviceLanguage::English, std::string countryCode = {});
    virtual ~Language() = default;

    [[nodiscard]] std::string GetLocale() const;
    /// "French" or "EnglishUS".
    [[nodiscard]] std::string GetFileName() const;
    [[nodiscard]] const Engine::Culture& CultureInfo() const;

    [[nodiscard]] std::optional<std::string> GetTranslation(std::string_view key) const;
    [[nodiscard]] const Texts& GetTranslations() const { return Loaded(); }
    void SetTranslation(std::string key, std::string value, bool overrideValue = true);
    void RemoveTranslation(const std::string& key);
    /// Does nothing when the new key is taken.
    void RenameKey(const std::string& oldKey, std::string newKey);
    void AddTranslations(const Texts& texts, bool overrideValues);
    /// Throws `Engine::ValueError`, and changes nothing, unless the text is a JSON object.
    void AddTranslations(std::string_view json, bool overrideValues);

    /// Merges the resource file of this language, when there is one.
    void LoadTextFile(bool overrideValues);
    /// Downloads texts and merges them; a failure is logged and changes nothing.
    virtual void LoadExternalFile(const std::string& url, bool overrideValues);

    /// Drops the texts, so that they are built again on their next use.
    void Unload() { translations.reset(); }
    void Reset();

    Engine::Event<> OnExternalFileLoaded;

    int LanguageId;
    DeviceLanguage LanguageName;
    std::string LanguageCode;
    /// Empty, "All" or a code such as "US".
    std::string CountryCode;

protected:
    [[nodiscard]] virtual const LocalizationData& GetData() const;

private:
    void MergeDownload(const Engine::Http::Response& reply, bool overrideValues);
    /// The texts, built on their first use.
    Texts& Loaded() const;

    mutable std::optional<Texts> translations;
    mutable std::optional<Engine::Culture> cultureInfo;
};

} // namespace Talvek::Localization
