/*
 * Merges the topic files of each language folder into one map a language and checks that the
 * languages agree on their keys. The constructor does all the checking, so Write can rely on
 * complete maps.
 */
#include "content/texts/Translations.h"

#include <fmt/format.h>

#include "content/Files.h"
#include "engine/base/Json.h"

namespace Content {

namespace fs = std::filesystem;

Translations::Translations(const fs::path& source) {
    for (const fs::path& folder : ListFolder(source, "")) {
        const std::string language = folder.filename();
        // Add expects the entry to exist. A folder without topics gets one too, and so fails the
        // check below if another language has any key.
        textsByLanguage.try_emplace(language);
        for (const fs::path& topic : ListFolder(folder, ".json")) {
            Add(language, topic);
        }
    }
    // Has to wait for the last folder, as a key may first appear there.
    for (const auto& [key, topic] : topicByKey) {
        RequireEveryLanguage(key, topic);
    }
}

void Translations::Write(const fs::path& output) const {
    for (const auto& [language, texts] : textsByLanguage) {
        WriteFile(output / (language + ".json"), Engine::WriteJson(texts));
    }
}

void Translations::Add(const std::string& language, const fs::path& topic) {
    Engine::ValueMap& texts = textsByLanguage.at(language);
    for (const auto& [key, text] : ReadJsonObject(topic)) {
        if (!text.Is<std::string>()) {
            throw Error(fmt::format("{}: \"{}\" is not a text", topic.string(), key));
        }
        if (texts.contains(key)) {
            // Languages are read one at a time, so the topic noted for a repeated key is the file
            // of this same language.
            throw Error(fmt::format("{}: \"{}\" is in {} already", topic.string(), key, topicByKey[key].string()));
        }
        texts[key] = text;
        topicByKey[key] = topic;
    }
}

void Translations::RequireEveryLanguage(const std::string& key, const fs::path& topic) const {
    for (const auto& [language, texts] : textsByLanguage) {
        if (!texts.contains(key)) {
            throw Error(fmt::format("{}: \"{}\" has no text in {}", topic.string(), key, language));
        }
    }
}

} // namespace Content
