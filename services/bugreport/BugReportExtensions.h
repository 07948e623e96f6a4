#pragma once

/// Ties the report to the rest of the game. Running either again replaces its earlier subscription.
namespace Talvek::BugReport::BugReportExtensions {

/// Makes the report's texts follow the game's language.
void FollowLanguage();
/// Makes the back key close each form that has no handler of its own.
void FollowBackKey();

} // namespace Talvek::BugReport::BugReportExtensions
