#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace Platform {

/// The start-up and the usage statistics of the Firebase SDK.
class IFirebaseSdk {
public:
    enum class DependencyStatus { Available, Unavailable };

    struct ConsentMap {
        bool operator==(const ConsentMap&) const = default;

        bool adStorage = false;
        bool analyticsStorage = false;
        bool adUserData = false;
        bool adPersonalization = false;
    };

    static constexpr const char* AdImpressionEvent = "ad_impression";

    virtual ~IFirebaseSdk() = default;

    /// Starts the SDK, and answers on a later frame.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;

    virtual void LogEvent(const std::string& name, const Engine::ValueMap& parameters) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetConsent(ConsentMap consent) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
};

/// The crash reports of the Firebase SDK.
class ICrashlyticsSdk {
public:
    virtual ~ICrashlyticsSdk() = default;

    /// Keeps a line for the next report. Unlike the rest, it may be called from any thread.
    virtual void Log(std::string_view line) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCustomKey(const std::string& name, const std::string& value) = 0;
    virtual void ReportNonFatal(const std::string& message) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// False until it has been switched on.
    [[nodiscard]] virtual bool IsCollectionEnabled() const = 0;
};

} // namespace Platform
