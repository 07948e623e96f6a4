/*
 * Plays questions, hints, refills, quiz purchases and the daily question through the game's motor,
 * and checks coins, lives, records and tracked events along the way. Start() builds the game from
 * the fixture's config, content and daily questions, so tests change these first; calling it again
 * acts as a restart on the same saves. Solve() and Spell() return their result at once, while a
 * typed answer may travel to a local test server and come back through a callback that the test
 * has to wait for. The last tests look at the order and the wholeness of the saves.
 */
#include "game/core/rules/GameMotor.h"

#include "engine/system/device/Application.h"
#include "engine/system/storage/Files.h"
#include "framework/core/analytics/TrackerManager.h"
#include "framework/core/persistence/PersistenceServices.h"
#include "game/core/Services.h"
#include "game/core/rules/QuestionAnswerRightTracker.h"
#include "game/core/web/ApiManager.h"
#include "tests/game/core/RulesTest.h"
#include "tests/support/RemoteValues.h"

namespace Zelto {
namespace {

using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using enum AnswerResult::Outcome;

using Answers = RulesTest;
using Purchases = RulesTest;
using FreeLetters = RulesTest;

// Counts in the record of the question being played, so a test has to arrive at a question before
// it calls this.
int FoundLetters() {
    return static_cast<int>(std::ranges::count(RulesTest::Record().LettersStatus, LetterStatus::Found));
}

TEST_F(Answers, EachRewardIsEarnedOnce) {
    config.QuizStepRewardsPositions = {0.5F};
    Start();
    // The step at 0.5 of four questions is reached by the second answer, so the coins go to 100 +
    // 2 * 10 + 4 = 124. The result describes the last answer of the batch, hence a reward of 10
    // and not 20.
    AnswerResult result = Solve(0, {0, 1});
    EXPECT_EQ(result.reward, Coins(10));
    EXPECT_EQ(result.stepReward, Coins(4));
    EXPECT_FALSE(result.isQuizCompleted);
    EXPECT_EQ(Motor().GetCurrentQuestionWithData()->QuestionIndex, 2);

    result = Solve(0, {1});
    EXPECT_FALSE(result.reward || result.stepReward);
    EXPECT_EQ(HeldCoins(), 124);

    result = Solve(0, {2, 3});
    EXPECT_TRUE(result.isQuizCompleted);
    EXPECT_EQ(result.quizCompletedReward, Coins(50));
    // 124 + 2 * 10 makes 144: the 50 for the quiz is announced in the result but is not yet part
    // of the balance.
    EXPECT_EQ(HeldCoins(), 144);

    result = Solve(0, {3});
    EXPECT_TRUE(result.isQuizCompleted);
    EXPECT_FALSE(result.reward || result.quizCompletedReward);
    EXPECT_EQ(tracker->properties["questionCompletedCount"], 4);
    EXPECT_EQ(tracker->properties["default_start_count"], "4");
}

TEST_F(Answers, ReportTheQuizzesThatTheyUnlock) {
    SetWorld("default",
             {WithQuestions(2, {.Id = 1}), WithQuestions(1, {.Id = 2, .IsBonus = true}),
              WithQuestions(1, {.Id = 3, .UnlockStarsCount = 2}), WithQuestions(1, {.Id = 4, .UnlockStarsCount = 3})});
    Start();
    std::vector<QuizPtr> announced;
    Motor().OnClassicQuizzesUnlocked.Connect([&](const auto& quizzes, const std::string&) { announced = quizzes; });
    EXPECT_THAT(Solve(0, {0}).unlockedQuizzes, IsEmpty());
    // The second answer brings the 2 stars that the quiz at index 2 asks for and also opens the
    // bonus quiz at index 1, which is listed after it. The quiz that asks for 3 stars stays
    // locked.
    EXPECT_THAT(Solve(0, {1}).unlockedQuizzes, ElementsAre(Questions().GetQuiz(2), Questions().GetQuiz(1)));
    EXPECT_EQ(announced.size(), 2U);
    EXPECT_THAT(tracker->names,
                ElementsAre("question_completed_count_1", "quiz_unlocked", "quiz_unlocked", "quiz_completed"));
    EXPECT_EQ(tracker->lastParameters["quiz_completed"].ToString(),
              R"({"quizIndex":"0","quizLevel":"1","quizId":"1","worldId":"default"})");
}

TEST_F(Answers, AWrongOneCostsALifeAndOnlyAHintGetsPastTheLast) {
    config.LifeCountPerQuestion = 1;
    Start();
    Motor().ResumeToQuestion("default", 0, 0);
    EXPECT_EQ(Spell("RED BOX").outcome, Wrong);
    EXPECT_THAT(tracker->names, ElementsAre("lose_life", "question_answer_wrong", "reach_no_life"));
    EXPECT_EQ(tracker->lastParameters["reach_no_life"].ToString(),
              R"({"questionId":"100","questionIndex":"0","version":"2","quizId":"1","quizIndex":"0",)"
              R"("worldId":"default","quizLevel":"1","bonus":"-1","isCeleb":"N","isGenius":"N","letterHint":0,)"
              R"("mode":"pad","answer":"RED BOX","expectedAnswer":"RED FOX"})");

    // With no life left even the right letters are refused. The same letters pass when the second
    // argument marks them as coming from a hint.
    EXPECT_EQ(Spell("RED FOX").errorMessage, "NO_LIFE");
    EXPECT_EQ(Spell("RED FOX", true).outcome, Correct);
}

TEST_F(Answers, StillCountOnceTheTrackerAndTheTickerThatTheGameWasGivenHaveGone) {
    Services::Init();
    Services::InitAdsService();
    {
        // Both die at the closing brace while the game made from them lives on, so a plain
        // reference kept by the game would dangle in the calls below.
        TrackerSpy gone;
        Talvek::Utilities::FakeTickProvider goneTicks;
        GameManager::Create(config, content, daily, gone, goneTicks);
    }
    Motor().ResumeToQuestion("default", 0, 0);
    EXPECT_EQ(Spell("RED BOX").outcome, Wrong);
    EXPECT_TRUE(Motor().GiveHint(Hint::OneLetter, {}));
    EXPECT_EQ(Spell("RED FOX").outcome, Correct);
    // What goes through the process-wide tracker is still reported; the rest goes nowhere.
    EXPECT_THAT(tracker->names, ElementsAre("question_completed_count_1"));
    const int coins = HeldCoins();

    // The same coins and one completed question after a restart show that the saves went through
    // although the tracker was gone.
    Start();
    EXPECT_EQ(HeldCoins(), coins);
    EXPECT_EQ(Questions().GetAllWorldCompletedQuestionCount(), 1);
}

TEST_F(Answers, TheDailyQuestionHasNoLivesAndLeavesTheWorldsAlone) {
    daily.Questions = {MakeQuestion(100, {"Owl"})};
    Start();
    Motor().GoDailyQuestion();
    // Taken as text before a wrong answer, a refused hint, a rating and a right answer, and
    // compared after them, because none of these may touch the record of a world.
    const std::string before = Engine::ToJson(Record());

    EXPECT_EQ(Spell("RED").outcome, Wrong);
    EXPECT_THAT(tracker->names, ElementsAre("question_answer_wrong"));
    EXPECT_FALSE(Motor().GiveHint(Hint::OneLetter, {}));
    Motor().RateQuestion(5, "daily", -1, 0);

    const AnswerResult result = Spell("OWL");
    EXPECT_TRUE(result.isQuizCompleted);
    EXPECT_FALSE(result.quizCompletedReward);
    // A second right answer pays nothing, so the balance ends at 100 + 20.
    EXPECT_FALSE(Spell("OWL").reward);
    EXPECT_EQ(HeldCoins(), 120);
    EXPECT_EQ(Engine::ToJson(Record()), before);
    EXPECT_EQ(Questions().GetAllWorldCompletedQuestionCount(), 0);
}

TEST_F(Answers, ARightOneIsReportedOnceThePlayerHasReacted) {
    auto& pending = Spawn<QuestionAnswerRightTracker>();
    const auto reported = [&] { return std::ranges::count(tracker->names, "question_answer_right"); };
    const auto leaveAndReturn = [] {
        Engine::Scene::Current().SetFocus(false);
        Engine::Scene::Current().SetFocus(true);
    };
    // Stays bound to the entry of this event, so each read shows the parameters of its latest
    // report.
    const Engine::Value& parameters = tracker->lastParameters["question_answer_right"];
    Start();

    Solve(0, {0});
    // With this flag set, the next loss of focus is not taken as the player's reaction: the first
    // leave reports nothing and the second does. The explicit TrackEvent() after that finds
    // nothing left to send, which keeps the count at 1.
    pending.ShouldWatchAdSoon = true;
    leaveAndReturn();
    EXPECT_EQ(reported(), 0);
    leaveAndReturn();
    pending.TrackEvent();
    EXPECT_EQ(reported(), 1);
    EXPECT_EQ(parameters["thumbStatusOrigin"], "focusLost");
    EXPECT_EQ(parameters["thumbStatus"], "None");

    Solve(0, {1});
    // Destroying the object while an answer is still pending sends the event instead of losing it,
    // with backButton as its origin.
    pending.Object().Destroy();
    Frames();
    EXPECT_EQ(parameters["thumbStatusOrigin"], "backButton");
    EXPECT_EQ(parameters["questionId"], "101");
}

// Runs the game against a local server that plays the answer service. Submit() counts what was
// sent and its callback appends an outcome, so the results are complete when both numbers agree.
// The callback writes into this fixture, so a test that submits has to wait for its results before
// it ends.
class TypedAnswers : public RulesTest {
public:
    TypedAnswers() {
        // The server's address is set before the first check can be made, and the two accepted
        // answers and the second world are in the content before Start() builds the game from it.
        Services::SetDeployment({server.Url()});
        ApiManager::InitializeOnLoad();
        content.WorldById["default"].Quizzes[0].Questions[0].Answers = {"Tour Eiffel", "Eiffel Tower"};
        SetWorld("celeb", {WithQuestions(1, {.Id = 9})});
        Start();
        Motor().ResumeToQuestion("default", 0, 0);
        ReplyWith({.body = R"({"isCorrect":true})"});
    }

    void ReplyWith(TestServer::Reply reply) { server.On("/znq/checkAnswer", std::move(reply)); }

    void Submit(const std::string& text) {
        ++submitted;
        Motor().CheckAnswerAndCompleteQuestion({.text = text, .isCash = true}, [this](const AnswerResult& result) {
            outcomes.push_back(result.outcome);
            error = result.errorMessage;
        });
    }

    void AwaitResults() {
        EXPECT_TRUE(RunUntil([&] { return outcomes.size() == submitted; }));
    }

    TestServer server;
    std::size_t submitted = 0;
    std::vector<AnswerResult::Outcome> outcomes;
    std::string error;
};

TEST_F(TypedAnswers, AnyAnswerMatchesOnTheDeviceButTheSlotsTakeOnlyTheFirst) {
    // The slots accept the first answer, Tour Eiffel, so the second one is wrong there. Typed text
    // is compared with both, ignoring case and surplus spaces, and a match on the device sends no
    // request.
    EXPECT_EQ(Spell("EIFFEL TOWER").outcome, Wrong);
    Submit(" eiffel  tower");
    EXPECT_THAT(outcomes, ElementsAre(Correct));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(TypedAnswers, TheServiceDecidesOnTheRest) {
    Submit("tour éifel");
    AwaitResults();
    EXPECT_THAT(outcomes, ElementsAre(Correct));
    auto request = server.Requests().at(0);
    // The player's text travels in capitals, accent included, and without its spaces, while the
    // accepted answers keep theirs.
    EXPECT_EQ(request.fields["payload"],
              R"({"userAnswer":"TOURÉIFEL","correctAnswers":[{"answer":"TOUR EIFFEL","languageId":1,"precision":3},)"
              R"({"answer":"EIFFEL TOWER","languageId":1,"precision":3}]})");
    EXPECT_EQ(request.headers["clientversion"], Engine::Application::Version());
    EXPECT_EQ(request.headers["localts"], "1741773600");

    // An object without isCorrect is still a verdict: it counts as a wrong answer and costs one of
    // the 5 lives, unlike the failed checks further down.
    ReplyWith({.body = "{}"});
    Submit("red box");
    AwaitResults();
    EXPECT_EQ(outcomes.back(), Wrong);
    EXPECT_EQ(Record().LifeCount, 4);
    EXPECT_EQ(FoundLetters(), 0);
}

TEST_F(TypedAnswers, TheDailyQuestionIsCheckedMoreStrictly) {
    daily.Questions = {MakeQuestion(1, {"Owl"})};
    // The constructor has already started a game without this question, so the game has to start
    // again to pick it up.
    Start();
    Motor().GoDailyQuestion();
    Submit("oul");
    AwaitResults();
    // The questions of a world send a precision of 3.
    EXPECT_THAT(server.Requests().at(0).fields.at("payload"), testing::HasSubstr(R"("precision":2)"));
    EXPECT_EQ(HeldCoins(), 120);
}

TEST_F(TypedAnswers, EveryFailedCheckIsAnErrorThatCostsNothing) {
    const auto expectError = [&](const std::string& what) {
        Submit("louvre");
        AwaitResults();
        EXPECT_EQ(outcomes.back(), Error) << what;
        EXPECT_NE(error, "") << what;
    };
    // The text around the padding takes 25 + 2 bytes, so the reply is 65536 + 27 = 65563 bytes
    // long. It is valid JSON with a positive verdict, turned down for its size alone.
    const std::string padded = R"({"isCorrect":true,"pad":")" + std::string(64 << 10, ' ') + "\"}";
    // None of these may end as Wrong, because that would take a life from the player for a failure
    // of the service: an empty body, text that is not JSON, JSON that is not an object, a reply
    // that is too long and two error statuses.
    for (const TestServer::Reply& reply : {TestServer::Reply{.body = ""},
                                           {.body = "<html>"},
                                           {.body = "null"},
                                           {.body = padded},
                                           {.status = 401},
                                           {.status = 500}}) {
        ReplyWith(reply);
        expectError(fmt::format("{} {}", reply.status, reply.body.substr(0, 20)));
    }
    EXPECT_EQ(log.Take("The verdict takes 65563 bytes, more than the 64 KB that it may"), 1);
    for (const std::string& url : {TestServer::DeadUrl(), std::string("no address")}) {
        RemoteValues::Set("check_answer_url", url);
        expectError(url);
    }
    log.Take("Api");
    EXPECT_EQ(Record().LifeCount, 5);
    EXPECT_THAT(tracker->names, IsEmpty());
}

TEST_F(TypedAnswers, ACheckAlwaysHasATimeout) {
    // An empty, zero or negative remote value falls back to 5 seconds, while 8 is taken as it is.
    for (const auto& [remote, seconds] : {std::pair{"", 5}, {"8", 8}, {"0", 5}, {"-1", 5}}) {
        RemoteValues::Set("check_answer_timeout", remote);
        bool isAnswered = false;
        const auto request =
            Services::TalvekApiManager().CheckAnswer("OX", {"OWL"}, 3, 1, [&](const auto&) { isAnswered = true; });
        EXPECT_EQ(request->Options().RequestTimeout, seconds) << remote;
        // The callback holds a reference to isAnswered, so the request has to end before this pass
        // of the loop does.
        ASSERT_TRUE(RunUntil([&] { return isAnswered; }));
    }
}

TEST_F(TypedAnswers, ASecondSubmitIsNotCheckedOrChargedAgain) {
    ReplyWith({.body = R"({"isCorrect":false})"});
    Submit("louvre");
    Submit("louvre");
    AwaitResults();
    // Ignored comes first because the second submit is turned down while the first still waits for
    // its reply.
    EXPECT_THAT(outcomes, ElementsAre(Ignored, Wrong));
    EXPECT_EQ(server.Requests().size(), 1U);
    EXPECT_EQ(Record().LifeCount, 4);
}

TEST_F(TypedAnswers, ALateReplyDoesNotCountForAnotherQuestion) {
    Submit("tour eifel");
    // The question changes before the reply is handled. The server calls the answer right, yet it
    // must neither complete nor pay for the question that is current by then. The second round
    // does the same with a change of world.
    Motor().GoFollowingQuestion(true);
    AwaitResults();
    Submit("red foks");
    Questions().ChangeWorldId("celeb");
    AwaitResults();
    EXPECT_THAT(outcomes, ElementsAre(Ignored, Ignored));
    EXPECT_EQ(Questions().GetAllWorldCompletedQuestionCount(), 0);
    EXPECT_EQ(HeldCoins(), 100);
}

TEST_F(Purchases, AHintIsPaidOnlyWhenItRevealsALetter) {
    SetWorld("default", {{.Id = 1, .Questions = {MakeQuestion(1, {"Ox"}), MakeQuestion(2, {"Owl"})}}});
    Start();
    Motor().ResumeToQuestion("default", 0, 0);
    // At 30 coins a hint, 100 goes to 70 and then to 40. Ox has just two letters, so the third
    // call has nothing to reveal and takes nothing.
    for (const auto& [isGiven, coins] : {std::pair{true, 70}, {true, 40}, {false, 40}}) {
        EXPECT_EQ(Motor().GiveHint(Hint::OneLetter, {}), isGiven);
        EXPECT_EQ(HeldCoins(), coins);
    }
    EXPECT_EQ(tracker->lastParameters["hint_letter"]["letterHint"], 2);

    Motor().GoFollowingQuestion(true);
    EXPECT_TRUE(Motor().GiveHint(Hint::OneLetter, {}));
    // 10 coins are left and a hint costs 30, so this one is refused. The free hint after it skips
    // the price and reveals the second letter.
    EXPECT_FALSE(Motor().GiveHint(Hint::OneLetter, {}));
    EXPECT_TRUE(Motor().GiveHint(Hint::OneLetter, {.isFree = true}));
    EXPECT_EQ(FoundLetters(), 2);
    EXPECT_EQ(HeldCoins(), 10);
}

TEST_F(Purchases, LivesAndQuizzesNeedTheirPrice) {
    SetWorld("default", {WithQuestions(1, {.Id = 1}), WithQuestions(1, {.Id = 2, .Cost = 30}),
                         WithQuestions(1, {.Id = 3, .Cost = 11})});
    Start();
    Questions().RemoveLife(5);
    // A paid refill costs 60 and leaves 40, too little for another. The one for an ad needs no
    // coins, so two refills of one life each bring the count from 0 to 2.
    EXPECT_TRUE(Motor().RefillLife(false));
    EXPECT_FALSE(Motor().RefillLife(false));
    EXPECT_TRUE(Motor().RefillLife(true));
    EXPECT_EQ(Record().LifeCount, 2);

    EXPECT_TRUE(Motor().BuyQuiz(*Questions().GetQuiz(1)));
    // Asking again for a quiz that is already bought succeeds without a second payment: 40 - 30
    // leaves 10, one coin less than the next quiz costs.
    EXPECT_TRUE(Motor().BuyQuiz(*Questions().GetQuiz(1)));
    EXPECT_FALSE(Motor().BuyQuiz(*Questions().GetQuiz(2)));
    EXPECT_FALSE(Questions().IsQuizUnlocked(2));
    EXPECT_EQ(HeldCoins(), 10);
    EXPECT_THAT(tracker->names, ElementsAre("buy_life_soft", "buy_life_ad", "buy_quiz"));
    EXPECT_EQ(tracker->lastParameters["buy_life_ad"]["questionId"], 100);
    EXPECT_EQ(tracker->lastParameters["buy_quiz"]["id"], "quiz_2");
}

TEST_F(Purchases, ARefillThatWouldGiveNoLifeTakesNothing) {
    struct Case {
        const char* what;
        std::uint8_t given;
        std::uint8_t most;
        std::uint8_t held;
    };
    // Three ways to gain nothing: a refill that gives 0, a maximum of 0, and a player who already
    // holds the maximum of 5. The paid refill and the one for an ad are both refused, so that
    // neither is spent in vain.
    for (const auto& [what, given, most, held] :
         {Case{"a refill of none", 0, 5, 0}, {"no life allowed", 1, 0, 0}, {"every life held", 1, 5, 5}}) {
        config.LifeRefillCount = given;
        config.LifeCountPerQuestion = most;
        Start();
        Motor().ResumeToQuestion("default", 0, 0);
        // Written after the start and the arrival, so that neither can replace the count that the
        // case needs.
        Record().LifeCount = held;
        const int coins = HeldCoins();
        EXPECT_FALSE(Motor().CanRefillLife()) << what;
        EXPECT_FALSE(Motor().RefillLife(false)) << what;
        EXPECT_FALSE(Motor().RefillLife(true)) << what;
        EXPECT_EQ(HeldCoins(), coins) << what;
        EXPECT_EQ(Record().LifeCount, held) << what;
    }
    EXPECT_THAT(tracker->names, testing::Each(Not(testing::StartsWith("buy_life"))));
}

TEST_F(FreeLetters, AreGivenOnceAndSomeOnlyToAPlayerWhoTakesManyHints) {
    SetWorld("default", {WithQuestions(1, {.Id = 1}), WithQuestions(1, {.Id = 2})});
    // Quiz 0 gives 3 letters on its first question without a condition. Quiz 1 gives 1 letter, and
    // its true reserves it for a player who qualifies, here by taking 2 hints.
    config.FreeHintConfig.worldIdsWithFreeHintConfigByQuizIndex = {
        {"default", {{0, false, {{0, 3}}}, {1, true, {{0, 1}}}}}};
    config.UserQualifierConfig = {{{.TakenHint = 2, .QuestionCount = 10}}};
    const auto foundOnArrival = [](int quizIndex) {
        Motor().ResumeToQuestion("default", quizIndex, 0);
        return FoundLetters();
    };
    Start();
    EXPECT_EQ(foundOnArrival(1), 0);
    EXPECT_EQ(foundOnArrival(0), 3);
    // Coming back to the question does not add another 3 letters.
    EXPECT_EQ(foundOnArrival(0), 3);
    EXPECT_EQ(HeldCoins(), 100);
    EXPECT_THAT(tracker->names, Not(Contains("hint_letter")));

    // The first hint leaves isBad false and the second, which reaches TakenHint, turns it true.
    // The restart in between shows that the number of hints taken is saved. Quiz 1 was visited
    // earlier without its letter, and that visit did not use up the grant.
    for (const bool isBad : {false, true}) {
        Motor().GiveHint(Hint::OneLetter, {});
        EXPECT_EQ(tracker->properties["isBad"], isBad);
        Start();
    }
    EXPECT_EQ(foundOnArrival(1), 1);
}

TEST_F(Purchases, AndAnswersAreReportedOnlyOnceTheirChangeIsWritten) {
    /// Looks at a document on the disk whenever an event reaches it.
    struct Witness : Talvek::Utilities::FakeTracker {
        // Keeps the document as it stands on the disk at the moment of the event, so a report sent
        // before the save would catch the older text.
        void TrackEvent(const std::string& name, const Engine::ValueMap& /*parameters*/) override {
            seen[name] = Engine::Files::Read(document);
        }
        std::filesystem::path document;
        std::map<std::string, std::optional<std::string>> seen;
    };
    SetWorld("default", {WithQuestions(2, {.Id = 1}), WithQuestions(1, {.Id = 2, .Cost = 40})});
    // As in the game, where every report goes through a fan-out.
    Talvek::Tracker::TrackerManager reports(
        Talvek::Persistence::PersistenceServices::SharedPreferencesPersistenceManager(),
        std::make_shared<Talvek::Utilities::ManagedTimeProvider>(), false);
    const auto witness = std::make_shared<Witness>();
    reports.AddTracker(witness);
    Start(reports);
    // Enough for everything below.
    GameManager::CountableResourcesManager().AddSoft(1000 - HeldCoins());
    struct Change {
        const char* store;
        std::function<void()> make;
        std::vector<std::string> events;
    };
    // The changes share one game and build on each other: the wrong answer takes the life that the
    // refill gives back, and the last step answers both questions of quiz 0 to complete it.
    const std::vector<Change> changes = {
        {"game_global_quiz", [] { Motor().BuyQuiz(*Questions().GetQuiz(1)); }, {"buy_quiz"}},
        {"world_default",
         [] {
             Motor().ResumeToQuestion("default", 0, 1);
             Spell("WRONG");
         },
         {"lose_life", "question_answer_wrong"}},
        {"world_default", [] { Motor().RefillLife(false); }, {"buy_life_soft"}},
        {"world_default", [] { Motor().GiveHint(Hint::OneLetter, {}); }, {"hint_letter"}},
        {"world_default",
         [] {
             Solve(0, {0, 1});
         },
         {"quiz_completed"}},
    };
    for (const auto& [store, make, events] : changes) {
        witness->document = DocumentOf(store);
        witness->seen.clear();
        make();
        for (const auto& event : events) {
            // The text seen at the event has to equal the final text, so no save that alters the
            // document may follow the report. An event that never came leaves an empty optional,
            // which differs from a document that exists.
            EXPECT_EQ(witness->seen[event], Engine::Files::Read(witness->document)) << event;
        }
    }
}

TEST_F(Purchases, EachExchangeOfCoinsIsWholeWhereverItsSavesAreCutShort) {
    SetWorld("default", {WithQuestions(4, {.Id = 1}), WithQuestions(1, {.Id = 2, .Cost = 40})});
    daily.Questions = {MakeQuestion(100, {"Owl"})};
    // The first answer earns 10, which is why the sums below start from 110.
    const auto onSecondQuestion = [] {
        Solve(0, {0});
        Motor().ResumeToQuestion("default", 0, 1);
    };
    // One trade and the store whose saves are cut short during it. The check in isWhole looks at
    // both sides, the coins and what they were exchanged for, because a cut between two saves
    // could keep one without the other.
    struct Exchange {
        const char* failingStore;
        std::function<void()> before;
        std::function<void()> exchange;
        std::function<bool()> isWhole;
    };
    const std::vector<Exchange> exchanges = {
        {"world_default", onSecondQuestion, [] { Motor().GiveHint(Hint::OneLetter, {}); },
         [] {
             // Goes back to the question first, so that the record read next is the one that the
             // hint changed.
             Motor().ResumeToQuestion("default", 0, 1);
             return Record().LetterHintUsedCount == 1 && FoundLetters() == 1 && HeldCoins() == 110 - 30;
         }},
        {"world_default",
         [&] {
             // The wrong answer after this makes room for the life that the exchange buys.
             onSecondQuestion();
             Spell("WRONG");
         },
         [] { Motor().RefillLife(false); },
         [&] {
             Motor().ResumeToQuestion("default", 0, 1);
             return Record().LifeCount == config.LifeCountPerQuestion && HeldCoins() == 110 - 60;
         }},
        {"game_global_quiz", onSecondQuestion, [] { Motor().BuyQuiz(*Questions().GetQuiz(1)); },
         [] { return Questions().GetQuiz(1)->HasBeenBought() && HeldCoins() == 110 - 40; }},
        {"dailyQuestions", onSecondQuestion,
         [] {
             Motor().GoDailyQuestion();
             Spell("OWL");
         },
         [] {
             return GameManager::DailyQuestionManager().GetCurrentQuestion()->IsQuestionCompleted() &&
                    HeldCoins() == 110 + 20;
         }},
        // The quiz's popup never comes, so the next start pays its reward.
        {"world_default",
         [] {
             // Three of the four questions are answered beforehand, so the exchange itself
             // completes the quiz. Four answers bring 40 and the quiz 50, which makes 190 with the
             // 100 from the start.
             Solve(0, {0, 1, 2});
         },
         [] { Solve(0, {3}); }, [] { return Questions().GetQuiz(0)->IsCompleted() && HeldCoins() == 100 + 40 + 50; }},
    };
    for (const auto& [failingStore, before, exchange, isWhole] : exchanges) {
        ExpectWholeAfterACut(failingStore, before, exchange, isWhole);
    }
}

} // namespace
} // namespace Zelto
