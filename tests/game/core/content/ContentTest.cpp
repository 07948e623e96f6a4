/*
 * Checks how game and daily content is read from JSON, and how the providers download and store
 * it. The reader tests pass text straight in and look at three outcomes: an error for the whole
 * document, a list of questions left out, or content with its texts cut to length. The provider
 * tests serve the same kind of JSON from a local server and start the services anew for each load,
 * so whatever a later load gets without a request came from the disk.
 */
#include "engine/base/Text.h"
#include "engine/system/storage/Files.h"
#include "game/core/Services.h"
#include "game/core/content/ContentProviders.h"
#include "tests/game/core/RulesTest.h"

namespace Zelto {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// `otherWorlds` lands right behind the closing brace of the main world, so it has to bring its own
// leading comma, as in `,"celeb":{}`.
std::string WithMainWorld(std::string_view quizzes, std::string_view otherWorlds = {}) {
    return fmt::format(R"({{"WorldById":{{"default":{{"Quizzes":[{}]}}{}}}}})", quizzes, otherWorlds);
}

constexpr const char* PlayableQuiz = R"({"Id":1,"Questions":[{"Id":5,"Answers":["Fox"]}]})";

// Two spellings that differ in accents and case end up equal, and both stay in the list. The
// readable answer is the first one, untouched.
TEST(Question, IsSpelledInCapitalsWithoutAccentsButShownAsWritten) {
    const auto question = Question::FromQuestionDto({.Answers = {"Crème brûlée", "creme brulee"}});
    EXPECT_EQ(question.ReadableMainAnswer, "Crème brûlée");
    EXPECT_THAT(question.Answers, ElementsAre("CREME BRULEE", "CREME BRULEE"));
}

TEST(ContentReader, RefusesWhatCannotBePlayedAsAWholeAndNamesItsPlace) {
    const std::pair<std::string, const char*> cases[] = {
        {"<html>", "Invalid game content"},
        {"null", "Invalid game content"},
        {"{}", R"(no world "default")"},
        {WithMainWorld(R"({"Id":1})"), "has no question"},
        {WithMainWorld(R"({"Id":1,"Questions":[{"Id":5,"Answers":[" \u0301"]}]})"), "has no question"},
        {WithMainWorld(R"({"Id":1,"Questions":[{"Id":"five"}]})"), "Questions"},
        {WithMainWorld(fmt::format(R"({},{{"Id":1}})", PlayableQuiz)), "quiz 1: its id is taken"},
        {WithMainWorld(PlayableQuiz, R"(,"x/../game_global_quiz":{})"), "cannot name a folder"},
        {WithMainWorld(PlayableQuiz, R"(,"two\nlines":{})"), "cannot name a folder"},
        {WithMainWorld(PlayableQuiz, R"(,"bell\u0007":{})"), "cannot name a folder"},
        {WithMainWorld(PlayableQuiz, R"(,"next\u0085line":{})"), "cannot name a folder"},
        {WithMainWorld(PlayableQuiz, R"(,"nul\u0000":{})"), "cannot name a folder"},
        {WithMainWorld(R"({"Id":1,"Cost":-1,"IsPremium":true,"Questions":[{"Id":5,"Answers":["Fox"]}]})"),
         "quiz 1: its cost is below 0"},
    };
    for (const auto& [json, reason] : cases) {
        const auto result = ContentReader::ReadGameData(json);
        EXPECT_FALSE(result.content) << json;
        EXPECT_THAT(result.error, HasSubstr(reason));
    }
    EXPECT_THAT(ContentReader::ReadDailyData(R"({"Questions":[{"Id":9,"Answers":["A"]}],"Offset":-1})").error,
                HasSubstr("its offset is below 0"));
}

TEST(ContentReader, LeavesOutEachQuestionThatCannotBePlayedAndNamesIt) {
    // One letter more than a line holds. As a word cannot be split over two lines, question 8
    // fails with one such word and question 9 with two.
    const std::string tooWide(ContentReader::SlotsPerLine + 1, 'W');
    const auto result = ContentReader::ReadGameData(WithMainWorld(
        fmt::format(R"({{"Id":1,"Questions":[{{"Id":5,"Answers":["Fox"]}},{{"Id":6}},{{"Id":7,"Answers":[" \u0301"]}},)"
                    R"({{"Id":8,"Answers":["{0}"]}},{{"Id":9,"Answers":["{0} {0}"]}},{{"Id":10,"Answers":["Owl"]}}]}})",
                    tooWide),
        R"(,"celeb":{"Quizzes":[{"Id":2,"Questions":[{"Id":5,"Answers":["Cat"]},{"Id":11,"Answers":["Dog"]}]}]})"));
    ASSERT_TRUE(result.content) << result.error;
    // Lists the ids that were kept in the first quiz of a world.
    const auto ids = [&](const char* world) {
        std::vector<int> kept;
        for (const QuestionDto& question : result.content->WorldById.at(world).Quizzes.at(0).Questions) {
            kept.push_back(question.Id);
        }
        return kept;
    };
    // Question ids are unique across worlds, not just within a quiz: 5 is kept in "default", which
    // comes first, and left out of "celeb", where 11 remains.
    EXPECT_THAT(ids("default"), ElementsAre(5, 10));
    EXPECT_THAT(ids("celeb"), ElementsAre(11));
    EXPECT_THAT(result.leftOut,
                ElementsAre(R"(world "default", quiz 1: question 6 has no answer)",
                            R"(world "default", quiz 1: question 7 has no answer)",
                            HasSubstr(fmt::format(R"(question 8 has a main answer that does not fit two lines of {} )",
                                                  ContentReader::SlotsPerLine)),
                            HasSubstr("question 9 has a main answer that does not fit"),
                            R"(world "celeb", quiz 2: question 5 has an id that is taken)"));
}

TEST(ContentReader, TakesEveryAnswerThatTheSlotsCanShowAndCutsOverlongTexts) {
    const std::string line(ContentReader::SlotsPerLine, 'W');
    const std::string overlong(ContentReader::LongestText + 1, 'x');
    // Question 7 fills both lines to the last slot and is still taken. In question 9 the long
    // title is the second answer, and the limit applies to the main answer, the one that the slots
    // show.
    const auto result = ContentReader::ReadGameData(WithMainWorld(fmt::format(
        R"({{"Id":1,"Title":"{0}","Questions":[{{"Id":5,"Label":"{0}","Answers":["The Leaning Tower of Pisa"]}},)"
        R"({{"Id":6,"Answers":["{1}"]}},{{"Id":7,"Answers":["{1} {1}"]}},{{"Id":8,"Answers":["Crème brûlée crème"]}},)"
        R"({{"Id":9,"Answers":["Dr Strangelove","Dr. Strangelove or: How I Learned to Stop Worrying and Love the Bomb"]}}]}})",
        overlong, line)));
    ASSERT_TRUE(result.content) << result.error;
    EXPECT_THAT(result.leftOut, testing::IsEmpty());
    const QuizDto& quiz = result.content->WorldById.at("default").Quizzes.at(0);
    EXPECT_EQ(quiz.Questions.size(), 5U);
    // The ellipsis counts towards the limit: a text one character too long keeps LongestText - 1
    // characters and gets "…" as its last.
    for (const std::string& text : {quiz.Title, quiz.Questions[0].Label}) {
        EXPECT_EQ(Engine::Text::Length(text), ContentReader::LongestText);
        EXPECT_TRUE(text.ends_with("x…"));
    }
}

// A repeated id is a fault in a quiz but not here, where the list is a rotation: both entries of
// 9001 stay and just 9002 goes.
TEST(ContentReader, LetsARotationComeBackToADailyQuestion) {
    const auto result = ContentReader::ReadDailyData(
        R"({"Questions":[{"Id":9001,"Answers":["Owl"]},{"Id":9002},{"Id":9001,"Answers":["Owl"]}]})");
    ASSERT_TRUE(result.content) << result.error;
    EXPECT_EQ(result.content->Questions.size(), 2U);
    EXPECT_THAT(result.leftOut, ElementsAre("question 9002 has no answer"));
}

TEST(ContentReader, AcceptsEmptyPartsAndUnknownKeys) {
    // Quiz 2 has no questions at all and passes, because quiz 1 gives the document something to
    // play. A null list reads like an empty one, and a missing LanguageId becomes 1.
    const auto result = ContentReader::ReadGameData(
        WithMainWorld(fmt::format(R"({},{{"Id":2,"Colour":3}})", PlayableQuiz), R"(,"celeb":{"Quizzes":null})"));
    ASSERT_TRUE(result.content) << result.error;
    EXPECT_EQ(result.content->LanguageId, 1);
    EXPECT_TRUE(ContentReader::ReadDailyData("{}").content);
}

TEST(ContentReader, RefusesADocumentPastItsCapOrOneThatWouldTakeFarMoreMemoryThanItsSize) {
    // Blanks after the document are valid JSON, so nothing but the size can be the reason for the
    // refusal. The sizes in the messages are 16777216 blanks plus the 89 bytes of the game
    // document or the 16 of the daily one.
    const std::string spaces(ContentReader::MaxGameDataBytes, ' ');
    EXPECT_THAT(ContentReader::ReadGameData(WithMainWorld(PlayableQuiz) + spaces).error,
                HasSubstr("Invalid game content: it takes 16777305 bytes, more than the 16 MB that it may"));
    EXPECT_THAT(ContentReader::ReadDailyData(R"({"Questions":[]})" + spaces).error,
                HasSubstr("Invalid daily content: it takes 16777232 bytes, more than the 4 MB that it may"));
    EXPECT_TRUE(ContentReader::ReadGameData(WithMainWorld(PlayableQuiz) + std::string(1 << 20, ' ')).content);

    // Well within the cap, and still forty-four times its size as a tree of values.
    std::string padding;
    // Two bytes of text for each number make about 2 MB. The closing "0]" below supplies the
    // element that the last comma calls for.
    for (int each = 0; each < 1'000'000; ++each) {
        padding += "0,";
    }
    EXPECT_THAT(ContentReader::ReadGameData(WithMainWorld(PlayableQuiz, R"(,"pad":[)" + padding + "0]")).error,
                HasSubstr("Invalid game content: JSON that would take more than"));
}

// Runs the providers against a local server that counts requests, over the data folder of the
// test, which outlives each Services::Init.
class ContentProviders : public Testing::RulesTest {
public:
    ContentProviders() { server.On("/one.json", {.body = WithMainWorld(PlayableQuiz)}); }

    /// As a new launch would.
    static ContentResult<GameDataDto> Load(const std::string& url) {
        // New services hold nothing in memory, so a load that makes no request must have found its
        // content on the disk.
        Services::Init();
        std::optional<ContentResult<GameDataDto>> result;
        // The answer may come later, from the running loop. `result` is captured by reference, so
        // the wait below has to end before this function returns.
        Services::GameDataDtoProvider().GetGameDataDto(url, [&](auto given) { result = std::move(given); });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result.value();
    }

    Testing::TestServer server;
};

TEST_F(ContentProviders, DownloadOnceForEachUrl) {
    server.On("/two.json", {.body = WithMainWorld(PlayableQuiz, R"(,"celeb":{})")});
    // The request counts are running totals: the second load of each url adds none.
    for (const auto& [path, worlds, requests] :
         {std::tuple{"/one.json", 1U, 1U}, {"/one.json", 1U, 1U}, {"/two.json", 2U, 2U}, {"/two.json", 2U, 2U}}) {
        EXPECT_EQ(Load(server.Url(path)).content.value().WorldById.size(), worlds);
        EXPECT_EQ(server.Requests().size(), requests);
    }
    // There is one key for the url and its content together, so the pair of /two.json has taken
    // the place of the first.
    const auto document = Engine::ParseJson(Engine::Files::Read(DocumentOf("GameDataDto")).value());
    const auto& stored = document["DataByKey"]["gameDataDtoWithUrlDataKey"]["Item2"];
    EXPECT_EQ(stored["Url"], server.Url("/two.json"));
    EXPECT_EQ(stored["GameDataDto"]["LanguageId"], 1);
}

TEST_F(ContentProviders, KeepTheStoredPairThroughEveryFailure) {
    ASSERT_TRUE(Load(server.Url("/one.json")).content);
    server.On("/page", {.body = "<html>"});
    server.On("/hollow", {.body = "{}"});
    server.On("/silent", {.body = ""});
    // In turn: no JSON, JSON without a main world, an empty body, a path that the server was never
    // given, and no url.
    for (const std::string& url :
         {server.Url("/page"), server.Url("/hollow"), server.Url("/silent"), server.Url("/gone"), std::string()}) {
        const auto result = Load(url);
        EXPECT_FALSE(result.content) << url;
        EXPECT_NE(result.error, "") << url;
    }
    log.Take("ApiRequest");

    // The server now fails for this url too, so a success proves that none of the five failures
    // overwrote the stored pair.
    server.On("/one.json", {.status = 500});
    EXPECT_TRUE(Load(server.Url("/one.json")).content);
}

TEST_F(ContentProviders, KeepTheDailyContentApart) {
    server.On("/daily.json", {.body = R"({"Offset":4})"});
    std::vector<int> offsets;
    for (std::size_t launch = 1; launch <= 2; ++launch) {
        // Load starts the services anew, which makes each round a launch of its own. Two launches
        // with two urls come to two requests in all, so neither kind of content pushes the other
        // out of its store.
        ASSERT_TRUE(Load(server.Url("/one.json")).content);
        Services::DailyDataDtoProvider().GetDailyDataDto(
            server.Url("/daily.json"), [&](const auto& result) { offsets.push_back(result.content.value().Offset); });
        ASSERT_TRUE(RunUntil([&] { return offsets.size() == launch; }));
    }
    EXPECT_THAT(offsets, ElementsAre(4, 4));
    EXPECT_EQ(server.Requests().size(), 2U);
}

} // namespace
} // namespace Zelto
