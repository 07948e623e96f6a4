#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Value.h"

namespace Platform {

/// The social network's SDK. It answers on the main thread, and refuses every request until it is initialised.
class ISocialSdk {
public:
    struct AccessToken {
        std::string userId;
        std::string tokenString;
    };

    struct Result {
        /// Empty on success.
        std::string error;
        Engine::ValueMap dictionary;
        std::string raw;
    };
    using Callback = std::function<void(const Result&)>;

    virtual ~ISocialSdk() = default;

    /// `onDone` runs whether or not the start succeeds.
    virtual void Init(Engine::Action onDone) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum) = 0;

    virtual void LogInWithReadPermissions(const std::vector<std::string>& scopes, Callback callback) = 0;
    virtual void LogOut() = 0;
    /// Nothing while nobody is logged in.
    [[nodiscard]] virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    virtual void GraphGet(const std::string& query, Callback callback) = 0;

    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
};

} // namespace Platform
