/*
 * Declares the manager that links reminders with the game: it takes the last viewed question and
 * the player's coins to decide on a reminder, then answers the reminder's command through the game
 * motor and the screens. Its lasting state is two flags, loaded at construction and written back
 * by Save. Most of its collaborators are held by plain reference and must outlive it.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "framework/core/persistence/IPersistenceManager.h"
#include "framework/core/providers/RandomProvider.h"
#include "game/core/actions/IActionManager.h"
#include "game/core/reminders/LastViewedQuestionManager.h"
#include "game/core/resources/CountableResourcesManager.h"
#include "game/core/rules/GameMotor.h"
#include "game/core/tuning/QuestionNotificationConfig.h"
#include "services/notifications/ILocalNotifScheduler.h"

namespace Talvek::Navigation {
class INavigationManager;
}

namespace Zelto {

/// Calls a player who is short of coins back to the question that they left, with a gift of coins or a free letter.
class QuestionNotificationManager : public ISavable, public Engine::Tracked {
public:
    // What is remembered between sessions: which of the two gifts the player has already claimed
    // by following a reminder.
    struct QuestionNotificationPersistentData {
        // Once true, no further coin reminder is scheduled.
        bool HasConsumedMoreCoinsNotif = false;
        // Once true, hint reminders do not stop but become a matter of chance.
        bool HasConsumedHintNotif = false;

        // Pairs each flag with a text name for code that goes through the fields; a new flag must
        // be listed here as well.
        static constexpr auto Fields() {
            using Self = QuestionNotificationPersistentData;
            return std::tuple{Engine::Field{"HasConsumedMoreCoinsNotif", &Self::HasConsumedMoreCoinsNotif},
                              Engine::Field{"HasConsumedHintNotif", &Self::HasConsumedHintNotif}};
        }
    };

    // A question's place as an action carries it. Both indices count from 0.
    struct QuestionNotificationActionData {
        std::string WorldId;
        int QuizIndex = 0;
        int QuestionIndex = 0;
    };

    // These texts are written into scheduled reminders as well as registered with the action
    // manager, so after a change a reminder still pending with the old text would no longer match.
    static constexpr const char* DisplayQuestionWithHintCommand = "display_question_with_hint";
    static constexpr const char* DisplayQuestionWithMoreCoinsCommand = "display_question_with_more_coins";

    /// Keeps its arguments, and takes both commands over from an earlier manager. Without a scheduler nobody is
    /// reminded.
    QuestionNotificationManager(Talvek::Persistence::IPersistenceManager& persistenceManager,
                                IActionManager& actionManager, ICountableResourcesManager& countableResourcesManager,
                                IGameMotor& gameMotor, Talvek::Utilities::IRandomProvider& randomProvider,
                                Engine::Ref<Talvek::Notifs::ILocalNotifScheduler> localNotifScheduler,
                                const ILastViewedQuestionManager& lastViewedQuestionManager,
                                Engine::Ref<Talvek::Navigation::INavigationManager> navigationManager,
                                const QuestionNotificationConfig& questionNotificationConfig);

    [[nodiscard]] static std::string BuildAction(std::string_view command, const QuestionNotificationActionData& data);
    /// None for a text that `BuildAction` cannot have made.
    [[nodiscard]] static std::optional<QuestionNotificationActionData> GetQuestionNotifActionDataFromAction(
        std::string_view action);

    // Withdraws both kinds of reminder. It needs a scheduler, so a caller must know that there is
    // one.
    void CancelNotifs();
    void Save() final;

private:
    // Connected only when there is a scheduler, which is why the scheduling steps do not test for
    // it.
    void HandleBeforeSchedulePendingNotifications();
    [[nodiscard]] bool IsShortOfCoins() const;
    // May draw a random number, so two calls can disagree; ask once for each scheduling.
    [[nodiscard]] bool ShouldOfferHint();
    void AddReminder(int id, std::string_view command, const QuestionWithData& question, const std::string& title,
                     const std::string& body);

    /// False, with nothing shown, when the action names no question of the content.
    bool ResumeAndGotoQuestion(const IActionManager::ActionData& data);
    // Runs the callback before it returns, whereas the hint handler may hold it back until its
    // popup is closed.
    void HandleDisplayQuestionWithMoreCoins(const IActionManager::ActionData& data, const Engine::Action& callback);
    void HandleDisplayQuestionWithHint(const IActionManager::ActionData& data, const Engine::Action& callback);

    Talvek::Persistence::IPersistenceManager& persistenceManager;
    ICountableResourcesManager& countableResourcesManager;
    IGameMotor& gameMotor;
    Talvek::Utilities::IRandomProvider& randomProvider;
    // May be null; the two commands are handled all the same.
    Engine::Ref<Talvek::Notifs::ILocalNotifScheduler> localNotifScheduler;
    const ILastViewedQuestionManager& lastViewedQuestionManager;
    Engine::Ref<Talvek::Navigation::INavigationManager> navigationManager;
    const QuestionNotificationConfig& questionNotificationConfig;
    // The working copy of the saved flags: the handlers change it first and then call Save, which
    // writes it whole.
    QuestionNotificationPersistentData questionNotificationPersistentData;
};

} // namespace Zelto
