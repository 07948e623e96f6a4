#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "game/core/content/ContentDtos.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestServer.h"
#include "tools/driver/Driver.h"

namespace Testing {

/// The whole game in this process, over a private copy of the starter pack. Change the pack, `Start`, and play through
/// `driver`.
class GameTest : public EngineTest {
public:
    GameTest();

    /// A value that is no text counts as its JSON, and "$SERVER" as the server's address.
    void SetRemote(const std::string& key, const Engine::Value& value);
    /// Each content gets an address of its own. The picture "it.png" exists.
    void SetContent(const Zelto::GameDataDto& content);
    void SetContent(const Zelto::DailyDataDto& content);
    /// Content of the main world alone.
    void SetContent(std::vector<Zelto::QuizDto> quizzes);
    /// From now on the pack comes from a server on loopback, which finds every answer wrong. Call it after
    /// `SetContent`; calling it again mends what the test has broken with `TestServer::On`.
    TestServer& UseTestServer();

    /// Starts the program, and runs its first frame.
    void Launch();
    /// Launches, and runs until the home screen has settled.
    void Start();
    /// Runs `play` as an earlier run of the program: in a process of its own, on the same data folder. It must come
    /// before `Launch`. Only files and the wall clock come back from it, and its failures fail the test.
    void InEarlierRun(const std::function<void()>& play);

    /// What the label of that name, or the first one below the object of that name, reads.
    [[nodiscard]] static std::string TextOf(std::string_view name);
    /// The names of the open popups, oldest first.
    [[nodiscard]] static std::vector<std::string> OpenPopups();
    [[nodiscard]] static int CoinsHeld();

    App::Options options;
    /// Marked as done at launch. Clear it to play as a newcomer.
    std::vector<std::string> doneTutorials;

private:
    void Publish(const std::string& urlKey, const std::string& document);

    TemporaryFolder workspace;
    std::optional<TestServer> server;

public:
    /// Last, so that the program ends while its server and its pack are still there.
    std::optional<Tools::Driver> driver;
};

} // namespace Testing
