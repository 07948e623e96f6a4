#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/Record.h"
#include "framework/online/config/IRemoteConfigSource.h"

namespace Talvek::Utilities {
class ITickProvider;
class ITimeProvider;
} // namespace Talvek::Utilities

namespace Talvek::RemoteConfig {

/// Reads remotely served settings from an ordered list of sources, and keeps those sources fetched.
class RemoteConfigManager : public Engine::Tracked {
public:
    using OnInitializedDelegate = std::function<void(bool success)>;

    static RemoteConfigManager& Instance();
    /// Null brings back the one that is made on first use.
    static void SetInstance(std::shared_ptr<RemoteConfigManager> manager);
    static inline bool DebugLogsEnabled = true;
    static inline const Engine::Lifetime::Enrolment freshTraces{[] { DebugLogsEnabled = true; }};

    /// The clock is shared with the caller. Without a tick provider, or once it has gone, nothing times out or is
    /// fetched again.
    RemoteConfigManager(std::shared_ptr<Utilities::ITimeProvider> timeProvider,
                        Engine::Ref<Utilities::ITickProvider> tickProvider);
    RemoteConfigManager(const RemoteConfigManager&) = delete;
    RemoteConfigManager& operator=(const RemoteConfigManager&) = delete;

    [[nodiscard]] Utilities::ITimeProvider& TimeProvider() const { return *timeProvider; }
    void SetTimeProvider(std::shared_ptr<Utilities::ITimeProvider> value) { timeProvider = std::move(value); }
    [[nodiscard]] const Engine::Ref<Utilities::ITickProvider>& TickProvider() const { return tickProvider; }
    void SetTickProvider(Engine::Ref<Utilities::ITickProvider> value);

    /// A source of high priority is asked before all that are there already.
    void AddSource(std::shared_ptr<IRemoteConfigSource> source, bool isPriorityHigh = false);
    [[nodiscard]] const std::vector<std::shared_ptr<IRemoteConfigSource>>& GetSources() const { return sources; }

    /// Calls back once: true when every mandatory source has been fetched, false after `timeout` seconds. Fetching goes
    /// on after a time-out, and another call waits for it again.
    void Initialize(OnInitializedDelegate callback, float timeout);
    [[nodiscard]] bool IsInitialized() const { return isInitialized; }
    void SetFetchInterval(IFetchableRemoteConfigSource& source, float fetchInterval);

    /// The text as it was served.
    [[nodiscard]] std::string GetValue(const std::string& key, std::string_view defaultValue = {}) const;

    /// The text read as JSON, as any text from outside is. One that does not fit a `T`, or whose values would take far
    /// more memory than its text, is reported and gives the default.
    template <class T>
    [[nodiscard]] T GetValue(const std::string& key, T defaultValue = {}) const
        requires(!std::convertible_to<T, std::string_view>) {
        const std::string json = GetValue(key);
        try {
            return json.empty() ? defaultValue : Engine::FromOutsideJson<T>(json);
        } catch (const Engine::ValueError& error) {
            ReportUnreadable(error, typeid(T));
            return defaultValue;
        }
    }

    /// The text converted as a plain value, so "True" is a flag. Throws `Engine::ValueError` when it is no `T`.
    template <class T>
    [[nodiscard]] T GetConvertedValue(const std::string& key, T defaultValue) const {
        const std::string text = GetValue(key);
        return text.empty() ? defaultValue : Engine::FromValue<T>(text);
    }

    /// The values of the first source of that type.
    template <std::derived_from<IRemoteConfigSource> T>
    [[nodiscard]] std::optional<ConfigValues> GetValues() const {
        for (const auto& source : sources) {
            if (dynamic_cast<const T*>(source.get())) {
                return source->GetValues();
            }
        }
        return std::nullopt;
    }

    [[nodiscard]] ConfigValues GetAllValues(std::string_view prefix = {}) const;
    [[nodiscard]] std::string GetAllValuesJson() const;

    Engine::Event<> OnInit;
    Engine::Event<IRemoteConfigSource&> OnSourceAdded;
    Engine::Event<IFetchableRemoteConfigSource&, bool> OnSourceFetched;
    Engine::Event<const std::exception&, const std::type_info&> OnRemoteConfigDeserializationFailed;

private:
    struct Fetchable {
        std::shared_ptr<IFetchableRemoteConfigSource> source;
        std::optional<Engine::DateTime> nextFetch;
        bool isReady = false;
        bool isInsideFetch = false;
    };

    [[nodiscard]] std::shared_ptr<Fetchable> Find(const IFetchableRemoteConfigSource& source) const;
    [[nodiscard]] Engine::DateTime FromNow(float seconds) const;
    void ScheduleAndFetch(Fetchable& fetchable);
    void Fetch(Fetchable& fetchable);
    void HandleFetched(IFetchableRemoteConfigSource& source, bool success);
    void HandleTick();
    void CheckInitialized();
    void DispatchInitCallback(bool success);
    void ReportUnreadable(const std::exception& error, const std::type_info& type) const;

    std::shared_ptr<Utilities::ITimeProvider> timeProvider;
    Engine::Ref<Utilities::ITickProvider> tickProvider;
    Engine::Subscription tick;
    std::vector<std::shared_ptr<IRemoteConfigSource>> sources;
    std::vector<std::shared_ptr<Fetchable>> fetchableSources;
    std::vector<OnInitializedDelegate> initCallbacks;
    std::optional<Engine::DateTime> initTimeoutDt;
    bool isInitializing = false;
    bool isInitialized = false;
};

} // namespace Talvek::RemoteConfig
