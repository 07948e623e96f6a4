#pragma once

#include <filesystem>

namespace Testing {

/// A pack of classic quizzes that are all open, so that the driver plays them in order and spends only on hints. Steps,
/// free hints and the daily question are left out, so that every coin comes from the ledger.
namespace LedgerPack {

constexpr int QuizCount = 25;
constexpr int QuestionsPerQuiz = 3;
constexpr int StartCoins = 500;
constexpr int QuestionReward = 11;
constexpr int QuizReward = 101;
constexpr int HintCost = 30;

/// What the player must hold: every question and every completed quiz paid exactly once, and every letter that a hint
/// revealed paid for once.
[[nodiscard]] constexpr int CoinsFor(int completed, int hints = 0) {
    return StartCoins + QuestionReward * completed + QuizReward * (completed / QuestionsPerQuiz) - HintCost * hints;
}

/// Packs it into `pack`, with `lists` to write its sources in.
void Make(const std::filesystem::path& lists, const std::filesystem::path& pack);

} // namespace LedgerPack
} // namespace Testing
