#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/IRemoteConfigSdk.h"

namespace Engine::Http {
struct Response;
}

namespace Platform::Desktop {

/// Fetches `/remote-config.json` from the game's server, and keeps each server's last answer in the data folder.
class DesktopRemoteConfig final : public IRemoteConfigSdk, public Engine::Tracked {
public:
    /// Whether the answer that an earlier run has kept can spare this run its first request.
    enum class StoredValues { Trusted, Expired };

    DesktopRemoteConfig(std::string serverUrl, StoredValues stored);

    void Fetch(Engine::TimeSpan cacheExpiration, Engine::Action onDone) override;
    void Activate(Engine::Action onDone) override;
    [[nodiscard]] bool LastFetchSucceeded() const override { return lastFetchSucceeded; }
    [[nodiscard]] bool LastFetchWasAnswered() const override { return lastFetchWasAnswered; }

    [[nodiscard]] std::string GetValue(const std::string& key) const override;
    [[nodiscard]] std::vector<std::string> Keys() const override;

private:
    using Values = std::map<std::string, std::string>;

    [[nodiscard]] std::filesystem::path CacheFile() const;
    void Load();
    void Save() const;
    [[nodiscard]] bool IsFresh(Engine::TimeSpan cacheExpiration) const;
    void Request(const Engine::Action& onDone);
    [[nodiscard]] std::optional<Values> Read(const Engine::Http::Response& reply) const;
    void Finish(std::optional<Values> values);

    std::string serverUrl;
    Values fetched;
    Values active;
    std::optional<Engine::DateTime> fetchedAt;
    bool lastFetchSucceeded = false;
    bool lastFetchWasAnswered = false;
    int failuresInARow = 0;
};

} // namespace Platform::Desktop
