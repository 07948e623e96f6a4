/*
 * Fetches a JSON document of settings from the server and keeps it in two stages: `fetched` holds
 * the latest good answer, `active` what callers can read. A fetch goes from `Fetch` through
 * `Request`, `Read` and `Finish`, and `Activate` then copies the first stage to the second. Each
 * good answer is also written to disk, from where the constructor fills both stages at the next
 * start.
 */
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
#include "platform/desktop/RemoteConfigDocument.h"

namespace Platform::Desktop {

namespace {

constexpr int TimeoutSeconds = 8;

/// The first repeat goes out at once. The longest pause is short enough for a player who has just reconnected.
float PauseAfter(int failures) {
    // 0 or 1 failures give 0, 2 give 1, 3 give 2, and 5 or more stay at 4.
    return static_cast<float>(std::clamp(failures - 1, 0, 4));
}

} // namespace

DesktopRemoteConfig::DesktopRemoteConfig(std::string serverUrl, StoredValues stored) : serverUrl(std::move(serverUrl)) {
    Load();
    if (stored == StoredValues::Expired) {
        // Only the time is forgotten. The stored values stay active, so there is something to read
        // even if the server cannot be reached.
        fetchedAt.reset();
    }
}

void DesktopRemoteConfig::Fetch(Engine::TimeSpan cacheExpiration, Engine::Action onDone) {
    if (IsFresh(cacheExpiration)) {
        // Counts as a success although nothing was sent; the count of failures stays as it was.
        lastFetchSucceeded = true;
        Engine::FrameLoop::Defer(std::move(onDone));
    } else {
        Engine::FrameLoop::Defer(Engine::Bind(this, [this, onDone = std::move(onDone)] { Request(onDone); }),
                                 PauseAfter(failuresInARow));
    }
}

void DesktopRemoteConfig::Activate(Engine::Action onDone) {
    // A copy, since `fetched` must remain for a later activation. After a failed fetch this
    // activates the last good values again.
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
    // A time in the future, as after the clock was set back, counts as stale. An expiration of
    // zero is never fresh, because an age of 0 is not below 0.
    return fetchedAt && *fetchedAt <= now && now - *fetchedAt < cacheExpiration;
}

void DesktopRemoteConfig::Request(const Engine::Action& onDone) {
    Engine::Http::Request request;
    request.url = serverUrl + "/remote-config.json";
    request.timeoutSeconds = TimeoutSeconds;
    Engine::Http::Send(std::move(request), Engine::Bind(this, [this, onDone](const Engine::Http::Response& reply) {
                           // A status, even one of an error, comes from a server that could be reached.
                           lastFetchWasAnswered = reply.result != Engine::Http::Result::ConnectionError;
                           // The outcome is recorded before the callback runs, so that the caller
                           // can ask there whether the fetch succeeded and was answered.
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
        Values values = RemoteConfigDocument::Read(reply.body);
        for (std::string& text : std::views::values(values)) {
            if (text.find("$SERVER") != std::string::npos) {
                // With the placeholder, "$SERVER/a.png" becomes the server's address followed by
                // "/a.png". The cache therefore holds finished addresses, which fit only this
                // server.
                text = Engine::Text::Replace(text, "$SERVER", serverUrl);
            }
        }
        return values;
    } catch (const Engine::ValueError& error) {
        // A document that cannot be used ends as a failed fetch, though one that was answered.
        Engine::Log::Warning("The remote configuration {}", error.what());
        return std::nullopt;
    }
}

// A failure changes only the flag and the count, and leaves the earlier values and their time in
// place.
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
    // One file for each server address, so values from one server are not read back for another.
    return Engine::Folders::Data() / "remote-config" / (Engine::Digest::Hex(Engine::Digest::Md5(serverUrl)) + ".json");
}

void DesktopRemoteConfig::Load() {
    try {
        if (const auto json = Engine::Files::Read(CacheFile())) {
            const Engine::Value stored = Engine::ParseJson(*json);
            // Stored values count as activated at once. The time is read after them: if that
            // throws, the values stay and the next fetch makes a request.
            active = fetched = Engine::FromValue<Values>(stored["values"]);
            fetchedAt = stored["fetchedAt"].AsDateTime();
        }
    } catch (const std::runtime_error& error) {
        Engine::Log::Warning("The stored remote configuration cannot be read: {}", error.what());
    }
}

// `fetchedAt` must be set, as it is dereferenced here; `Finish` sets it just before.
void DesktopRemoteConfig::Save() const {
    // Written without a tree in between, since the values may hold the content of the game.
    Engine::JsonWriter stored;
    stored.BeginMap();
    stored.Name("fetchedAt");
    stored.String(fetchedAt->ToIsoString());
    stored.Name("values");
    Engine::WriteTo(stored, fetched);
    stored.EndMap();
    Engine::Files::Write(CacheFile(), std::move(stored).Take(), Engine::Files::Durability::Cached);
}

} // namespace Platform::Desktop
