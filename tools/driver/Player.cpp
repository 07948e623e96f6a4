/*
 * Plays through the game's screens until a question is open, and then answers it or leaves it be.
 * `ActOnAQuestion` repeats `Move`, which makes one small step for whatever shows now, and then
 * lets the game run for a moment. A failed step is no end: its error is kept and the next look may
 * find another way, until the time is up. Little is remembered between steps, apart from a
 * purchase that has been started.
 */
#include "tools/driver/Player.h"

#include <ranges>

#include "engine/scene/Time.h"
#include "engine/system/device/Screen.h"
#include "engine/ui/controls/RecyclingList.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "framework/ui/tutorial/TutorialViewBase.h"
#include "game/core/GameManager.h"
#include "game/screens/quiz/QuizScreen.h"
#include "tools/driver/Answers.h"
#include "tools/driver/GameState.h"
#include "tools/driver/Sight.h"

namespace Tools {
namespace {

using Engine::SceneObject;
using Zelto::GameManager;
namespace WorldIds = Zelto::WorldIds;

constexpr double GlanceSeconds = 0.2;
/// Without a right answer for this long, the player tries the back key, and in the end gives up.
constexpr double BackKeySeconds = 20;
constexpr double StuckSeconds = 120;

/// A quiz, or without one the daily question.
struct Goal {
    std::string worldId;
    Zelto::QuizPtr quiz;
};

// Gives the first quiz that is wanted, in the order of the worlds below and then of their quizzes.
// Locked worlds and completed quizzes are passed over.
std::optional<Goal> FindQuiz(const std::function<bool(const Zelto::Quiz&, bool isUnlocked)>& isWanted) {
    auto& questions = GameManager::QuestionManager();
    for (const char* worldId : {WorldIds::Default, WorldIds::Premium, WorldIds::Celeb, WorldIds::Genius}) {
        if (!questions.IsWorldUnlocked(worldId)) {
            continue;
        }
        const auto world = questions.GetWorld(worldId);
        const auto unlocks = world->GetQuizUnlocks();
        for (const auto& quiz : world->Quizzes) {
            if (!quiz->IsCompleted() && isWanted(*quiz, unlocks[quiz->Index])) {
                return Goal{worldId, quiz};
            }
        }
    }
    return std::nullopt;
}

// Prefers what is open, then a quiz that the coins can pay for, and the daily question last, so no
// coins are spent while an open quiz is unfinished.
std::optional<Goal> ChooseGoal() {
    if (auto open = FindQuiz([](const Zelto::Quiz& /*quiz*/, bool isUnlocked) { return isUnlocked; })) {
        return open;
    }
    if (auto forSale = FindQuiz([](const Zelto::Quiz& quiz, bool /*isUnlocked*/) {
            return quiz.IsPayable() && GameManager::CountableResourcesManager().CanAfford(quiz.Cost);
        })) {
        return forSale;
    }
    const auto daily = GameManager::DailyQuestionManager().GetCurrentQuestion();
    // The daily goal names the default world, so `LeaveHome` turns to that tab before it taps the
    // daily question.
    return daily && !daily->IsQuestionCompleted() ? std::optional(Goal{WorldIds::Default, nullptr}) : std::nullopt;
}

/// Looks at the screen afresh before each move, so that nothing can pop up in the middle of a plan.
class Player {
public:
    explicit Player(Driver& driver) : driver(driver) {}

    void CompleteOneQuestion() {
        ActOnAQuestion([this] { Solve(driver); });
    }

    void ReachAQuestion() {
        ActOnAQuestion([this] { AwaitQuestion(driver); });
    }

private:
    /// Makes moves until a question is open, and then lets `act` have its turn.
    void ActOnAQuestion(const std::function<void()>& act) {
        // The time is taken anew for each question, so a long run is not stuck as long as single
        // questions get done.
        const double start = Engine::Time::RealNow();
        double nextBackKey = start + BackKeySeconds;
        std::string setback = "nothing to tap";
        for (isDone = false; !isDone;) {
            try {
                Move(act);
            } catch (const DriverError& error) {
                // Only the latest error is kept, to tell in the end what stood in the way.
                setback = error.what();
            }
            if (isDone) {
                return;
            }
            driver.Wait(GlanceSeconds);
            // Comes before the back key, so that a player out of time gives up without another
            // press. The key is due after 20, 40, 60, 80 and 100 seconds.
            if (Engine::Time::RealNow() > start + StuckSeconds) {
                throw DriverError(fmt::format("Stuck at {}: {}", GameState::Read().ToJson(), setback));
            }
            if (Engine::Time::RealNow() > nextBackKey) {
                driver.Press(Engine::Key::Escape);
                nextBackKey += BackKeySeconds;
            }
        }
    }

    // The order of the branches matters: a question is acted on only when no consent, ad, popup or
    // tutorial was found first. A screen without a branch of its own, such as "Loading", gets a
    // tap on "Continue" if there is one.
    void Move(const std::function<void()>& act) {
        const auto screen = GameState::Read().screen;
        if (driver.Shows("[Consent]") || driver.Shows("[Ad]")) {
            TapFirstOf({"AcceptAll", "SaveChoices", "CloseAd"});
        } else if (const auto popup = Talvek::Navigation::NavigationManager::GetForegroundedPopup()) {
            LeavePopup(*popup);
        } else if (const auto* tutorial = FindRunning<Talvek::Tutorial::TutorialViewBase>()) {
            LeaveTutorial(*tutorial);
        } else if (IsQuestionOpen()) {
            act();
            // Reached only if `act` did not throw, so a failed answer is tried again on the next
            // look.
            isDone = true;
        } else if (screen == "Home") {
            LeaveHome();
        } else if (screen == "Quiz") {
            LeaveQuiz();
        } else {
            TapFirstOf({"Continue"});
        }
    }

    void LeavePopup(const Talvek::Navigation::PopupView& popup) {
        // A popup takes no touch in its first moments.
        const bool isWithinReach = Sight().AimAt(*popup.Object().Find("Content")).point.has_value();
        // "NoLife" is left by "Watch" where that can be tapped, and otherwise like the other
        // popups below.
        if (!isWithinReach || popup.IsClosing() || (popup.Name() == "NoLife" && TapFirstOf({"Watch"}))) {
            return;
        }
        // The flag is read only for "BuyQuiz", so another popup in between does not use it up. It
        // is cleared before the tap, so if that fails, the popup is closed next time and the
        // purchase starts over.
        if (popup.Name() == "BuyQuiz" && std::exchange(isBuying, false)) {
            driver.Tap("Buy");
        } else if (!TapFirstOf({"Close", "Continue", "Ok"})) {
            driver.Press(Engine::Key::Escape);
        }
    }

    void LeaveTutorial(const Talvek::Tutorial::TutorialViewBase& view) {
        // A negative delay means that the overlay is not the way out, and the target has to be
        // tapped.
        const bool endsOnlyOnTarget = view.Tutorial && view.Tutorial->EnableCloseDelay() < 0;
        driver.Tap(endsOnlyOnTarget ? *view.Target() : view.overlay->Object());
    }

    // Makes one step toward the goal and chooses anew next time: first the world's tab, then the
    // daily question or the quiz.
    void LeaveHome() {
        const auto goal = ChooseGoal();
        if (!goal) {
            throw DriverError("no question is left that is open or affordable");
        }
        if (GameManager::QuestionManager().CurrentWorldId() != goal->worldId) {
            driver.Tap("Tab " + goal->worldId);
        } else if (!goal->quiz) {
            driver.Tap("Daily");
        } else if (SceneObject* cell = ScrollToQuiz(goal->quiz->Index)) {
            driver.Tap(*cell);
            // Set after the tap has worked, for the popup that a later move may find.
            isBuying = goal->quiz->IsPayable();
        }
    }

    /// The list has objects only for the cells in view, so it turns the wheel once for any other.
    SceneObject* ScrollToQuiz(int index) {
        const auto* list = FindRunning<Engine::RecyclingList>();
        if (!list || list->CellAt(index)) {
            return list ? list->CellAt(index) : nullptr;
        }
        // A cell with a smaller index in view means that the wanted one lies further on. With
        // cells 3 to 8 in view, 12 turns the wheel by -6 and 1 by 6.
        const bool isBelow = std::ranges::any_of(std::views::iota(0, index), [&](int at) { return list->CellAt(at); });
        driver.Wheel(Engine::Screen::ToWindow(list->Transform().WorldRect().Center()), isBelow ? -6 : 6);
        return nullptr;
    }

    void LeaveQuiz() {
        const int quizIndex = Zelto::QuizScreen::GetLastQuizIndexVisited();
        const auto question = GameManager::QuestionManager().TryFindUncompletedQuestionIndex(quizIndex);
        // Indexes start at 0 and the names at 1, so index 0 taps "Question 1".
        driver.Tap(question ? fmt::format("Question {}", *question + 1) : "Back");
    }

    /// False when none is within reach.
    bool TapFirstOf(std::initializer_list<std::string_view> names) {
        const Sight sight;
        for (const std::string_view name : names) {
            // Checks the reach first, since `Tap` would spend its whole patience on a name that is
            // out of reach, and the next one would have to wait.
            if (SceneObject* object = sight.Find(name); object && sight.AimAt(*object).point) {
                driver.Tap(*object);
                return true;
            }
        }
        return false;
    }

    Driver& driver;
    bool isDone = false;
    bool isBuying = false;
};

} // namespace

void Reach(Driver& driver) {
    Player(driver).ReachAQuestion();
}

void Play(Driver& driver, int count) {
    // One player serves the whole run, so a purchase begun for one question is still known in the
    // next. A count of 0 does nothing.
    Player player(driver);
    for (int completed = 0; completed < count; ++completed) {
        try {
            player.CompleteOneQuestion();
        } catch (const DriverError& error) {
            throw DriverError(fmt::format("After {} of {} questions. {}", completed, count, error.what()));
        }
    }
}

} // namespace Tools
