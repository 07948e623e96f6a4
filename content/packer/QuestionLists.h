#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Content {

struct Question {
    int id = 0;
    /// "emoji:<name>", "flag:<country code>", or the path of a file.
    std::string picture;
    std::string label;
    /// The first is the main one, which the letter slots spell.
    std::vector<std::string> answers;
    /// The file and line that it was read from.
    std::string place;
};

struct Quiz {
    int id = 0;
    std::string title;
    int stars = 0;
    int cost = 0;
    bool isBonus = false;
    bool isPremium = false;
    std::vector<Question> questions;
    /// The file and line of its "quiz" line.
    std::string place;
};

/// The hand-written questions of a pack; content/README.md describes their form.
struct QuestionLists {
    /// Reads `worlds/<id>.txt` and, where there is one, `daily.txt`. Throws an `Error` that names the faulty line.
    [[nodiscard]] static QuestionLists Read(const std::filesystem::path& source);

    std::map<std::string, std::vector<Quiz>> worlds;
    std::vector<Question> daily;
};

} // namespace Content
