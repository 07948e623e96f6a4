/*
 * Copies the starter pack into a temporary folder, lets a test change its settings and content
 * files, and then launches the game over it through the driver. New content becomes a file of the
 * pack, and a remote setting is made to point to it. With a test server, the same files are served
 * over HTTP. An earlier run is played in a forked child, which hands its results to the parent
 * through files and its exit status.
 */
#include "tests/support/game/GameTest.h"

#include <cstdio>
#include <fstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/system/media/Texture.h"
#include "engine/system/storage/Files.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/navigation/PopupView.h"
#include "game/core/GameManager.h"
#include "game/screens/tutorials/TalvekTutorial.h"
#include "tools/driver/Sight.h"

namespace Testing {

using namespace Engine;
using Talvek::Tutorial::TalvekTutorial;
namespace fs = std::filesystem;

namespace {

bool AreOtherThreadsAsleep() {
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::string status;
        // The line reads such as `12 (name) S 1`, where S means sleeping. A thread that has just
        // ended leaves it empty and counts as awake, which only costs another look.
        std::getline(std::ifstream(task.path() / "stat"), status);
        if (task.path().filename() != std::to_string(gettid()) && status.find(") S ") == std::string::npos) {
            return false;
        }
    }
    return true;
}

/// A lock that another thread holds during a fork stays taken in the child for ever, and the sanitizers' allocator has
/// such locks. Once a test server's threads have started, they sleep until someone asks for something.
void AwaitQuietThreads() {
    // Three quiet looks in a row are needed, and one busy look starts the count again, so this
    // takes at least 6 ms.
    for (int quietLooks = 0; quietLooks < 3; quietLooks = AreOtherThreadsAsleep() ? quietLooks + 1 : 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TestServer::Reply ReplyWith(const fs::path& file) {
    const std::map<fs::path, std::string> types{
        {".json", "application/json"}, {".jpg", "image/jpeg"}, {".png", "image/png"}};
    return {.body = Files::Read(file).value(), .contentType = types.at(file.extension())};
}

} // namespace

GameTest::GameTest()
    : doneTutorials{TalvekTutorial::LetterHintTutorialId,
                    TalvekTutorial::LettersModeInativeTutorialId,
                    TalvekTutorial::SelectQuestionTutorialId,
                    TalvekTutorial::SelectLevelTutorialId,
                    TalvekTutorial::PremiumTutorialId,
                    TalvekTutorial::CelebrityTutorialId,
                    TalvekTutorial::GeniusTutorialId,
                    TalvekTutorial::SkipQuestionTutorialId,
                    "level2"} {
    // Takes the starter's path and puts the copy's in its place, so that later writes leave the
    // starter as it is.
    const fs::path starter = std::exchange(options.pack, workspace.Path() / "pack");
    fs::copy(starter, options.pack, fs::copy_options::recursive);
    Files::Write(options.pack / "ZNQ/contents/it.png", Texture(1, 1, {240, 140, 60, 255}).EncodePng(),
                 Files::Durability::Cached);

    options.dataFolder = data.Path();
    options.loadFirstScene = [this](const App::Settings& settings) {
        // Read when the first scene loads and not in the constructor, so a test can still change
        // the list.
        for (const std::string& key : doneTutorials) {
            TalvekTutorial::ValidateInCache(key);
        }
        App::LoadFirstScene(settings);
    };
}

void GameTest::SetRemote(const std::string& key, const Value& value) {
    const fs::path file = options.pack / "remote-config.json";
    // The whole file is read and written back, so settings made before stay.
    auto values = FromJson<ValueMap>(Files::Read(file).value());
    values[key] = value;
    Files::Write(file, ToJson(values), Files::Durability::Cached);
}

void GameTest::SetContent(const Zelto::GameDataDto& content) {
    Publish("GameDataUrl", ToJson(content));
}

void GameTest::SetContent(const Zelto::DailyDataDto& content) {
    Publish("DailyDataUrl", ToJson(content));
}

void GameTest::SetContent(std::vector<Zelto::QuizDto> quizzes) {
    using Zelto::WorldIds::Default;
    SetContent(Zelto::GameDataDto{.WorldById = {{Default, {.Id = Default, .Quizzes = std::move(quizzes)}}}});
}

void GameTest::Publish(const std::string& urlKey, const std::string& document) {
    // The name is the hash of the text: the same document keeps its address, and a changed one
    // gets another, such as `ZNQ/data/ab12.json`.
    const std::string path = fmt::format("ZNQ/data/{:x}.json", std::hash<std::string>()(document));
    Files::Write(options.pack / path, document, Files::Durability::Cached);
    SetRemote(urlKey, "$SERVER/" + path);
}

TestServer& GameTest::UseTestServer() {
    if (!server) {
        options.server = server.emplace().Url();
    }
    // Each handler reads its file anew per request, so later edits are served, but a file added
    // later needs another call.
    for (const fs::path& file : fs::recursive_directory_iterator(options.pack)) {
        server->On("/" + file.lexically_relative(options.pack).string(),
                   [file](const TestServer::Request&) { return ReplyWith(file); });
    }
    server->On("/znq/checkAnswer", TestServer::Reply{.body = R"({"isCorrect": false})"});
    return *server;
}

void GameTest::Launch() {
    driver.emplace(options);
}

void GameTest::Start() {
    Launch();
    driver->Until("[Screen] Home");
    driver->Wait(0.5);
}

void GameTest::InEarlierRun(const std::function<void()>& play) {
    ASSERT_FALSE(driver) << "The game has been launched already.";
    const fs::path clockFile = workspace.Path() / "clock.json";
    // Text still buffered would be copied into the child and printed twice.
    std::fflush(nullptr);
    AwaitQuietThreads();

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Log::Guard([&] {
            play();
            // Ended by hand, since `_exit` below runs no destructors.
            driver.reset();
            Files::Write(clockFile, ToJson(DateTime::UtcNow()), Files::Durability::Cached);
        });
        // The watcher's destructor will not run either, so its problems must become failures
        // before the exit status is chosen.
        log.Report();
        std::fflush(nullptr);
        // The folders and the server belong to the parent, so no destructor may run here.
        _exit(HasFailure() ? 1 : 0);
    }

    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The status is not 0 either when a signal killed the child.
    ASSERT_EQ(status, 0) << "The earlier run failed.";
    // The child moved only its own copy of the clock, so the parent has to catch up from the file.
    WallClock::Set(FromJson<DateTime>(Files::Read(clockFile).value()));
}

std::string GameTest::TextOf(std::string_view name) {
    const SceneObject* object = Tools::Sight().Find(name);
    // A missing object or label gives a text that holds the name, so a failed comparison shows the
    // cause.
    const Label* label = object ? object->GetInChildren<Label>() : nullptr;
    return label ? label->PlainText() : fmt::format("(no label in \"{}\")", name);
}

std::vector<std::string> GameTest::OpenPopups() {
    std::vector<std::string> names;
    for (const auto& popup : Talvek::Navigation::PopupView::AllPopups()) {
        names.push_back(popup->Name());
    }
    return names;
}

int GameTest::CoinsHeld() {
    return Zelto::GameManager::CountableResourcesManager().SoftCounter();
}

} // namespace Testing
