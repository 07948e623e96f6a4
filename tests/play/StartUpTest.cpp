/*
 * Runs the whole game from launch to the home screen and checks what can delay, stop or change
 * that path. A test first sets remote values, content, server replies or saved files, because the
 * start reads them. It then calls Start where nothing should hold the game up, or Launch where a
 * popup or a consent question is expected on the way. The runs of one test share a data folder,
 * which is how a later run meets what an earlier one stored. DismissError also drives the retries,
 * since the start goes on when its popup is closed.
 */
#include <map>
#include <mutex>
#include <regex>

#include <sys/syscall.h>

#include "engine/system/device/Shell.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Preferences.h"
#include "framework/core/persistence/PersistenceServices.h"
#include "framework/online/api/ApiRequest.h"
#include "framework/online/localization/LocalizationExtension.h"
#include "game/core/GameManager.h"
#include "game/core/Services.h"
#include "game/core/settings/SettingsServices.h"
#include "game/core/startup/LoadingScreen.h"
#include "game/scenes/Catalogue.h"
#include "tests/support/RefusedCalls.h"
#include "tests/support/SampleContent.h"
#include "tests/support/game/GameTest.h"

namespace Testing {
namespace {

using namespace Zelto;
using Talvek::Localization::Localize;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StartUpTest : public GameTest {
protected:
    // Puts a single quiz with id 7 into the world "default". Its questions are numbered from 700,
    // so three questions are 700, 701 and 702, and the log checks below count on that.
    static GameDataDto OneQuiz(int questionCount) {
        return {.WorldById = {{"default", {.Id = "default", .Quizzes = {WithQuestions(questionCount, {.Id = 7})}}}}};
    }

    /// Blanks what the real clock measures and what is drawn at random.
    static std::string WithoutChance(const std::string& text) {
        // The optional backslashes let uniqueID match in plain JSON and in JSON that is stored as
        // a string within JSON. The label is kept and only the value goes, so "Time=12.5" becomes
        // "Time=_".
        static const std::regex chance(R"((Time=|Time":|uniqueID\\*":\\*")[0-9a-f.]+)");
        return std::regex_replace(text, chance, "$1_");
    }

    /// Pictures download side by side, so the members of an object are compared in the order of their names.
    static std::string Canonical(const Engine::Value& value) {
        // Lists keep their order, because there the order is part of the content. The result is
        // only for comparing and is not JSON: {"b":1,"a":[2,3]} becomes {a:[2,3,],b:1,}.
        if (value.Is<Engine::ValueList>()) {
            std::string items;
            for (const Engine::Value& item : value.AsList()) {
                items += Canonical(item) + ",";
            }
            return "[" + items + "]";
        }
        if (!value.Is<Engine::ValueMap>()) {
            return Engine::ToJson(value);
        }
        // The sorted map is what removes the order in which the members were stored.
        std::map<std::string, std::string> members;
        for (const auto& [name, member] : value.AsMap()) {
            members[name] = Canonical(member);
        }
        std::string text;
        for (const auto& [name, member] : members) {
            text += name + ":" + member + ",";
        }
        return "{" + text + "}";
    }

    // Counts over all requests the server has seen, so a test compares totals before and after a
    // run.
    static auto ContentDownloads(const TestServer& server) {
        return std::ranges::count_if(server.Requests(),
                                     [](const auto& request) { return request.path.starts_with("/ZNQ/data/"); });
    }

    /// Closes the error popup that is due, which must be the only one and must be in the log.
    void DismissError(std::string_view textKey, std::string_view label) {
        // The half second after the popup appears gives a second one time to open, which the exact
        // list of popups would then reveal. The tap comes last because it sets off the next
        // attempt, so whatever that attempt should find must be in place before this call.
        driver->Until("[Popup] Error");
        driver->Wait(0.5);
        EXPECT_THAT(OpenPopups(), ElementsAre("Error"));
        EXPECT_EQ(TextOf("Body"), Localize(textKey));
        EXPECT_GT(log.Take(label), 0) << label;
        driver->Tap("Ok");
    }
};

TEST_F(StartUpTest, TheFirstStartTakesFifteenWeightedStepsToTheHomeScreen) {
    // A leftover under this key has to be gone after the start, as checked below.
    Engine::Preferences::SetString("firebase_remote_config_values", "{}");
    SetRemote("BestHTTP_RequestTimeout", 25);
    SetRemote("DefaultSoftAmount", 321);
    std::vector<long> weightsDone;
    // The loading screen exists only once the first scene is loaded, and its progress must be
    // watched from the first report. Connecting inside this hook does both, and the leading 0 in
    // the expected list proves that nothing was missed.
    options.loadFirstScene = [&](const App::Settings& settings) {
        App::LoadFirstScene(settings);
        auto& screen = Screens::Loading().GetInstance()->Object().Require<LoadingScreen>();
        // The weights add up to 96: six steps of 1 and nine steps of 10. Multiplying the fraction
        // by 96 and rounding gives back whole weights, so a progress of 0.125 is recorded as 12.
        screen.OnProgressChanged.Connect([&](float progress) { weightsDone.push_back(std::lround(progress * 96)); });
    };
    Start();

    EXPECT_THAT(weightsDone, ElementsAre(0, 1, 2, 12, 22, 23, 33, 43, 44, 45, 55, 56, 66, 76, 86, 96));
    EXPECT_FALSE(driver->Shows("[Screen] Loading"));
    EXPECT_FALSE(Engine::Preferences::HasKey("firebase_remote_config_values"));
    EXPECT_EQ(Talvek::Api::ApiRequest::DefaultOptions.RequestTimeout, 25);
    EXPECT_EQ(CoinsHeld(), 321);
    EXPECT_TRUE(log.Contains("APP_ENV=PROD"));
}

// Plays the same short game twice in one process and compares the log lines and the saved files.
// State that outlives the first game, such as a static that is not reset, would show up as a
// difference.
TEST_F(StartUpTest, ASecondGameInTheSameProcessIsAFirstStartAgain) {
    struct Run {
        std::vector<std::string> lines;
        std::map<std::string, std::string> files;
    };
    // The second game has a folder of its own, so that nothing but the process can tell it from the first.
    const auto playIn = [this](const std::filesystem::path& folder) {
        Run run;
        // Log lines can arrive from several threads, and the vector must not be changed by two at
        // once.
        std::mutex mutex;
        auto hook = Engine::Log::AddHook([&](Engine::Log::Level, std::string_view line) {
            const std::scoped_lock lock(mutex);
            run.lines.push_back(WithoutChance(std::string(line)));
        });
        options.dataFolder = folder;
        // Both games begin at the same moment, so the times they store agree.
        Engine::WallClock::Set(StartTime());
        Start();
        driver->Tap("Settings");
        driver->Until("[Popup] Settings");
        // The game ends while the hook still listens, so that its closing lines are recorded too.
        // The files are read only afterwards, because the game saves as it ends.
        driver.reset();
        hook.reset();
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            // The log file is skipped, as its lines are already compared through the hook.
            if (file.is_regular_file() && file.path().filename() != "brindlemoor.log") {
                const std::string text = WithoutChance(Engine::Files::Read(file).value_or(""));
                // The path relative to the game's own folder is the key, so the two folders' names
                // do not count as a difference. The map also makes the order in which the
                // directory is walked irrelevant.
                run.files[file.path().lexically_relative(folder)] =
                    file.path().extension() == ".json" ? Canonical(Engine::FromJson<Engine::Value>(text)) : text;
            }
        }
        return run;
    };
    const Run first = playIn(data.Path());
    const TemporaryFolder elsewhere;
    const Run second = playIn(elsewhere.Path());

    EXPECT_EQ(second.lines, first.lines);
    EXPECT_EQ(second.files, first.files);
}

// The locale must be set before the launch, since it is what makes the game ask. Fifteen seconds
// pass with the question open and the server must have heard nothing. Refusing is an answer as
// well, so the game then goes on to the home screen.
TEST_F(StartUpTest, AEuropeanIsAskedForConsentBeforeAnyRequestGoesOut) {
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    const TestServer& server = UseTestServer();
    Launch();
    driver->Until("AcceptAll");
    driver->Wait(15);
    EXPECT_THAT(server.Requests(), IsEmpty());

    driver->Tap("RejectAll");
    driver->Until("[Screen] Home");
}

// The server counts across both runs, so the total staying at 2 shows that the second start took
// its content from the data folder. The clock moves on two hours in between, which must not make
// the stored content stale.
TEST_F(StartUpTest, TheSecondStartDownloadsNoContent) {
    const TestServer& server = UseTestServer();
    InEarlierRun([&] {
        Start();
        driver->Clock(7200);
    });
    EXPECT_EQ(ContentDownloads(server), 2);

    Start();
    EXPECT_EQ(ContentDownloads(server), 2);
    EXPECT_TRUE(driver->Shows("Quiz 1"));
}

// Each attempt goes on for more than 9 seconds before the popup opens, and the same holds for the
// attempt that follows a tap.
TEST_F(StartUpTest, WaitsForAServerThatIsDownAndGoesOnWhenItIsBack) {
    // It answers, so it has been reached, and only what it says is missing.
    UseTestServer().On("/remote-config.json", TestServer::Reply{.status = 503});
    Launch();
    driver->Wait(9);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    DismissError("error.GENERIC", "GENERIC");
    driver->Wait(9);
    EXPECT_THAT(OpenPopups(), IsEmpty());

    driver->Until("[Popup] Error");
    // Calling this again replaces the failing reply with a working server. The open popup still
    // holds the start for the next 6 seconds, as the missing GameManager shows. Only the tap
    // starts another attempt, which must then reach the home screen within 2 seconds.
    UseTestServer();
    driver->Wait(6);
    EXPECT_FALSE(GameManager::Instance());
    DismissError("error.GENERIC", "GENERIC");
    EXPECT_TRUE(driver->RunUntil([&] { return driver->Shows("[Screen] Home"); }, 2));
}

TEST_F(StartUpTest, AnOutdatedVersionIsSentToTheStoreAndNeverGetsPast) {
    std::vector<std::string> opened;
    // The subscription lasts as long as this handle, so it has to be kept in a variable.
    const auto watch = Engine::Shell::OnUrlOpened.Subscribe([&](const std::string& url) { opened.push_back(url); });
    SetRemote("MinAppVersion", "1000.0");
    Launch();
    driver->Until("[Popup] Confirm");
    EXPECT_THAT(TextOf("Body"), HasSubstr("too old"));

    // The tap on Ok and the Escape key each open the store page, hence two entries in the list.
    // Neither closes the popup, and no GameManager comes into being.
    driver->Tap("Ok");
    driver->Wait(1);
    driver->Press(Engine::Key::Escape);
    driver->Wait(5);
    const auto storePage = testing::EndsWith("/store/apps/details?id=com.rarazuvovavodo.brindlemoor");
    EXPECT_THAT(opened, ElementsAre(storePage, storePage));
    EXPECT_THAT(OpenPopups(), ElementsAre("Confirm"));
    EXPECT_FALSE(GameManager::Instance());
}

TEST_F(StartUpTest, ContentCanBeHeldInTheRemoteConfiguration) {
    GameDataDto content = OneQuiz(1);
    content.LanguageId = 2;
    content.WorldById["default"].Quizzes[0].Questions[0].ImageFileName = "a red fox.png";
    DailyDataDto daily{.Questions = {MakeQuestion(1, {"Owl"})}};
    daily.Questions[0].ImageFileName = "an old owl.png";
    // This switch is given as text and the daily one below as a boolean, so both forms are
    // covered.
    SetRemote("GetGameDataDtoFromRemoteConfig", "True");
    SetRemote("GameData", Engine::ToJson(content));
    SetRemote("GetDailyDataDtoFromRemoteConfig", true);
    SetRemote("DailyData", Engine::ToJson(daily));
    TestServer& server = UseTestServer();
    Start();

    // With both contents held in the configuration nothing is downloaded and no copy is stored.
    // The language id 2 proves that the content in use is the one set here.
    EXPECT_EQ(ContentDownloads(server), 0);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "talvekPersistence/GameDataDto"));
    EXPECT_EQ(GameManager::GameConfig().LanguageId, 2);
    // Pictures still come from the server, and a space in a file name is sent as a plus sign.
    for (const char* picture : {"/ZNQ/contents/a+red+fox.png", "/ZNQ/contents/an+old+owl.png"}) {
        EXPECT_THAT(server.Requests(), testing::Contains(testing::Field(&TestServer::Request::target, picture)));
    }
    log.Take("/ZNQ/contents/");
}

// Walks through one failure after another: game content that is not found, game content without a
// world, then daily content of the wrong type. An empty list of daily questions is valid and lets
// the start finish.
TEST_F(StartUpTest, ContentThatFailsOrCannotBePlayedIsTriedAgain) {
    SetRemote("GameDataUrl", "$SERVER/game.json");
    SetRemote("DailyDataUrl", "$SERVER/daily.json");
    TestServer& server = UseTestServer();
    server.On("/daily.json", TestServer::Reply{.body = R"({"Questions": 1})"});
    Launch();

    driver->Until("[Popup] Error");
    // The next reply is set before the popup is closed, because closing it fetches the content
    // again.
    server.On("/game.json", TestServer::Reply{.body = R"({"WorldById": {}})"});
    EXPECT_GT(log.Take("404"), 0);
    DismissError("error.GENERIC", "Not Found");
    // Gives the new attempt time to fetch the current reply and fail on it. Without the wait it
    // could already receive the reply that is set on the next line.
    driver->Wait(1);
    server.On("/game.json", TestServer::Reply{.body = Engine::ToJson(OneQuiz(1))});
    DismissError("error.GENERIC", "Invalid game content");
    driver->Wait(1);
    server.On("/daily.json", TestServer::Reply{.body = R"({"Questions": []})"});
    DismissError("error.GENERIC", "Invalid daily content");
    driver->Until("[Screen] Home");
}

TEST_F(StartUpTest, AQuestionThatCannotBePlayedIsLeftOutAndTheRestPlays) {
    GameDataDto content = OneQuiz(3);
    std::vector<QuestionDto>& questions = content.WorldById["default"].Quizzes[0].Questions;
    // Two lines of 19 letters hold 38, so a single word of 40 cannot fit.
    questions[0].Answers = {std::string(40, 'W')};
    // The third question now repeats id 701. The first holder of an id stays and the later one
    // goes, which leaves one playable question out of three.
    questions[2].Id = questions[1].Id;
    SetContent(content);
    SetContent(
        DailyDataDto{.Questions = {MakeQuestion(9001, {"Owl"}), MakeQuestion(9002, {}), MakeQuestion(9001, {"Owl"})}});
    Start();

    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(GameManager::QuestionManager().GetQuiz(0)->GetQuestionsCount(), 1);
    // Question 701 was second in the content, and is at index 0 now that 700 is left out.
    EXPECT_EQ(GameManager::QuestionManager().GetQuestionWithData("default", 0, 0)->Question.Id, 701);
    EXPECT_EQ(log.Take("question 700 has a main answer that does not fit two lines of 19 letters"), 1);
    EXPECT_EQ(log.Take("question 701 has an id that is taken, and is left out"), 1);
    EXPECT_EQ(log.Take("question 9002 has no answer, and is left out"), 1);
}

TEST_F(StartUpTest, OnlyAPackThatThePlayerNamesIsReadBeforeTheStart) {
    SetContent(GameDataDto{});
    options.isPackNamed = true;
    // A named pack with bad content ends the launch with an exception. The same content without a
    // named pack lets the game start and is reported in the popup instead.
    EXPECT_THROW(Launch(), std::runtime_error);

    options.isPackNamed = false;
    Launch();
    DismissError("error.GENERIC", "Invalid game content");
    EXPECT_GT(log.Take("Invalid game content"), 0);
}

TEST_F(StartUpTest, ContentThatIsNamedNowhereIsAnError) {
    SetRemote("GameDataUrl", "");
    // The built-in server's pack is refused before the game starts.
    UseTestServer();
    InEarlierRun([&] {
        Launch();
        DismissError("error.GENERIC", "Invalid URL");
        EXPECT_GT(log.Take("Invalid URL"), 0);
        EXPECT_EQ(log.Take("Url is null"), 2);
    });

    // Content is now expected in the configuration, where this test has put none. The error
    // therefore changes from a bad address to bad content.
    SetRemote("GetGameDataDtoFromRemoteConfig", true);
    Launch();
    DismissError("error.GENERIC", "Invalid game content");
    EXPECT_GT(log.Take("Invalid game content"), 0);
}

TEST_F(StartUpTest, UnreadableRemoteValuesDoNotHoldTheStart) {
    // Each of these keys must be reported exactly once, however often its value is read.
    const std::vector<std::string> warned{"BestHTTP_RequestTimeout", "GetGameDataDtoFromRemoteConfig",
                                          "GetDailyDataDtoFromRemoteConfig", "DefaultSoftAmount", "MinAppVersion"};
    for (const std::string& key : warned) {
        SetRemote(key, "abc");
    }
    for (const char* key : {"UseGameAnalytics", "localizationExternalFilesVersion", "shop_data", "local_notifs",
                            "apps_flyers_events_tracked", "androidReadyForSaleVersion", "FreeHintConfig",
                            "appRatePopup_minOpenQuestionCount", "daily_notif_count_to_schedule"}) {
        // Cut-off JSON, for values that are checked only for not stopping the start.
        SetRemote(key, "[{");
    }
    // Zero can be read as a number, so it gets past the parsing that the values above fail, and
    // the start has to cope with it as well.
    SetRemote("MinuteCountToRefillOneLife", 0);
    SetRemote("MaxLifeCountPerQuestion", 0);
    Start();
    // Losing the focus schedules the daily reminders, so the broken notification values are in
    // place when that happens.
    driver->SetFocus(false);

    for (const std::string& key : warned) {
        EXPECT_EQ(log.Take(key), 1) << key;
    }
    log.Take("RemoteConfigManager");
    // With unreadable values the defaults stay in force: a timeout of 10 and 100 coins.
    EXPECT_EQ(Talvek::Api::ApiRequest::DefaultOptions.RequestTimeout, 10);
    EXPECT_EQ(CoinsHeld(), 100);
}

TEST_F(StartUpTest, NewContentAtANewAddressKeepsTheProgress) {
    SetContent(OneQuiz(3));
    UseTestServer();
    InEarlierRun([&] {
        Start();
        GameManager::Motor().ResumeToQuestion("default", 0, 1);
        GameManager::QuestionManager().CompleteQuestion();
        GameManager::CountableResourcesManager().AddSoft(7);
        driver->Clock(7200);
    });

    // The longer quiz has to be set before the server is asked for again, so that the second run
    // is served the new content.
    SetContent(OneQuiz(5));
    UseTestServer();
    Start();
    // Index 4 exists only in the quiz of five questions, so the new content is in use. The
    // completed question still counts, and the coins are the 100 of the start plus the 7 that were
    // added.
    EXPECT_TRUE(GameManager::QuestionManager().GetQuestionWithData("default", 0, 4));
    EXPECT_EQ(GameManager::QuestionManager().GetAllWorldCompletedQuestionCount(), 1);
    EXPECT_EQ(CoinsHeld(), 107);
}

TEST_F(StartUpTest, WaitsForSavedFilesThatCannotBeReadAndThenFindsTheProgress) {
    InEarlierRun([&] {
        Start();
        GameManager::QuestionManager().CompleteQuestion();
        GameManager::CountableResourcesManager().AddSoft(20);
        // Schedules the daily reminders.
        driver->SetFocus(false);
    });
    // Each path is relative to the data folder and is also the text looked for in the log. The
    // number is how many lines about it are expected before the popup is closed.
    const std::pair<const char*, int> cases[] = {
        {"talvekPersistence/game_global_quiz/memory_jsonTextSerializer/all_data.json", 1},
        // Told when it is first read and when the start asks for it.
        {"preferences.json", 2},
        {"notifications.json", 2},
    };
    for (const auto& [file, problems] : cases) {
        SCOPED_TRACE(file);
        // The run before saves as it ends.
        driver.reset();
        // A folder in its place cannot be read, whoever runs the test.
        const auto saved = data.Path() / file;
        std::filesystem::rename(saved, data.Path() / "aside");
        std::filesystem::create_directory(saved);
        // The start must stop at the popup rather than go on with empty progress, which would
        // later be saved over the real file.
        Launch();
        driver->Until("[Popup] Error");
        EXPECT_EQ(log.Take(file), problems);

        // The folder has to go before the file can be moved back to its name. Both happen before
        // the tap, so that the retry finds the file.
        std::filesystem::remove(saved);
        std::filesystem::rename(data.Path() / "aside", saved);
        DismissError("error.STORAGE", "STORAGE");
        driver->Until("[Screen] Home");
        EXPECT_EQ(GameManager::QuestionManager().GetAllWorldCompletedQuestionCount(), 1);
        EXPECT_EQ(CoinsHeld(), 120);
        // A file that cannot be read for the moment must stay where it is. Had it been renamed as
        // damaged, the progress would be lost to the next attempt.
        EXPECT_FALSE(std::filesystem::exists(saved.string() + ".damaged"));
    }
}

// Unlike saved progress, the picture index does not hold up the start. It is moved aside under the
// ending ".damaged", and the game goes on to build another.
TEST_F(StartUpTest, APictureIndexThatCannotBeReadIsSetAside) {
    const auto index = data.Path() / "talvekPersistence/images_repository/all_data.json";
    std::filesystem::create_directories(index);
    Start();
    EXPECT_EQ(log.Take("image index cannot be read"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(index.string() + ".damaged"));
}

TEST_F(StartUpTest, APreparationThatFailsShowsTheStoragePopup) {
    // Neither read nor set aside, the picture index can be neither used nor built again.
    std::filesystem::create_directories(data.Path() / "talvekPersistence/images_repository/all_data.json");
    const auto refuseRenames = [] {
        Testing::RefuseSystemCalls({
#ifdef SYS_rename
            SYS_rename,
#endif
            SYS_renameat, SYS_renameat2});
    };
    // The body runs in a child process, so the refused calls do not affect the tests that come
    // after it. The child reports through its exit code, 0 if the popup shows the storage text,
    // and _Exit leaves without the usual cleanup.
    EXPECT_EXIT(
        {
            refuseRenames();
            Launch();
            driver->Until("[Popup] Error");
            std::_Exit(TextOf("Body") == Localize("error.STORAGE") ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(StartUpTest, TakesOverWhatOlderVersionsStored) {
    constexpr const char* QuestionCountKey = "PlayerPrefKeyQuestionCountWithoutAd";
    // Only the services are set up here, not the game, so the values lie in the old places as an
    // older version left them.
    InEarlierRun([&] {
        Services::Init();
        auto& user = Services::ObsoleteFilePersistenceManager_User();
        user.Set(CountableResourcesManager::PersistenceDataKey, std::map<std::string, int>{{"soft", 4321}});
        user.Set("___settings___", Engine::ParseJson(R"({"Settings": {"setting_toggle_music": false}})"));
        Services::ObsoletePreferencesPersistenceManager_Ad_QuestionCountWithoutAd().Set(QuestionCountKey, 9);
    });
    // The first real start takes the old values over, and spending 21 coins makes the new store
    // differ from the old one.
    InEarlierRun([&] {
        Start();
        GameManager::CountableResourcesManager().UseSoft(21);
    });

    Start();
    // 4321 less 21 is 4300. If the old value were taken over again at this second start, the count
    // would be back at 4321.
    EXPECT_EQ(CoinsHeld(), 4300);
    EXPECT_FALSE(Services::SettingsServices().IsSettingOn(SettingsServices::ToggleMusicId));
    EXPECT_EQ(Talvek::Persistence::PersistenceServices::PreferencesPersistenceManager().GetData<int>(QuestionCountKey),
              9);
    EXPECT_FALSE(Services::ObsoletePreferencesPersistenceManager_Ad_QuestionCountWithoutAd().HasKey(QuestionCountKey));
}

} // namespace
} // namespace Testing
