#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/analytics/FakeTracker.h"
#include "game/core/GameManager.h"
#include "tests/support/Fixtures.h"
#include "tests/support/SampleContent.h"
#include "tests/support/TestServer.h"

namespace Testing {

/// Remembers the events and user properties that it is given.
class TrackerSpy : public Talvek::Utilities::FakeTracker {
public:
    void TrackEvent(const std::string& name, const Engine::ValueMap& parameters = {}) override {
        names.push_back(name);
        lastParameters[name] = parameters;
    }
    void TrackUserProperty(const std::string& name, const Engine::Value& value) override { properties[name] = value; }

    std::vector<std::string> names;
    std::map<std::string, Engine::Value> lastParameters;
    std::map<std::string, Engine::Value> properties;
};

/// The real managers over real files. A test sets the content and the tuning, and starts the game as often as it likes.
class RulesTest : public EngineTest {
public:
    RulesTest();

    /// Builds the stores and the managers anew, as a launch does.
    void Start() { Start(*tracker); }
    /// The same, with the managers reporting to `reports`.
    void Start(Talvek::Tracker::ITrackerManager& reports);
    void SetWorld(const std::string& id, std::vector<Zelto::QuizDto> quizzes);
    /// Submits from the letter slots, which needs no server.
    static Zelto::AnswerResult Spell(const std::string& text, bool cameFromHint = false);
    /// Answers these questions of a quiz of the main world, and gives the last result.
    static Zelto::AnswerResult Solve(int quizIndex, const std::vector<int>& questionIndexes);

    static Zelto::GameMotor& Motor() { return Zelto::GameManager::Motor(); }
    static Zelto::QuestionManager& Questions() { return Zelto::GameManager::QuestionManager(); }
    static Zelto::QuestionPersistentData& Record();
    static int HeldCoins() { return Zelto::GameManager::CountableResourcesManager().SoftCounter(); }
    [[nodiscard]] std::filesystem::path DocumentOf(const std::string& storeId) const;
    /// Runs `exchange` in a process of its own that ends as soon as a save of that store fails, and then `isWhole` in
    /// another, which starts as a launch after a kill does. Each begins from an empty data folder and `before`.
    void ExpectWholeAfterACut(const std::string& failingStore, const std::function<void()>& before,
                              const std::function<void()>& exchange, const std::function<bool()>& isWhole);

    Zelto::GameConfig config = SampleTuning();
    Zelto::GameDataDto content;
    Zelto::DailyDataDto daily;
    std::shared_ptr<TrackerSpy> tracker = std::make_shared<TrackerSpy>();
    Talvek::Utilities::FakeTickProvider ticks;
};

} // namespace Testing
