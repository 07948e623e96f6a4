#pragma once

/// Announces the coming daily questions each time the player leaves the game.
namespace Zelto::DailyQuestionNotificationScheduler {

/// A load hook.
void Init();
/// Does nothing until there is a game manager.
void ScheduleNotifications();
void CancelNotifs();

} // namespace Zelto::DailyQuestionNotificationScheduler
