/*
 * Writes question lists and a remote config, then has the brindlemoor-pack program make a pack of
 * them; the prices come from the same constants that CoinsFor uses, so the game and the ledger
 * reckon with one set of numbers.
 */
#include "tests/play/LedgerPack.h"

#include <gtest/gtest.h>

#include "engine/base/Json.h"
#include "engine/system/storage/Files.h"
#include "tests/play/Process.h"

namespace Testing::LedgerPack {

using namespace Engine;

void Make(const std::filesystem::path& lists, const std::filesystem::path& pack) {
    std::string quizzes;
    for (int quiz = 1; quiz <= QuizCount; ++quiz) {
        quizzes += fmt::format("quiz {} | Quiz {}\n", quiz, quiz);
        for (int question = 0; question < QuestionsPerQuiz; ++question) {
            // Quiz 3 gives the ids 300, 301 and 302. They stay distinct as long as a quiz has at
            // most 100 questions.
            quizzes += fmt::format("{} | emoji:cat | Which pet is this? | Cat\n", quiz * 100 + question);
        }
    }
    Files::Write(lists / "worlds/default.txt", quizzes);
    Files::Write(lists / "remote-config.json", WriteJson(ValueMap{{"DefaultSoftAmount", StartCoins},
                                                                  {"QuestionReward", QuestionReward},
                                                                  {"QuizReward", QuizReward},
                                                                  {"HintLetterCost", HintCost},
                                                                  {"QuizStepRewardsPositions", ValueList{}},
                                                                  {"InitialFreeHintsOneLetter", 0},
                                                                  {"FreeHintConfig", ValueMap{{"IsEnabled", false}}}}));
    const Outcome packed = RunProcess("brindlemoor-pack pack " + ShellQuoted(lists) + " " + ShellQuoted(pack));
    // A failed expectation is recorded but does not stop the caller, which goes on with whatever
    // the packer left.
    EXPECT_EQ(packed.exitCode, 0) << packed.errors;
}

} // namespace Testing::LedgerPack
