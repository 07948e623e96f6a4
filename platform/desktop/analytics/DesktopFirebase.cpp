/*
 * Writes usage statistics and error reports to two separate journals. Log lines are not written as
 * they come: they wait in a short queue in memory, and a report takes a copy of that queue along.
 */
#include "platform/desktop/analytics/DesktopFirebase.h"

#include <cstddef>
#include <utility>

#include "engine/base/Text.h"
#include "engine/ui/loop/FrameLoop.h"

namespace Platform::Desktop {

namespace {

// The 51st line pushes out the first.
constexpr std::size_t KeptLines = 50;
/// Leaves room for the longest comment of a bug report.
constexpr std::size_t MaxLineLength = 1000;

} // namespace

void DesktopFirebase::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    Engine::FrameLoop::Defer([onChecked = std::move(onChecked)] { onChecked(DependencyStatus::Available); });
}

void DesktopFirebase::LogEvent(const std::string& name, const Engine::ValueMap& parameters) {
    journal.Write("event", {{"name", name}, {"parameters", parameters}});
}

void DesktopFirebase::SetUserId(const std::string& userId) {
    journal.Write("userId", {{"value", userId}});
}

void DesktopFirebase::SetUserProperty(const std::string& name, const std::string& value) {
    journal.Write("userProperty", {{"name", name}, {"value", value}});
}

void DesktopFirebase::SetAnalyticsCollectionEnabled(bool enabled) {
    // The consent changes before the write, so that the entry below already falls under the new
    // setting. The four answers in it are those of the last `SetConsent`, which therefore has to
    // come first.
    journal.SetConsent(enabled);
    journal.Write("consent", {{"adStorage", consent.adStorage},
                              {"analyticsStorage", consent.analyticsStorage},
                              {"adUserData", consent.adUserData},
                              {"adPersonalization", consent.adPersonalization}});
}

void DesktopCrashlytics::Log(std::string_view line) {
    // Cutting and copying happen before the lock is taken, so that other threads wait only for the
    // push.
    std::string kept = Engine::Text::Left(line, MaxLineLength);
    const std::scoped_lock lock(linesMutex);
    lines.push_back(std::move(kept));
    if (lines.size() > KeptLines) {
        lines.pop_front();
    }
}

void DesktopCrashlytics::ReportNonFatal(const std::string& message) {
    journal.Write("nonFatal", {{"message", message}, {"userId", userId}, {"keys", keys}, {"log", RecentLines()}});
}

Engine::ValueList DesktopCrashlytics::RecentLines() const {
    // The list is copied while the lock is held, so lines logged later do not alter a report.
    const std::scoped_lock lock(linesMutex);
    return {lines.begin(), lines.end()};
}

} // namespace Platform::Desktop
