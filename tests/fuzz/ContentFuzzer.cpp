#include "game/core/content/ContentReader.h"
#include "tests/fuzz/FreshGame.h"
#include "tests/fuzz/Harness.h"

/// The input is a content document. Whatever the reader accepts must be playable.
void Fuzzing::Try(std::string_view input) {
    const auto worlds = Zelto::ContentReader::ReadGameData(input).content;
    const auto daily = Zelto::ContentReader::ReadDailyData(input).content;
    if (worlds || (daily && !daily->Questions.empty())) {
        FreshGame game;
        game.content = worlds.value_or(game.content);
        game.daily = daily.value_or(game.daily);
        game.Play();
    }
}
