/*
 * Declares two journal writers, one for usage statistics and one for error reports. Each has its
 * own `Journal`, so their consents are switched separately. Several setters only store a value,
 * which reaches the journal with a later call.
 */
#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "platform/analytics/IFirebaseSdk.h"
#include "platform/desktop/Journal.h"

namespace Platform::Desktop {

/// Keeps the usage statistics in the journal "firebase".
class DesktopFirebase final : public IFirebaseSdk {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void LogEvent(const std::string& name, const Engine::ValueMap& parameters) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    // Nothing is written here; `SetAnalyticsCollectionEnabled` puts the stored answers in the
    // journal.
    void SetConsent(ConsentMap value) override { consent = value; }
    void SetAnalyticsCollectionEnabled(bool enabled) override;

private:
    Journal journal{"firebase"};
    ConsentMap consent;
};

/// Keeps the error reports in the journal "crashlytics", each with the log's last lines.
class DesktopCrashlytics final : public ICrashlyticsSdk {
public:
    void Log(std::string_view line) override;
    void SetUserId(const std::string& value) override { userId = value; }
    // A name that is set again loses its former value, and the keys stay for later reports.
    void SetCustomKey(const std::string& name, const std::string& value) override { keys[name] = value; }
    void ReportNonFatal(const std::string& message) override;
    void SetCollectionEnabled(bool enabled) override { journal.SetConsent(enabled); }
    [[nodiscard]] bool IsCollectionEnabled() const override { return journal.HasConsent(); }

private:
    [[nodiscard]] Engine::ValueList RecentLines() const;

    Journal journal{"crashlytics"};
    std::string userId;
    Engine::ValueMap keys;
    // Guards `lines`, and is mutable because `RecentLines` is const and still has to lock.
    mutable std::mutex linesMutex;
    std::deque<std::string> lines;
};

} // namespace Platform::Desktop
