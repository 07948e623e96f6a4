#include <sstream>

#include "engine/system/storage/Files.h"
#include "tests/fuzz/FreshGame.h"
#include "tests/fuzz/Harness.h"

/// Each line of the input is one file of a saved game, which must be playable whatever they hold.
void Fuzzing::Try(std::string_view input) {
    FreshGame game;
    std::istringstream lines{std::string(input)};
    const auto writeNextLine = [&](const std::string& file) {
        if (std::string line; std::getline(lines, line)) {
            Engine::Files::Write(game.data.Path() / file, line, Engine::Files::Durability::Cached);
        }
    };
    writeNextLine("preferences.json");
    for (const std::string store : {"game_global_quiz", "world_default", "dailyQuestions", "user"}) {
        writeNextLine("talvekPersistence/" + store + "/memory_jsonTextSerializer/all_data.json");
    }
    game.Play();
}
