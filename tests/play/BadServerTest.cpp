/*
 * Plays the game against a test server that spoils chosen paths in one of six ways, and checks
 * that the player is told once and can go on. A test names the paths to Break, drives the game
 * until the fault shows, then calls UseTestServer for a sound server and repeats the step. Because
 * Break starts from a fresh server too, moving it to a later path also heals the earlier one,
 * which lets the first test walk through the start step by step.
 */
#include "engine/system/storage/Files.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/images/ImageLoader.h"
#include "framework/online/localization/LocalizationExtension.h"
#include "game/screens/question/QuestionView.h"
#include "tests/support/SampleContent.h"
#include "tests/support/game/GameTest.h"
#include "tools/driver/Answers.h"
#include "tools/driver/GameState.h"
#include "tools/driver/Player.h"

namespace Testing {
namespace {

using Talvek::Localization::Localize;
using testing::ElementsAre;
using testing::IsEmpty;
using Tools::GameState;

/// In real seconds: far more than a sound reply takes on a busy machine.
constexpr int RequestTimeout = 3;

// One way for the server to fail, and the parameter of the suite. The name ends up in the test's
// name, so it must be unique and hold no spaces or punctuation.
struct Fault {
    std::string name;
    TestServer::Reply reply;
    /// Whether the server answers at all, with whatever it is.
    bool isAnswer = false;
};

// The bodies with "isCorrect": false matter to the answer test: if the game took such a reply for
// a verdict, the player would lose a life there.
const std::vector<Fault> Faults{
    // The redirect makes this one request meet a refused connection.
    {"Down", {.status = 307, .headers = {{"Location", TestServer::DeadUrl("/")}}}},
    {"Overloaded", {.status = 503, .body = "<h1>Try later</h1>", .contentType = "text/html"}, true},
    {"Missing", {.status = 404}, true},
    // Later than every time-out and than the driver waits for a reply; a translation has no time-out of its own.
    {"Slow", {.body = R"({"isCorrect": false})", .delay = 12}},
    {"CutOff", {.body = R"({"isCorrect": false})" + std::string(100, ' '), .cutOff = true}},
    {"Garbage", {.body = "\xFF\xD8\xFF<html>{\"isCorrect\": \x80"}, true}};

class BadServerTest : public GameTest, public testing::WithParamInterface<Fault> {
protected:
    // Both time-outs must be in the configuration before the launch. With 3 seconds against a
    // delay of 12, a slow reply is given up long before it comes.
    BadServerTest() {
        SetRemote("BestHTTP_RequestTimeout", RequestTimeout);
        SetRemote("check_answer_timeout", RequestTimeout);
        SetContent({WithQuestions(4, {.Id = 1})});
        SetContent(Zelto::DailyDataDto{});
    }

    /// Mends whatever was broken before.
    void Break(const std::vector<std::string>& paths) {
        TestServer& host = UseTestServer();
        for (const std::string& path : paths) {
            host.On(path, GetParam().reply);
        }
    }

    // Finds the path to break from the configuration that the game itself reads, so
    // "$SERVER/a/b.json" becomes "/a/b.json". The configuration must already be in the pack, or
    // value() throws.
    std::string PathOf(const std::string& urlKey) const {
        const auto values = Engine::ParseJson(Engine::Files::Read(options.pack / "remote-config.json").value());
        return Engine::Text::Replace(values[urlKey].AsString(), "$SERVER", "");
    }

    // The half second after the popup gives a second one time to appear, which ElementsAre would
    // then refuse. Take uses up the lines it counts, so a test can call this several times and
    // expect 1 each time.
    void ExpectError(std::string_view textKey) {
        driver->Until("[Popup] Error");
        driver->Wait(0.5);
        EXPECT_THAT(OpenPopups(), ElementsAre("Error"));
        EXPECT_EQ(TextOf("Body"), Localize(textKey));
        EXPECT_EQ(log.Take("DisplayErrorPopup"), 1);
    }

    /// Each layer may complain of the request, but none may throw.
    void TearDown() override {
        EXPECT_EQ(log.Take("Exception: "), 0);
        log.Take("");
    }

    void OpenQuestion() {
        driver->Tap("Question 1");
        ASSERT_TRUE(driver->RunUntil(Tools::IsQuestionOpen));
        driver->Wait(1);
    }

    // Looks the view up anew at each call, since reopening a question may bring another one. A
    // question must be open, as the result is dereferenced unchecked.
    static const Talvek::Persistence::ImageLoader& Picture() {
        return *Tools::FindRunning<Zelto::QuestionView>()->questionImageLoader;
    }

    static const Engine::Sprite& ShownSprite() { return Picture().Object().Require<Engine::Image>().Sprite(); }
};

// The start loads the configuration, then the game data, then the daily data. Each "Ok" tries
// again, passes the step just mended and meets the next broken one.
TEST_P(BadServerTest, EachDownloadOfTheStartIsTriedAgainAndTheTextsDoWithoutTheirs) {
    Break({"/remote-config.json"});
    Launch();
    // A server that answers, with an error or with what cannot be read, has been reached.
    ExpectError(GetParam().isAnswer ? "error.GENERIC" : "error.NO_INTERNET");

    // From here on even a refused connection gives the generic text. The translation fails in the
    // same round without a popup of its own.
    Break({PathOf("GameDataUrl"), "/ZNQ/localization/prod/English.json"});
    driver->Tap("Ok");
    driver->Wait(0.5);
    ExpectError("error.GENERIC");
    EXPECT_FALSE(driver->Shows("[Screen] Home"));

    Break({PathOf("DailyDataUrl")});
    driver->Tap("Ok");
    driver->Wait(0.5);
    ExpectError("error.GENERIC");

    UseTestServer();
    Tools::Play(*driver, 1);
    // A new player has 100 coins and a right answer brings 10.
    EXPECT_EQ(CoinsHeld(), 110);
    EXPECT_NE(Localize("error.GENERIC"), "error.GENERIC");
}

// A failed picture opens no popup. Going back and opening the question again loads it afresh, and
// the picture then served is known by its width of 1.
TEST_P(BadServerTest, APictureGivesWayToAPlaceholderUntilItsNextShowing) {
    Break({"/ZNQ/contents/it.png"});
    Start();
    driver->Tap("Quiz 1");
    OpenQuestion();
    EXPECT_EQ(ShownSprite(), Picture().errorSprite);
    EXPECT_THAT(OpenPopups(), IsEmpty());

    UseTestServer();
    driver->Tap("Back");
    OpenQuestion();
    EXPECT_EQ(ShownSprite().texture->Width(), 1);
}

TEST_P(BadServerTest, AnAnswerThatCannotBeCheckedCostsNothing) {
    Break({"/znq/checkAnswer"});
    Start();
    driver->Tap("Quiz 1");
    OpenQuestion();
    driver->Tap("Type");
    driver->Wait(1);
    driver->Type("red fux");
    driver->Press(Engine::Key::Return);
    ExpectError("error.GENERIC");
    EXPECT_EQ(GameState::Read().lives, 5);
    EXPECT_EQ(CoinsHeld(), 100);

    // The answer is not typed again: the second Return sends what the field still holds, and the
    // 10 coins show that it counted.
    UseTestServer().On("/znq/checkAnswer", TestServer::Reply{.body = R"({"isCorrect": true})"});
    driver->Tap("Ok");
    driver->Wait(1);
    driver->Press(Engine::Key::Return);
    driver->Until("Continue");
    EXPECT_EQ(CoinsHeld(), 110);
}

// With no prefix, a test is called for example
// BadServerTest.AnAnswerThatCannotBeCheckedCostsNothing/Slow.
INSTANTIATE_TEST_SUITE_P(, BadServerTest, testing::ValuesIn(Faults), [](const auto& test) { return test.param.name; });

} // namespace
} // namespace Testing
