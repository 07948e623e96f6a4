/*
 * Passes analytics calls on to the added back-ends, but not at once. A tracking method filters its
 * input, and `Call` wraps the log line, the back-ends and their consent terms in an action that
 * `Saves::AfterWrite` receives. Most methods get there through `FanOut`; events build their action
 * in `EventCall`, so that `TrackEventOnce` can hand the same action to `SendOnce`. Timers and the
 * last user properties are kept in memory here, while the marks of one-time events go to the
 * persistence manager.
 */
#include "framework/core/analytics/TrackerManager.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/system/storage/Saves.h"
#include "framework/core/analytics/OnceOnly.h"
#include "framework/core/extensions/ObjectExtension.h"

namespace Talvek::Tracker {
namespace {

using Utilities::Misc::ClassExtention::ObjectExtension::ToJSON;

/// FNV-1a, which is the same in every run and on every device.
std::int32_t StableHash(std::string_view text) {
    std::uint32_t hash = 2166136261U;
    // Read as unsigned, so that bytes above 127 hash alike whether or not `char` is signed. The
    // multiplication wraps modulo 2^32, as the hash requires.
    for (const unsigned char byte : text) {
        hash = (hash ^ byte) * 16777619U;
    }
    return static_cast<std::int32_t>(hash);
}

} // namespace

// Neither pointer may be null: timers read the clock and one-time events the persistence manager
// without a check.
TrackerManager::TrackerManager(std::shared_ptr<Persistence::IPersistenceManager> persistenceManager,
                               std::shared_ptr<const Utilities::ITimeProvider> timeProvider, bool isLogEnabled)
    : persistenceManager(std::move(persistenceManager)), timeProvider(std::move(timeProvider)) {
    SetIsLogEnabled(isLogEnabled);
}

std::string TrackerManager::TrackerId() const {
    throw std::logic_error("TrackerManager - TrackerId is not implemented.");
}

void TrackerManager::TrackUserId(const std::string& userId) {
    if (!userId.empty()) {
        FanOut("TrackerManager - TrackUserId() " + userId,
               [userId](ITracker& tracker) { tracker.TrackUserId(userId); });
    }
}

void TrackerManager::TrackUserProperty(const std::string& name, const Engine::Value& value) {
    const std::string text = value.ToString();
    const auto last = userProperties.find(name);
    // Values are compared as text. Setting A, A, B, A sends three calls, as just the latest value
    // of a name is remembered.
    if (name.empty() || (last != userProperties.end() && last->second == text)) {
        return;
    }
    userProperties[name] = text;
    FanOut(fmt::format("TrackerManager - TrackUserProperty() {0}={1}", name, text),
           [name, value](ITracker& tracker) { tracker.TrackUserProperty(name, value); });
}

void TrackerManager::TrackAdRevenue(double revenue, const std::string& adPlacement, const std::string& adFormat,
                                    const std::string& currency, const Engine::ValueMap& payload) {
    // The copying capture matters: the action may run after the caller's strings and map are gone.
    FanOut(Engine::Format("TrackerManager - TrackAdRevenue() +{0:0.#####} {1} ({2}/{3})",
                          {revenue, currency, adPlacement, adFormat}),
           [=](ITracker& tracker) { tracker.TrackAdRevenue(revenue, adPlacement, adFormat, currency, payload); });
}

void TrackerManager::TrackEvent(const std::string& name, const Engine::ValueMap& parameters) {
    if (!name.empty()) {
        Engine::Saves::AfterWrite(EventCall(name, parameters));
    }
}

// Builds the action without scheduling it, since `SendOnce` does its own waiting for the write.
Engine::Action TrackerManager::EventCall(const std::string& name, const Engine::ValueMap& parameters) {
    return Call(fmt::format("TrackerManager - TrackEvent() {} parameters={}", name, ToJSON(parameters)),
                [name, parameters](ITracker& tracker) { tracker.TrackEvent(name, parameters); });
}

float TrackerManager::TrackTimer(const std::string& name, float time) {
    if (name.empty()) {
        return 0;
    }
    // Taking the timer out ends it. Started at 10 s and tracked at 12.5 s, it gives 2.5 whatever
    // `time` was passed; a second call without a new start falls back to its argument.
    if (const auto timer = timers.extract(name)) {
        time = static_cast<float>(Engine::TotalSeconds(timeProvider->Now() - timer.mapped()));
    }
    FanOut(fmt::format("TrackerManager - TrackTimer() {} {:.2f}s", name, time),
           [name, time](ITracker& tracker) { tracker.TrackTimer(name, time); });
    return time;
}

void TrackerManager::TrackPageview(const std::string& name, const Engine::ValueMap& parameters) {
    if (!name.empty()) {
        FanOut(fmt::format("TrackerManager - TrackPageview() {} parameters={}", name, ToJSON(parameters)),
               [name, parameters](ITracker& tracker) { tracker.TrackPageview(name, parameters); });
    }
}

void TrackerManager::TrackError(const std::string& error) {
    if (!error.empty()) {
        FanOut(fmt::format("TrackerManager - TrackError() {} ({})", error, GetErrorCode(error)),
               [error](ITracker& tracker) { tracker.TrackError(error); });
    }
}

void TrackerManager::AddTracker(std::shared_ptr<ITracker> tracker) {
    // Compares pointers, so the same object is not called twice, while two objects of one class
    // both stay. The pointer must not be null, as `Call` dereferences it.
    if (std::ranges::find(trackers, tracker) == trackers.end()) {
        trackers.push_back(std::move(tracker));
    }
}

void TrackerManager::StartTimer(const std::string& name) {
    if (!name.empty()) {
        // Starting a running timer again restarts it from now.
        timers[name] = timeProvider->Now();
    }
}

void TrackerManager::CancelTimer(const std::string& name) {
    timers.erase(name);
}

void TrackerManager::TrackEventOnce(const std::string& name, const Engine::ValueMap& parameters) {
    // The name "win" is stored under "__track_win_once__". Changing this pattern would make events
    // that were already sent go out again.
    const std::string key = fmt::format("__track_{0}_once__", name);
    SendOnce(
        persistenceManager->GetData<std::string>(key, "0") == "1", [&] { persistenceManager->Set(key, "1"); },
        name.empty() ? Engine::Action([] {}) : EventCall(name, parameters));
}

std::string TrackerManager::GetErrorCode(const std::string& errorLabel) const {
    if (errorLabel.empty()) {
        return {};
    }
    // Widened to 64 bits first, as the lowest 32-bit value has no positive counterpart. A
    // magnitude of 0x1A gives "001A" and one of 0x12345678 gives "12345", so different labels can
    // share a code.
    return fmt::format("{:04X}", std::abs(std::int64_t{StableHash(errorLabel)})).substr(0, 5);
}

void TrackerManager::FanOut(std::string logLine, std::function<void(ITracker&)> send) {
    // A call tells of a change, so it waits for the change to be written: a kill can then lose an event, but never
    // report one that the next start does not find.
    Engine::Saves::AfterWrite(Call(std::move(logLine), std::move(send)));
}

Engine::Action TrackerManager::Call(std::string logLine, std::function<void(ITracker&)> send) {
    // It goes to the back-ends of this moment, and only while they hold the consent of this moment: a call made while
    // the player refused is not sent once the player accepts, and a refusal drops what was made before it. The copy
    // also lets a back-end add another while it is called.
    std::vector<std::pair<std::shared_ptr<ITracker>, std::uint64_t>> receivers;
    // A back-end added later does not get this call, and one that is in the list is kept alive by
    // the copied pointer until the action is gone.
    for (const auto& tracker : trackers) {
        receivers.emplace_back(tracker, tracker->ConsentTerm());
    }
    return Engine::Bind(this, [this, logLine = std::move(logLine), send = std::move(send), receivers] {
        // Read when the action runs, not when the call is made. The line is logged once, even if
        // no back-end takes the call.
        if (IsLogEnabled()) {
            Engine::Log::Write(Engine::Log::Level::Info, logLine);
        }
        for (const auto& [tracker, term] : receivers) {
            // Checked for each back-end by itself: one that was at term 1 and is now at 2 is
            // passed over, while another whose term has not moved still gets the call.
            if (tracker->ConsentTerm() == term) {
                send(*tracker);
            }
        }
    });
}

} // namespace Talvek::Tracker
