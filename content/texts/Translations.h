#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/base/Value.h"

namespace Content {

/// The interface texts of every language, merged from one file a topic: `<Language>/<topic>.json`.
class Translations {
public:
    /// Throws an `Error` for a key that two topics share or that a language lacks.
    explicit Translations(const std::filesystem::path& source);

    /// Writes one flat `<Language>.json` a language.
    void Write(const std::filesystem::path& output) const;

private:
    void Add(const std::string& language, const std::filesystem::path& topic);
    void RequireEveryLanguage(const std::string& key, const std::filesystem::path& topic) const;

    std::map<std::string, Engine::ValueMap> textsByLanguage;
    std::map<std::string, std::filesystem::path> topicByKey;
};

} // namespace Content
