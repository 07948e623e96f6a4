/*
 * Checks progress, unlocking, letter slots and lives through the real managers and their files. A
 * test sets worlds, starts the game, plays through `Motor()` or `Questions()`, and often starts
 * again, so that what it then reads has come from the saved documents. Completed question ids and
 * purchases live in a global document, while lives, letters and ratings live in one document for
 * each world. Content may change between two starts, and the saved state has to follow it.
 */
#include "game/core/questions/QuestionManager.h"

#include "engine/system/storage/Files.h"
#include "game/core/progress/WorldDocument.h"
#include "tests/game/core/RulesTest.h"

namespace Zelto {
namespace {

using namespace std::chrono_literals;
using namespace Testing;
using Engine::DateTime;
using testing::ElementsAre;
using enum LetterStatus;

using Progress = RulesTest;
using Unlocks = RulesTest;
using LetterSlots = RulesTest;
using Lives = RulesTest;

// Needs a current question: in an empty world there is none and the pointer is null.
QuizData CurrentPlace() {
    const auto question = RulesTest::Questions().GetCurrentQuestionWithData();
    return {question->QuizIndex, question->QuestionIndex};
}

TEST_F(Progress, IsSavedInItsDocumentsAndResumedAfterARestart) {
    SetWorld("default", {WithQuestions(3, {.Id = 1}), WithQuestions(1, {.Id = 2, .Cost = 40})});
    Start();
    Solve(0, {0});
    // The answer is "Red Fox". The X in the second slot is wrong although the answer has an X,
    // because the last slot has already used that one. So six slots are found, one stays open and
    // a life is lost.
    Spell("RXD FOX");
    Motor().BuyQuiz(*Questions().GetQuiz(1));

    // Each stored value sits under its key in "DataByKey", as the "Item2" of a pair.
    const auto read = [&](const std::string& store, const std::string& key) {
        return Engine::ParseJson(Engine::Files::Read(DocumentOf(store)).value())["DataByKey"][key]["Item2"];
    };
    const auto world = read("world_default", "__worldPersistenceDataKeyV2_default__");
    const auto& slots = world["QuestionPersistentsDataByQuizId"]["1"].AsList();
    EXPECT_EQ(Engine::WriteJson(slots.at(1)),
              R"({"LifeCount":4,"LetterHintUsedCount":0,"IsLettersModeActivated":true,"IsCompleted":false,)"
              R"("NextLifeRefillDt":"2025-03-12T11:00:00Z","LettersStatus":[4,0,4,4,4,4,4],"WrongLetters":["X"],)"
              R"("UserRating":0})");
    // A question that was never touched has no record, and its slot holds null to keep the others
    // at their index.
    EXPECT_TRUE(slots.at(2).IsNull());
    EXPECT_EQ(Engine::WriteJson(read("game_global_quiz", "__globalQuizPersistenceDataKey__")),
              R"({"QuizPersistentDataById":{"2":{"Id":2,"HasBeenBought":true,"Questions":[null]}},)"
              R"("CompletedQuestionIds":[100]})");

    // Question 0 is completed, so play resumes at question 1 with its four lives and the one
    // missing letter.
    Start();
    EXPECT_EQ(CurrentPlace(), (QuizData{0, 1}));
    EXPECT_EQ(Record().LifeCount, 4);
    EXPECT_EQ(Record().GetMissingLetterCount(), 1);
    EXPECT_TRUE(Questions().IsQuizUnlocked(1));
}

// The document is kept across all the changes and updated after each, so any part that it failed
// to refresh would differ from a fresh conversion of the world.
TEST(WorldDocument, AlwaysReadsLikeItsRecord) {
    const auto record = std::make_shared<QuestionPersistentData>();
    WorldPersistentData world{"default", {{1, {nullptr, record}}, {2, {}}}};
    auto& quizzes = world.QuestionPersistentsDataByQuizId;
    // The order matters, as each change builds on those before it: the record gets letters before
    // one of them changes, and quiz 1 needs its two slots until the swap is done. Swapping moves a
    // record without altering it, and `resize` adds an empty slot.
    const Engine::Action changes[] = {
        [] {},
        [&] { record->IsCompleted = true; },
        [&] { record->NextLifeRefillDt = DateTime::UnixEpoch(); },
        [&] {
            record->LettersStatus = {NotSet, NotSet};
        },
        [&] { record->LettersStatus[1] = Found; },
        [&] { std::swap(quizzes[1][0], quizzes[1][1]); },
        [&] { quizzes[2].resize(1); },
        [&] { quizzes.erase(1); },
    };
    WorldDocument document;
    for (const auto& change : changes) {
        change();
        document.Update(world);
        EXPECT_EQ(Engine::ToJson(document), Engine::ToJson(world));
    }
}

// One answer touches both stores, so a cut may come at either save. The next launch must show the
// second answer in the completed count, the stars and the coins alike, and not in just some of
// them.
TEST_F(Progress, StaysWholeWhereverTheSavesOfAnAnswerAreCutShort) {
    for (const char* failingStore : {"game_global_quiz", "world_default"}) {
        ExpectWholeAfterACut(
            failingStore, [] { Solve(0, {0}); }, [] { Solve(0, {1}); },
            [] {
                return Questions().GetAllWorldCompletedQuestionCount() == 2 &&
                       Questions().CurrentWorld()->GetStarsCount() == 2 && HeldCoins() == 120;
            });
    }
}

TEST_F(Progress, FollowsChangedContent) {
    Start();
    Solve(0, {0});
    Spell("RXD FOX");
    Motor().GiveHint(Hint::OneLetter, {});

    QuizDto grown = WithQuestions(6, {.Id = 1});
    // The new answer has three letters where the old one had seven slots, so the saved letters,
    // wrong letters and hint count no longer fit and start anew. The life lost on the old answer
    // stays lost.
    grown.Questions[1].Answers = {"Owl"};
    SetWorld("default", {grown});
    // This world repeats question 0 of the main world. Completion goes by question id, so it
    // counts as completed here without being played.
    SetWorld("celeb", {{.Id = 9, .Questions = {grown.Questions[0], MakeQuestion(900, {"Ada"})}}});
    Start();

    EXPECT_THAT(Record().LettersStatus, ElementsAre(NotSet, NotSet, NotSet));
    EXPECT_TRUE(Record().WrongLetters.empty());
    EXPECT_EQ(Record().LetterHintUsedCount, 0);
    EXPECT_EQ(Record().LifeCount, 4);
    Solve(0, {5});
    EXPECT_EQ(Questions().CurrentQuiz()->GetProgression().completedCount, 2);
    EXPECT_TRUE(Questions().GetQuestionWithData("celeb", 0, 0)->IsQuestionCompleted());
}

TEST_F(Progress, ReturnsToTheLastWorldWhileTheContentHasIt) {
    SetWorld("celeb", {WithQuestions(1, {.Id = 9})});
    Start();
    std::vector<std::string> changes;
    Questions().OnWorldChange.Connect([&](const std::string& id) { changes.push_back(id); });
    // One event out of four calls: "default" is current already, "atlantis" does not exist, and
    // the second "celeb" changes nothing.
    for (const char* id : {"default", "atlantis", "celeb", "celeb"}) {
        Questions().ChangeWorldId(id);
    }
    EXPECT_THAT(changes, ElementsAre("celeb"));

    Start();
    EXPECT_EQ(Questions().CurrentWorldId(), "celeb");
    content.WorldById.erase("celeb");
    Start();
    EXPECT_EQ(Questions().CurrentWorldId(), "default");
}

TEST_F(Progress, SkipsRoundTheOpenQuestionsOfAQuizBothWays) {
    Start();
    Solve(0, {0, 2});
    // Questions 1 and 3 are open. Going back from 1 passes the solved 0 and wraps to 3, and the
    // next step back passes the solved 2.
    for (const auto& [ascending, index] : {std::pair{true, 1}, {false, 3}, {false, 1}, {true, 3}}) {
        EXPECT_TRUE(Motor().GoFollowingQuestion(ascending));
        EXPECT_EQ(CurrentPlace(), (QuizData{0, index}));
    }
    Solve(0, {3});
    // Question 1 is the last one open, so there is no other to go to; the call returns false and
    // play stands at 1.
    EXPECT_FALSE(Motor().GoFollowingQuestion(true));
    EXPECT_EQ(CurrentPlace(), (QuizData{0, 1}));
}

TEST_F(Progress, SavesARatingWithTheRatedQuestionsWorld) {
    SetWorld("celeb", {WithQuestions(1, {.Id = 9})});
    Start();
    Questions().ChangeWorldId("celeb");
    // The rated question is not in the current world. Saving the current world's document instead
    // would lose the rating at the next start.
    Motor().RateQuestion(4, "default", 0, 0);
    Start();
    EXPECT_EQ(Questions().GetQuestionWithData("default", 0, 0)->QuestionPersistentData()->UserRating, 4);
}

TEST_F(Progress, BearsEmptyWorldsAndQuizzesAndPlacesThatAreGone) {
    // Quiz 0 has no questions, so play begins in quiz 1. Its progress counts as full, where a
    // plain division would be 0 by 0.
    SetWorld("default", {{.Id = 1}, WithQuestions(1, {.Id = 2})});
    SetWorld("celeb", {});
    Start();
    EXPECT_EQ(CurrentPlace(), (QuizData{1, 0}));
    EXPECT_EQ(Questions().GetQuiz(0)->GetProgression().fraction, 1);
    EXPECT_FALSE(Motor().ResumeToQuestion("default", 0, 0));
    // A failed jump into another world must leave the current world as it was.
    EXPECT_FALSE(Motor().ResumeToQuestion("celeb", 3, 0));
    EXPECT_EQ(Questions().CurrentWorldId(), "default");

    Questions().ChangeWorldId("celeb");
    EXPECT_FALSE(Questions().GetCurrentQuestionWithData());
    EXPECT_FALSE(Questions().CurrentWorld()->HasBeenStarted());
    EXPECT_FALSE(Questions().GetLastClassicUnlockedQuiz());
    EXPECT_FALSE(Motor().GoFollowingQuestion(true));
    EXPECT_FALSE(Motor().GiveHint(Hint::OneLetter, {}));
    EXPECT_FALSE(Motor().RefillLife(true));
}

TEST_F(Unlocks, FollowStarsPurchasesAndCompletedQuizzes) {
    SetWorld("default", {WithQuestions(2, {.Id = 1}), WithQuestions(1, {.Id = 2, .IsBonus = true}),
                         WithQuestions(1, {.Id = 3, .Cost = 40}), WithQuestions(2, {.Id = 4, .UnlockStarsCount = 2}),
                         WithQuestions(1, {.Id = 5, .UnlockStarsCount = 1, .IsPremium = true})});
    Start();
    const WorldPtr world = Questions().CurrentWorld();
    EXPECT_THAT(world->Quizzes, ElementsAre(testing::Pointee(testing::Field(&Quiz::Level, 1)),
                                            testing::Pointee(testing::Field(&Quiz::BonusDependsQuizId, 1)),
                                            testing::Pointee(testing::Field(&Quiz::Level, -1)),
                                            testing::Pointee(testing::Field(&Quiz::Level, 2)), testing::_));
    // Quiz 1 is open from the start. The others wait for quiz 1 to be completed, a purchase, two
    // stars and one star.
    EXPECT_THAT(world->GetQuizUnlocks(), ElementsAre(true, false, false, false, false));

    // Neither a locked quiz nor a payable one gives stars.
    Solve(3, {0});
    Solve(2, {0});
    Solve(0, {0});
    EXPECT_EQ(world->GetStarsCount(), 1);
    EXPECT_THAT(world->GetQuizUnlocks(), ElementsAre(true, false, false, false, true));
    EXPECT_EQ(Questions().GetLastClassicUnlockedQuiz()->Id, 1);

    // The third star is the question of quiz 4 that was answered while it was locked: two stars
    // open that quiz, and its answer then counts. Quiz 3 stays shut, since answers do not replace
    // its purchase.
    Solve(0, {1});
    EXPECT_EQ(world->GetStarsCount(), 3);
    EXPECT_THAT(world->GetQuizUnlocks(), ElementsAre(true, true, false, true, true));
    EXPECT_EQ(Questions().GetLastClassicUnlockedQuiz()->Id, 4);
}

TEST_F(Unlocks, PlayGoesOnOnlyInAQuizThatIsOpenToThePlayer) {
    SetWorld("default",
             {WithQuestions(1, {.Id = 1, .Cost = 40}), WithQuestions(1, {.Id = 2}),
              WithQuestions(1, {.Id = 3, .IsBonus = true}), WithQuestions(1, {.Id = 4, .UnlockStarsCount = 5})});
    Start();
    Solve(1, {0});
    // Quiz 0 has not been bought and quiz 3 lacks its stars. Once quiz 0 is bought, the search
    // after index 1 wraps round to it.
    EXPECT_EQ(Questions().TryGetFirstUncompletedQuizAndQuestionIndexesAfterQuizIndex(1), std::nullopt);
    Motor().BuyQuiz(*Questions().GetQuiz(0));
    EXPECT_EQ(Questions().TryGetFirstUncompletedQuizAndQuestionIndexesAfterQuizIndex(1), (QuizData{0, 0}));

    Solve(0, {0});
    // Unlike the search above, this one names a quiz that is still locked, index 3, and takes the
    // bonus quiz at index 2 last.
    EXPECT_EQ(Questions().GetFirstUncompletedQuizAndQuestionIndexes(), (QuizData{3, 0}));
    Solve(3, {0});
    EXPECT_EQ(Questions().GetFirstUncompletedQuizAndQuestionIndexes(), (QuizData{2, 0}));
}

TEST_F(Unlocks, TheGeniusWorldOpensWithTheLastClassicQuizAndStaysOpen) {
    SetWorld("genius", {WithQuestions(1, {.Id = 9})});
    // A main world with a bonus quiz alone has no last classic quiz, which must not count as
    // having opened it.
    SetWorld("default", {WithQuestions(1, {.Id = 1, .IsBonus = true})});
    Start();
    EXPECT_FALSE(Questions().IsWorldUnlocked("genius"));

    SetWorld("default", {WithQuestions(1, {.Id = 1}), WithQuestions(1, {.Id = 2, .UnlockStarsCount = 1})});
    Start();
    EXPECT_FALSE(Questions().IsWorldUnlocked("genius"));
    Solve(0, {0});
    EXPECT_TRUE(Questions().IsWorldUnlocked("genius"));

    // The last quiz now needs 99 stars and is out of reach again. The genius world stays open all
    // the same, so its unlocking cannot be worked out from the stars alone.
    content.WorldById["default"].Quizzes[1].UnlockStarsCount = 99;
    Start();
    EXPECT_TRUE(Questions().IsWorldUnlocked("genius"));
    EXPECT_FALSE(Questions().IsWorldUnlocked("celeb"));
}

// With ten questions, 0.3 closes at the third. The second 0.3 is met by then too, but has to wait
// for the fourth question, and a step of 2 lies beyond the quiz and gets none. So the counts need
// not add up to ten.
TEST(Quiz, ClosesAtMostOneStepAQuestion) {
    const Quiz quiz{.QuestionPersistentDatas = std::make_shared<QuestionSlots>(10)};
    EXPECT_THAT(quiz.GetQuestionCountByStepIndex({0.5F, 1}), ElementsAre(5, 5));
    EXPECT_THAT(quiz.GetQuestionCountByStepIndex({0.3F, 0.3F, 2}), ElementsAre(3, 1, 0));
}

TEST_F(LetterSlots, HintsRevealInitialsFirstAndNeverASpace) {
    // The accent is a character of its own, which the slots do not have.
    SetWorld("default", {{.Id = 1, .Questions = {MakeQuestion(1, {"Cafe\u0301  au"})}}});
    Start();
    // The slots are C, A, F, E, two spaces, A and U. Two hints give the initials at 0 and 6, and
    // the restart shows that they were saved.
    ASSERT_TRUE(Questions().UseHint(Hint::OneLetter) && Questions().UseHint(Hint::OneLetter));
    Start();
    EXPECT_THAT(Record().LettersStatus, ElementsAre(Found, NotSet, NotSet, NotSet, NotSet, NotSet, Found, NotSet));

    // The loop ends when no letter is left to reveal: six hints for six letters. The two spaces
    // stay NotSet, and the answer still counts as found.
    while (Questions().UseHint(Hint::OneLetter)) {
    }
    EXPECT_EQ(Record().LetterHintUsedCount, 6);
    EXPECT_THAT(Record().LettersStatus, ElementsAre(Found, Found, Found, Found, NotSet, NotSet, Found, Found));
    EXPECT_TRUE(Questions().GetCurrentQuestionWithData()->AreAllLettersFound());
}

TEST_F(LetterSlots, AWrongAnswerMarksEachLetterOnce) {
    // The statuses belong to the slots of the answer, not to the letters given. For "ABB" and
    // "CAA", the answer's single A is matched by one given A, and the other goes to the wrong
    // letters. "ЖЫ" is shorter than its answer, so the last slot stays open, and each Cyrillic
    // letter is one unit.
    const struct {
        const char* answer;
        const char* given;
        std::vector<LetterStatus> statuses;
        std::vector<char16_t> wrong;
    } cases[] = {
        {"ACBX", "ABCD", {Found, Almost, Almost, NotSet}, {u'D'}},
        {"ABB", "CAA", {Almost, NotSet, NotSet}, {u'C', u'A'}},
        {"ЖУК", "ЖЫ", {Found, NotSet, NotSet}, {u'Ы'}},
    };
    // A new quiz id for each case keeps the record of the one before from being picked up.
    int id = 0;
    for (const auto& [answer, given, statuses, wrong] : cases) {
        SetWorld("default", {{.Id = ++id, .Questions = {MakeQuestion(1, {answer})}}});
        Start();
        Questions().UpdateLettersStatusWithAnswer(given);
        EXPECT_EQ(Record().LettersStatus, statuses) << answer;
        EXPECT_EQ(Record().WrongLetters, wrong) << answer;
    }
}

TEST_F(Lives, ComeBackOneAPeriod) {
    // Each case begins with 5 lives and loses 4. After 210 minutes three are back and the fourth
    // is 30 minutes away; after 270 all are back, and the extra half hour earns nothing. With full
    // lives the next refill is set 10 seconds into the past. A period of 0 or less gives all lives
    // back at once.
    const struct {
        int periodMinutes;
        Engine::TimeSpan absence;
        int lives;
        Engine::TimeSpan nextIn;
    } cases[] = {
        {60, 59min, 1, 1min}, {60, 1h, 2, 1h},          {60, 210min, 4, 30min}, {60, 270min, 5, -10s},
        {60, 256h, 5, -10s},  {1, 24h * 9000, 5, -10s}, {0, 0s, 5, -10s},       {-5, 0s, 5, -10s},
    };
    int id = 0;
    for (const auto& [periodMinutes, absence, lives, nextIn] : cases) {
        SetWorld("default", {WithQuestions(1, {.Id = ++id})});
        config.MinuteCountToRefillOneLife = periodMinutes;
        Start();
        Questions().RemoveLife(4);
        Engine::WallClock::Advance(absence);
        // Lives that came due during the absence are given back by this start.
        Start();
        EXPECT_EQ(Record().LifeCount, lives) << "case " << id;
        EXPECT_EQ(Record().NextLifeRefillDt - DateTime::UtcNow(), nextIn) << "case " << id;
    }
}

TEST_F(Lives, ARunningCountdownKeepsItsTimeAndIsSetBeforeTheLossIsHeard) {
    Start();
    std::vector<std::tuple<int, int, DateTime>> heard;
    Record().OnLifeChanged.Connect([&](int from, int to) { heard.emplace_back(from, to, Record().NextLifeRefillDt); });
    EXPECT_TRUE(Questions().RemoveLife(1));
    Engine::WallClock::Advance(10min);
    EXPECT_TRUE(Questions().RemoveLife(1));
    // Three lives are left, so a loss of four is refused as a whole: no life goes and no event is
    // raised.
    EXPECT_FALSE(Questions().RemoveLife(4));
    // The second loss comes ten minutes later but keeps the refill time of the first. The listener
    // reads that time during the event, so it has to be set before the event is raised.
    EXPECT_THAT(heard, ElementsAre(std::tuple{5, 4, StartTime() + 1h}, std::tuple{4, 3, StartTime() + 1h}));
}

} // namespace
} // namespace Zelto
