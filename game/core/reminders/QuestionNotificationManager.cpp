/*
 * Schedules at most one reminder about the last viewed question when the scheduler is about to
 * send off its pending ones, and handles the two commands that such reminders carry. The
 * question's place travels inside the action text: BuildAction writes it, and
 * ResumeAndGotoQuestion reads it back and shows the game screen. The handlers mark their kind of
 * reminder as consumed in the saved data, and that steers the next choice: coins while they are
 * enabled and unclaimed, otherwise possibly a letter.
 */
#include "game/core/reminders/QuestionNotificationManager.h"

#include "engine/base/Text.h"
#include "engine/system/storage/Saves.h"
#include "framework/online/localization/LocalizationExtension.h"
#include "framework/ui/navigation/NavigationManager.h"

namespace Zelto {
namespace {

using Talvek::Localization::Localize;

constexpr const char* PersistenceKey = "question_notification_manager";
/// With fewer letters missing, a free one would give the answer away.
constexpr int MinMissingLetters = 2;

bool IsWorthAReminder(const QuestionWithData& question) {
    if (question.IsDaily || question.IsQuestionCompleted()) {
        return false;
    }
    const auto record = question.QuestionPersistentData();
    // The record may be null for a question not yet shown, so it is tested first. Exactly two
    // missing letters still pass.
    return record && record->LifeCount > 0 && record->GetMissingLetterCount() >= MinMissingLetters;
}

} // namespace

QuestionNotificationManager::QuestionNotificationManager(
    Talvek::Persistence::IPersistenceManager& persistenceManager, IActionManager& actionManager,
    ICountableResourcesManager& countableResourcesManager, IGameMotor& gameMotor,
    Talvek::Utilities::IRandomProvider& randomProvider,
    Engine::Ref<Talvek::Notifs::ILocalNotifScheduler> localNotifScheduler,
    const ILastViewedQuestionManager& lastViewedQuestionManager,
    Engine::Ref<Talvek::Navigation::INavigationManager> navigationManager,
    const QuestionNotificationConfig& questionNotificationConfig)
    : persistenceManager(persistenceManager),
      countableResourcesManager(countableResourcesManager),
      gameMotor(gameMotor),
      randomProvider(randomProvider),
      localNotifScheduler(std::move(localNotifScheduler)),
      lastViewedQuestionManager(lastViewedQuestionManager),
      navigationManager(std::move(navigationManager)),
      questionNotificationConfig(questionNotificationConfig),
      questionNotificationPersistentData(
          persistenceManager.GetData<QuestionNotificationPersistentData>(PersistenceKey)) {
    // The parameter of the same name hides the member and has been moved from by now, so the
    // member must be reached through `this`.
    if (this->localNotifScheduler) {
        this->localNotifScheduler->OnBeforeSchedulePendingNotifications.Connect(
            *this, &QuestionNotificationManager::HandleBeforeSchedulePendingNotifications);
        // A reminder still pending from before is withdrawn as soon as the manager exists, without
        // waiting for the next scheduling.
        CancelNotifs();
    }
    const auto takeOver = [&](const char* command, auto handler) {
        // The old handler is removed before the new one is registered, so that the command is left
        // with this manager's handler.
        actionManager.UnregisterActionHandler(command);
        actionManager.RegisterActionHandler(command, Engine::Bind(this, handler));
    };
    takeOver(DisplayQuestionWithHintCommand, &QuestionNotificationManager::HandleDisplayQuestionWithHint);
    takeOver(DisplayQuestionWithMoreCoinsCommand, &QuestionNotificationManager::HandleDisplayQuestionWithMoreCoins);
}

std::string QuestionNotificationManager::BuildAction(std::string_view command,
                                                     const QuestionNotificationActionData& data) {
    // The separator is argument 0 and is repeated between the parts. If it were a comma, world w,
    // quiz 2 and question 5 would give the command followed by ,w,2,5.
    return fmt::format("{1}{0}{2}{0}{3}{0}{4}", IActionManager::ActionSeparator, command, data.WorldId, data.QuizIndex,
                       data.QuestionIndex);
}

std::optional<QuestionNotificationManager::QuestionNotificationActionData>
QuestionNotificationManager::GetQuestionNotifActionDataFromAction(std::string_view action) {
    const auto parts = Engine::Text::Split(action, IActionManager::ActionSeparator);
    // The first part is the command, which is not compared here; the place needs the next three,
    // and any further parts are ignored.
    if (parts.size() < 4) {
        return std::nullopt;
    }
    const auto quizIndex = Engine::Text::ParseInt(parts[2]);
    const auto questionIndex = Engine::Text::ParseInt(parts[3]);
    // This rejects text that is not a number but does not check ranges; whether the place exists
    // is for ResumeToQuestion to say.
    if (!quizIndex || !questionIndex) {
        return std::nullopt;
    }
    return QuestionNotificationActionData{parts[1], *quizIndex, *questionIndex};
}

void QuestionNotificationManager::CancelNotifs() {
    localNotifScheduler->CancelPendingNotification(QuestionNotificationConfig::DisplayQuestionWithMoreCoinsNotifId);
    localNotifScheduler->CancelPendingNotification(QuestionNotificationConfig::DisplayQuestionWithHintNotifId);
}

void QuestionNotificationManager::Save() {
    persistenceManager.Set(PersistenceKey, questionNotificationPersistentData);
}

void QuestionNotificationManager::HandleBeforeSchedulePendingNotifications() {
    // Cancelling comes before the checks, so an outdated reminder goes even when no new one takes
    // its place.
    CancelNotifs();
    const QuestionWithDataPtr question = lastViewedQuestionManager.LastViewedQuestionData().LastViewedQuestion;
    if (!question || !IsWorthAReminder(*question) || !IsShortOfCoins()) {
        return;
    }
    const std::string& label = question->Question.Label;
    // The flag is set when the player follows the reminder, not when it is scheduled, so one that
    // was ignored can be offered again.
    if (questionNotificationConfig.IsMoreCoinsNotifEnabled &&
        !questionNotificationPersistentData.HasConsumedMoreCoinsNotif) {
        AddReminder(QuestionNotificationConfig::DisplayQuestionWithMoreCoinsNotifId,
                    DisplayQuestionWithMoreCoinsCommand, *question, Localize("notification.goQuestion.moreCoins.title"),
                    Localize("notification.goQuestion.moreCoins.desc", label,
                             questionNotificationConfig.MoreCoinsNotifReward.Amount));
    } else if (ShouldOfferHint()) {
        AddReminder(QuestionNotificationConfig::DisplayQuestionWithHintNotifId, DisplayQuestionWithHintCommand,
                    *question, Localize("notification.goQuestion.hint.title"),
                    Localize("notification.goQuestion.hint.desc", label));
    }
}

bool QuestionNotificationManager::IsShortOfCoins() const {
    // Without a resource in the config the player never counts as short, which turns off both
    // reminders. The limit itself is included: with a limit of 50, an amount of 50 is short and 51
    // is not.
    const auto& [resource, most] = questionNotificationConfig.MaximumCountableResourceCountThatCanTriggerNotif;
    return resource && countableResourcesManager.GetCountableAmount(*resource) <= most;
}

bool QuestionNotificationManager::ShouldOfferHint() {
    // Until a hint reminder has been followed, it is offered whenever enabled; after that a random
    // draw decides. With a probability of 0.3, a draw of 0.25 offers it and one of 0.35 does not.
    return questionNotificationConfig.IsHintNotifEnabled &&
           (!questionNotificationPersistentData.HasConsumedHintNotif ||
            randomProvider.GetRandomValue() <=
                static_cast<double>(questionNotificationConfig.HintNotifTriggerProbability));
}

void QuestionNotificationManager::AddReminder(int id, std::string_view command, const QuestionWithData& question,
                                              const std::string& title, const std::string& body) {
    // The place is packed into the action, so following the reminder does not depend on which
    // question was viewed last by then.
    const std::string action = BuildAction(command, {question.WorldId, question.QuizIndex, question.QuestionIndex});
    localNotifScheduler->AddNotification(title, body, questionNotificationConfig.NotifDelaySecondes, id,
                                         {{"action", action}}, {});
}

bool QuestionNotificationManager::ResumeAndGotoQuestion(const IActionManager::ActionData& data) {
    const auto place = GetQuestionNotifActionDataFromAction(data.Action);
    // The motor is asked only when the text could be read, and its refusal is treated the same way
    // as unreadable text.
    if (!place || !gameMotor.ResumeToQuestion(place->WorldId, place->QuizIndex, place->QuestionIndex)) {
        Engine::Log::Warning("QuestionNotificationManager - ResumeAndGotoQuestion() No question for '{}'", data.Action);
        return false;
    }
    // The screen comes after the motor has resumed, so it is not shown for a question that could
    // not be taken up.
    navigationManager->ShowScreen(questionNotificationConfig.GameScreenData);
    return true;
}

void QuestionNotificationManager::HandleDisplayQuestionWithMoreCoins(const IActionManager::ActionData& data,
                                                                     const Engine::Action& callback) {
    Engine::Log::Info("QuestionNotificationManager - HandleDisplayQuestionWithMoreCoins");
    {
        // The reminder is spent and its coins are paid in one change, which a kill leaves whole or absent, and which
        // nothing that the way to the question does can cut short.
        const Engine::Saves::Batch batch;
        questionNotificationPersistentData.HasConsumedMoreCoinsNotif = true;
        Save();
        // The amount is read from the config now, so it can differ from the one in the reminder's
        // text if the config has changed since.
        countableResourcesManager.Add(questionNotificationConfig.MoreCoinsNotifReward);
    }
    // The coins were promised, so they are paid even when the question has gone.
    ResumeAndGotoQuestion(data);
    // The result of the way to the question is ignored, so the caller is told of the end in either
    // case.
    callback();
}

void QuestionNotificationManager::HandleDisplayQuestionWithHint(const IActionManager::ActionData& data,
                                                                const Engine::Action& callback) {
    Engine::Log::Info("QuestionNotificationManager - HandleDisplayQuestionWithHint");
    // Consumed before the question is looked up, so a reminder whose question has gone still
    // counts, and later hint reminders are left to chance.
    questionNotificationPersistentData.HasConsumedHintNotif = true;
    Save();
    if (!ResumeAndGotoQuestion(data)) {
        // No popup will open to report the end later, so the callback runs at once.
        callback();
        return;
    }
    const auto popup = navigationManager->CreatePopup(questionNotificationConfig.GetHintPopupData);
    // The letter waits until the popup closes. The callback is captured by copy, because this
    // method has returned by then and its reference parameter may be gone.
    popup->OnClosed.Connect(*this, [this, callback] {
        // The letter and what the completion records of it are one change.
        const Engine::Saves::Batch batch;
        gameMotor.GiveHint(Hint::OneLetter, {.isTakenByUser = false, .sendEvent = false, .isFree = true});
        callback();
    });
    // Shown after the handler is connected, so that a closing cannot be missed.
    popup->Show();
}

} // namespace Zelto
