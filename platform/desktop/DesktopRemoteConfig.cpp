#include "platform/desktop/DesktopRemoteConfig.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/base/Digest.h"
#include "engine/base/Record.h"
#include "engine/system/net/Http.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"
#include "engine/ui/loop/FrameLoop.h"

namespace Platform::Desktop {

namespace {

constexpr int TimeoutSeconds = 8;

/// The first repeat goes out at once. The longest pause is short enough for a player who has just reconnected.
float PauseAfter(int failures) {
    return static_cast<float>(std::clamp(failures - 1, 0, 4));
}

} // namespace

DesktopRemoteConfig::DesktopRemoteConfig(std::string serverUrl, StoredValues stored) : serverUrl(std::move(serverUrl)) {
    Load();
    if (stored == StoredValues::Expired) {
        fetchedAt.reset();
    }
}

void DesktopRemoteConfig::Fetch(Engine::TimeSpan cacheExpiration, Engine::Action onDone) {
    if (IsFresh(cacheExpiration)) {
        lastFetchSucceeded = true;
        Engine::FrameLoop::Defer(std::move(onDone));
    } else {
        Engine::FrameLoop::Defer(Engine::Bind(this, [this, onDone = std::move(onDone)] { Request(onDone); }),
                                 PauseAfter(failuresInARow));
    }
}

void DesktopRemoteConfig::Activate(Engine::Action onDone) {
    active = fetched;
    Engine::FrameLoop::Defer(std::move(onDone));
}

std::string DesktopRemoteConfig::GetValue(const std::string& key) const {
    const auto found = active.find(key);
    return found == active.end() ? "" : found->second;
}

std::vector<std::string> DesktopRemoteConfig::Keys() const {
    const auto keys = std::views::keys(active);
    return {keys.begin(), keys.end()};
}

bool DesktopRemoteConfig::IsFresh(Engine::TimeSpan cacheExpiration) const {
    const auto now = Engine::DateTime::UtcNow();
    return fetchedAt && *fetchedAt <= now && now - *fetchedAt < cacheExpiration;
}

void DesktopRemoteConfig::Request(const Engine::Action& onDone) {
    Engine::Http::Request request;
    request.url = serverUrl + "/remote-config.json";
    request.timeoutSeconds = TimeoutSeconds;
    Engine::Http::Send(std::move(request), Engine::Bind(this, [this, onDone](const Engine::Http::Response& reply) {
                           Finish(Read(reply));
                           onDone();
                       }));
}

std::optional<DesktopRemoteConfig::Values> DesktopRemoteConfig::Read(const Engine::Http::Response& reply) const {
    if (reply.result != Engine::Http::Result::Success) {
        Engine::Log::Info("The remote configuration could not be fetched: {}", reply.error);
        return std::nullopt;
    }
    try {
        Values values;
        const Engine::Value document = Engine::ParseJson(reply.body);
        for (const auto& [key, value] : document.AsMap()) {
            const std::string text = value.Is<std::string>() ? value.AsString() : Engine::WriteJson(value);
            values[key] = Engine::Text::Replace(text, "$SERVER", serverUrl);
        }
        return values;
    } catch (const Engine::ValueError& error) {
        Engine::Log::Warning("The remote configuration is no JSON object: {}", error.what());
        return std::nullopt;
    }
}

void DesktopRemoteConfig::Finish(std::optional<Values> values) {
    lastFetchSucceeded = values.has_value();
    failuresInARow = values ? 0 : failuresInARow + 1;
    if (values) {
        fetched = std::move(*values);
        fetchedAt = Engine::DateTime::UtcNow();
        Engine::Log::Guard([this] { Save(); });
    }
}

std::filesystem::path DesktopRemoteConfig::CacheFile() const {
    return Engine::Folders::Data() / "remote-config" / (Engine::Digest::Hex(Engine::Digest::Md5(serverUrl)) + ".json");
}

void DesktopRemoteConfig::Load() {
    try {
        if (const auto json = Engine::Files::Read(CacheFile())) {
            const Engine::Value stored = Engine::ParseJson(*json);
            active = fetched = Engine::FromValue<Values>(stored["values"]);
            fetchedAt = stored["fetchedAt"].AsDateTime();
        }
    } catch (const std::runtime_error& error) {
        Engine::Log::Warning("The stored remote configuration cannot be read: {}", error.what());
    }
}

void DesktopRemoteConfig::Save() const {
    const Engine::ValueMap stored{{"fetchedAt", *fetchedAt}, {"values", Engine::ToValue(fetched)}};
    Engine::Files::Write(CacheFile(), Engine::WriteJson(stored), Engine::Files::Durability::Cached);
}

} // namespace Platform::Desktop
