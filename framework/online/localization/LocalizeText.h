#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/scene/Component.h"

namespace Talvek::Localization {

class LocalizationManager;

/// An argument of a translated text, which may itself be a key to translate.
struct LocalizeParameter {
    explicit LocalizeParameter(std::string value = {}, bool localize = false);

    [[nodiscard]] std::string ToString() const;

    std::string Value;
    bool Localize;
    /// The process's own when empty.
    Engine::Ref<LocalizationManager> Manager;
};

/// Shows the translation of a key in the label of its object, and follows the current language.
class LocalizeText : public Engine::Component {
public:
    explicit LocalizeText(std::string key = {}, std::string pluralKey = {});

    [[nodiscard]] const std::string& GetKey() const { return Key; }
    [[nodiscard]] const std::string& GetPluralKey() const { return PluralKey; }
    void SetKey(const std::string& key);
    void SetKey(const std::string& key, const std::string& pluralKey);
    void SetPluralKey(const std::string& pluralKey);

    [[nodiscard]] const std::vector<LocalizeParameter>& GetParameters() const { return Parameters; }
    [[nodiscard]] int CountParameters() const { return static_cast<int>(Parameters.size()); }
    /// Null outside the list.
    [[nodiscard]] const LocalizeParameter* GetParameter(int index) const;
    /// Replaces the whole list.
    void SetParameters(std::vector<LocalizeParameter> parameters);
    /// These replace the first parameters, and lengthen the list where it is too short.
    void SetParameters(const std::vector<std::string>& texts);
    void SetParameters(std::initializer_list<Engine::Value> values);
    /// Does nothing outside the list, so a template has to declare the parameters that are set this way.
    void SetParameter(int index, const Engine::Value& value, bool localize = false);

    void CopyValues(const LocalizeText& localizeText);

    [[nodiscard]] std::string GetLocalizedText() const;
    /// What the label holds now.
    [[nodiscard]] std::string GetRawText() const;

    std::string Key;
    std::string PluralKey;
    std::vector<LocalizeParameter> Parameters;
    bool ToUpper = false;
    bool FirstCharToUpper = false;
    bool VerboseLogging = false;

private:
    void OnCreate() override { UpdateText(); }
    void OnEnable() override;
    void OnDisable() override { languageChanged = {}; }
    void OnLanguageChanged();
    void UpdateText();
    void Trace(const std::string& line) const;

    Engine::Subscription languageChanged;
};

} // namespace Talvek::Localization
