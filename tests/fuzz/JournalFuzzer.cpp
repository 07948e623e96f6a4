#include "engine/system/storage/Files.h"
#include "engine/system/storage/Saves.h"
#include "tests/fuzz/FreshGame.h"
#include "tests/fuzz/Harness.h"

/// The input is the journal that a kill left beside a saved game. It finishes its change within the data folder or
/// costs only itself, and the game plays on with what it finds.
void Fuzzing::Try(std::string_view input) {
    namespace fs = std::filesystem;
    namespace Files = Engine::Files;
    constexpr std::string_view Preferences = R"({"coins":110})";
    FreshGame game;
    const Engine::TemporaryFolder outside;
    const fs::path& data = game.data.Path();
    Files::Write(data / "preferences.json", Preferences, Files::Durability::Cached);
    fs::create_directory_symlink(outside.Path(), data / "out");
    Files::Write(data / "saves.journal", input, Files::Durability::Cached);

    Engine::Saves::Settle();
    Engine::Saves::Retry();
    Require(fs::is_empty(outside.Path()), "nothing is written outside the data folder");
    if (const auto aside = Files::Read(data / "saves.journal.damaged")) {
        Require(aside == input, "a damaged journal is kept aside as it was");
        Require(Files::Read(data / "preferences.json") == Preferences, "a damaged journal changes no file");
        Require(!fs::exists(data / "saves.journal"), "a damaged journal is not tried again");
    }
    game.Play();
}
