#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/content/ContentDtos.h"
#include "game/core/tuning/GameConfig.h"

/// Small made-up content and tuning for tests of the rules.
namespace Testing {

inline Zelto::QuestionDto MakeQuestion(int id, std::vector<std::string> answers) {
    return {.Id = id, .Label = "What is it?", .ImageFileName = "it.png", .Answers = std::move(answers), .Version = 2};
}

/// `quiz` with that many questions. Those of quiz 7 have the ids 700, 701, ... and the answer "Red fox".
inline Zelto::QuizDto WithQuestions(int count, Zelto::QuizDto quiz) {
    for (int i = 0; i < count; ++i) {
        quiz.Questions.push_back(MakeQuestion(quiz.Id * 100 + i, {"Red fox"}));
    }
    return quiz;
}

inline Zelto::CountableResourceTuple Coins(int amount) {
    static const auto soft = std::make_shared<Zelto::CountableResource>("soft");
    return {soft, amount};
}

/// Needs no icons, and stays the same when the game is tuned anew.
inline Zelto::GameConfig SampleTuning() {
    Zelto::GameConfig config;
    config.DefaultSoftAmount = 100;
    config.HintCosts = {{Zelto::Hint::OneLetter, Coins(30)}};
    config.GoodAnswerReward = Coins(10);
    config.DailyQuestionReward = Coins(20);
    config.CompletedQuizReward = Coins(50);
    config.QuizStepPerQuestionReward = Coins(2);
    config.LifeRefillCost = Coins(60);
    config.QuizCostResource = Coins(0).Resource;
    return config;
}

} // namespace Testing
