#include "framework/online/localization/LocalizeText.h"

#include <algorithm>
#include <utility>

#include "engine/base/Text.h"
#include "engine/ui/text/Label.h"
#include "framework/online/localization/LocalizationExtension.h"

namespace Talvek::Localization {

namespace {

std::string CurrentLanguageCode() {
    const auto language = LocalizationManager::Instance().GetCurrentLanguage();
    return language ? language->LanguageCode : "";
}

} // namespace

LocalizeParameter::LocalizeParameter(std::string value, bool localize) : Value(std::move(value)), Localize(localize) {}

std::string LocalizeParameter::ToString() const {
    return Localize ? (Manager ? *Manager : LocalizationManager::Instance()).Localize(Value) : Value;
}

LocalizeText::LocalizeText(std::string key, std::string pluralKey)
    : Key(std::move(key)), PluralKey(std::move(pluralKey)) {}

void LocalizeText::SetKey(const std::string& key) {
    if (key != Key) {
        Key = key;
        UpdateText();
        Trace("LocalizeText - SetKey() " + key);
    }
}

void LocalizeText::SetKey(const std::string& key, const std::string& pluralKey) {
    if (key != Key || pluralKey != PluralKey) {
        Key = key;
        PluralKey = pluralKey;
        UpdateText();
        Trace("LocalizeText - SetKey() " + key + " plural=" + pluralKey);
    }
}

void LocalizeText::SetPluralKey(const std::string& pluralKey) {
    if (pluralKey != PluralKey) {
        PluralKey = pluralKey;
        UpdateText();
        Trace("LocalizeText - SetPluralKey() " + pluralKey);
    }
}

const LocalizeParameter* LocalizeText::GetParameter(int index) const {
    return index >= 0 && index < CountParameters() ? &Parameters[index] : nullptr;
}

void LocalizeText::SetParameters(std::vector<LocalizeParameter> parameters) {
    Parameters = std::move(parameters);
    UpdateText();
}

void LocalizeText::SetParameters(const std::vector<std::string>& texts) {
    Parameters.resize(std::max(Parameters.size(), texts.size()));
    std::ranges::transform(texts, Parameters.begin(), [](const std::string& text) { return LocalizeParameter(text); });
    UpdateText();
}

void LocalizeText::SetParameters(std::initializer_list<Engine::Value> values) {
    std::vector<std::string> texts(values.size());
    std::ranges::transform(values, texts.begin(), &Engine::Value::ToString);
    SetParameters(texts);
}

void LocalizeText::SetParameter(int index, const Engine::Value& value, bool localize) {
    if (GetParameter(index)) {
        Parameters[index] = LocalizeParameter(value.ToString(), localize);
        UpdateText();
    }
}

void LocalizeText::CopyValues(const LocalizeText& localizeText) {
    Parameters = localizeText.Parameters;
    SetKey(localizeText.Key);
    SetPluralKey(localizeText.PluralKey);
    UpdateText();
}

std::string LocalizeText::GetLocalizedText() const {
    Engine::ValueList arguments(Parameters.size());
    std::ranges::transform(Parameters, arguments.begin(), &LocalizeParameter::ToString);
    const std::string text = LocalizationManager::Instance().Localize(Key, PluralKey, arguments);
    if (ToUpper) {
        return Engine::Text::ToUpper(text);
    }
    return FirstCharToUpper ? LocalizationExtension::FirstCharToUpper(text) : text;
}

std::string LocalizeText::GetRawText() const {
    const auto* label = Object().Get<Engine::Label>();
    return label ? label->Text() : "";
}

void LocalizeText::OnEnable() {
    languageChanged =
        LocalizationManager::Instance().OnLanguageChanged.Subscribe(this, &LocalizeText::OnLanguageChanged);
    UpdateText();
}

void LocalizeText::OnLanguageChanged() {
    UpdateText();
    Trace("LocalizeText - OnLanguageChanged() lang=" + CurrentLanguageCode());
}

void LocalizeText::UpdateText() {
    const std::string text = GetLocalizedText();
    if (auto* label = Object().Get<Engine::Label>()) {
        label->SetText(text);
    }
    Trace(fmt::format("LocalizeText - UpdateText() key={} lang={} text={}", Key, CurrentLanguageCode(), text));
}

void LocalizeText::Trace(const std::string& line) const {
    if (VerboseLogging && LocalizationManager::Instance().Config.VerboseLogging) {
        Engine::Log::Info("{} ({})", line, Object().Name());
    }
}

} // namespace Talvek::Localization
