#pragma once

#include "tests/support/SampleContent.h"
#include "tests/support/game/GameTest.h"

namespace Testing {

/// The fixture of the whole game, outside any test.
class WholeGame : public GameTest {
public:
    static constexpr int QuestionsPerQuiz = 20;

    /// Over the starter pack.
    WholeGame() = default;

    /// Over that many made-up quizzes, of which a new player finds only the first open.
    explicit WholeGame(int quizCount) {
        std::vector<Zelto::QuizDto> quizzes;
        quizzes.reserve(quizCount);
        for (int id = 0; id < quizCount; ++id) {
            quizzes.push_back(WithQuestions(QuestionsPerQuiz,
                                            {.Id = id, .Title = fmt::format("Topic {}", id), .UnlockStarsCount = id}));
        }
        SetContent(std::move(quizzes));
    }

private:
    void TestBody() override {}
};

} // namespace Testing
