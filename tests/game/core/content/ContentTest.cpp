#include "engine/system/storage/Files.h"
#include "game/core/Services.h"
#include "game/core/content/ContentProviders.h"
#include "tests/game/core/RulesTest.h"

namespace Zelto {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string WithMainWorld(std::string_view quizzes, std::string_view otherWorlds = {}) {
    return fmt::format(R"({{"WorldById":{{"default":{{"Quizzes":[{}]}}{}}}}})", quizzes, otherWorlds);
}

constexpr const char* PlayableQuiz = R"({"Id":1,"Questions":[{"Id":5,"Answers":["Fox"]}]})";

TEST(Question, IsSpelledInCapitalsWithoutAccentsButShownAsWritten) {
    const auto question = Question::FromQuestionDto({.Answers = {"Crème brûlée", "creme brulee"}});
    EXPECT_EQ(question.ReadableMainAnswer, "Crème brûlée");
    EXPECT_THAT(question.Answers, ElementsAre("CREME BRULEE", "CREME BRULEE"));
}

TEST(ContentReader, NamesThePlaceOfWhatCannotBePlayed) {
    const std::pair<std::string, const char*> cases[] = {
        {"<html>", "Invalid game content"},
        {"null", "Invalid game content"},
        {"{}", R"(no world "default")"},
        {WithMainWorld(R"({"Id":1})"), "has no question"},
        {WithMainWorld(R"({"Id":1,"Questions":[{"Id":"five"}]})"), "Questions"},
        {WithMainWorld(R"({"Id":1,"Questions":[{"Id":5,"Answers":[" \u0301"]}]})"), "question 5 has no answer"},
        {WithMainWorld(PlayableQuiz, R"(,"celeb":{"Quizzes":[{"Id":2,"Questions":[{"Id":6}]}]})"),
         R"(world "celeb", quiz 2: question 6)"},
        {WithMainWorld(fmt::format(R"({},{{"Id":1}})", PlayableQuiz)), "quiz 1: its id is taken"},
        {WithMainWorld(PlayableQuiz, R"(,"x/../game_global_quiz":{})"), "cannot name a folder"},
        {WithMainWorld(R"({"Id":1,"Questions":[{"Id":5,"Answers":["Fox"]},{"Id":5,"Answers":["Owl"]}]})"),
         "question 5: its id is taken"},
        {WithMainWorld(PlayableQuiz, R"(,"celeb":{"Quizzes":[{"Id":2,"Questions":[{"Id":5,"Answers":["Owl"]}]}]})"),
         R"(world "default", quiz 1: question 5: its id is taken)"},
        {WithMainWorld(R"({"Id":1,"Questions":[{"Id":5,"Answers":["Hippopotamuses"]}]})"), "does not fit two lines"},
        {WithMainWorld(R"({"Id":1,"Questions":[{"Id":5,"Answers":["Great white shark attacks"]}]})"),
         "does not fit two lines of 12 letters"},
        {WithMainWorld(
             fmt::format(R"({{"Id":1,"Questions":[{{"Id":5,"Answers":["Fox","{}"]}}]}})", std::string(61, 'x'))),
         "question 5 has an answer longer than 60 characters"},
        {WithMainWorld(fmt::format(R"({{"Id":1,"Questions":[{{"Id":5,"Label":"{}","Answers":["Fox"]}}]}})",
                                   std::string(1001, 'x'))),
         "question 5 has a label longer than 1000 characters"},
        {WithMainWorld(fmt::format(R"({{"Id":1,"Title":"{}","Questions":[{{"Id":5,"Answers":["Fox"]}}]}})",
                                   std::string(1001, 'x'))),
         "quiz 1: its title is longer than 1000 characters"},
        {WithMainWorld(R"({"Id":1,"Cost":-1,"IsPremium":true,"Questions":[{"Id":5,"Answers":["Fox"]}]})"),
         "quiz 1: its cost is below 0"},
    };
    for (const auto& [json, reason] : cases) {
        const auto result = ContentReader::ReadGameData(json);
        EXPECT_FALSE(result.content) << json;
        EXPECT_THAT(result.error, HasSubstr(reason));
    }
    EXPECT_THAT(ContentReader::ReadDailyData(R"({"Questions":[{"Id":9}]})").error, HasSubstr("question 9"));
    EXPECT_THAT(
        ContentReader::ReadDailyData(R"({"Questions":[{"Id":9,"Answers":["A"]},{"Id":9,"Answers":["B"]}]})").error,
        HasSubstr("question 9: its id is taken"));
    EXPECT_THAT(ContentReader::ReadDailyData(R"({"Questions":[{"Id":9,"Answers":["A"]}],"Offset":-1})").error,
                HasSubstr("its offset is below 0"));
}

TEST(ContentReader, TakesWhatFillsTheSlotsAndTheScreen) {
    const std::string longest(1000, 'x');
    const auto result = ContentReader::ReadGameData(WithMainWorld(fmt::format(
        R"({{"Id":1,"Title":"{0}","Questions":[{{"Id":5,"Label":"{0}","Answers":["Hippopotamus Hippopotamus","{1}"]}},)"
        R"({{"Id":6,"Answers":["Crème brûlée crème"]}},{{"Id":7,"Answers":["Hippopotamus"]}}]}})",
        longest, std::string(60, 'x'))));
    EXPECT_TRUE(result.content) << result.error;
}

TEST(ContentReader, AcceptsEmptyPartsAndUnknownKeys) {
    const auto result = ContentReader::ReadGameData(
        WithMainWorld(fmt::format(R"({},{{"Id":2,"Colour":3}})", PlayableQuiz), R"(,"celeb":{"Quizzes":null})"));
    ASSERT_TRUE(result.content) << result.error;
    EXPECT_EQ(result.content->LanguageId, 1);
    EXPECT_TRUE(ContentReader::ReadDailyData("{}").content);
}

class ContentProviders : public Testing::RulesTest {
public:
    ContentProviders() { server.On("/one.json", {.body = WithMainWorld(PlayableQuiz)}); }

    /// As a new launch would.
    static ContentResult<GameDataDto> Load(const std::string& url) {
        Services::Init();
        std::optional<ContentResult<GameDataDto>> result;
        Services::GameDataDtoProvider().GetGameDataDto(url, [&](auto given) { result = std::move(given); });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result.value();
    }

    Testing::TestServer server;
};

TEST_F(ContentProviders, DownloadOnceForEachUrl) {
    server.On("/two.json", {.body = WithMainWorld(PlayableQuiz, R"(,"celeb":{})")});
    for (const auto& [path, worlds, requests] :
         {std::tuple{"/one.json", 1U, 1U}, {"/one.json", 1U, 1U}, {"/two.json", 2U, 2U}, {"/two.json", 2U, 2U}}) {
        EXPECT_EQ(Load(server.Url(path)).content.value().WorldById.size(), worlds);
        EXPECT_EQ(server.Requests().size(), requests);
    }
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
    for (const std::string& url :
         {server.Url("/page"), server.Url("/hollow"), server.Url("/silent"), server.Url("/gone"), std::string()}) {
        const auto result = Load(url);
        EXPECT_FALSE(result.content) << url;
        EXPECT_NE(result.error, "") << url;
    }
    log.Take("ApiRequest");

    server.On("/one.json", {.status = 500});
    EXPECT_TRUE(Load(server.Url("/one.json")).content);
}

TEST_F(ContentProviders, KeepTheDailyContentApart) {
    server.On("/daily.json", {.body = R"({"Offset":4})"});
    std::vector<int> offsets;
    for (std::size_t launch = 1; launch <= 2; ++launch) {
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
