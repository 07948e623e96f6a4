/*
 * Imitates a social SDK on the desktop: calls are written to a journal, and login and profile
 * requests are answered with a fixed guest. Results are handed to the frame loop, so a callback
 * does not run inside the call that asked for it. Init must have completed before a login
 * succeeds, and GraphGet needs the token that the login leaves behind.
 */
#include "platform/desktop/social/DesktopSocialSdk.h"

#include "engine/base/Digest.h"
#include "engine/base/Json.h"
#include "engine/ui/loop/FrameLoop.h"

namespace Platform::Desktop {

using Engine::FrameLoop::Defer;

namespace {

void AnswerLater(ISocialSdk::Callback callback, ISocialSdk::Result result) {
    // Callback and result are moved into the closure, which therefore does not depend on the SDK
    // object.
    Defer([callback = std::move(callback), result = std::move(result)] { callback(result); });
}

} // namespace

void DesktopSocialSdk::Init(Engine::Action onDone) {
    Defer(Engine::Bind(this, [this, onDone = std::move(onDone)] {
        // Set before `onDone` runs, so that it can log in straight away.
        isInitialized = true;
        onDone();
    }));
}

void DesktopSocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum) {
    // A missing value is written as null, which keeps it distinct from 0.
    journal.Write("logAppEvent", {{"name", name}, {"valueToSum", valueToSum ? Engine::Value(*valueToSum) : nullptr}});
}

void DesktopSocialSdk::LogInWithReadPermissions(const std::vector<std::string>& scopes, Callback callback) {
    if (!isInitialized) {
        AnswerLater(std::move(callback), {.error = "The SDK is not initialised."});
        return;
    }
    journal.Write("logIn", {{"scopes", Engine::ValueList(scopes.begin(), scopes.end())}});
    // Set before the answer is queued, so the callback already finds the token. Logging in again
    // replaces it with a new token string for the same user.
    token = AccessToken{.userId = "guest", .tokenString = Engine::Digest::NewGuid()};
    AnswerLater(std::move(callback), {});
}

void DesktopSocialSdk::LogOut() {
    token.reset();
    journal.Write("logOut");
}

void DesktopSocialSdk::GraphGet(const std::string& query, Callback callback) {
    if (!token) {
        AnswerLater(std::move(callback), {.error = "Nobody is logged in."});
        return;
    }
    journal.Write("graphGet", {{"query", query}});
    // The query is recorded but does not shape the answer: the profile is the same for each one,
    // as a map and as JSON text.
    const Engine::ValueMap profile{{"id", token->userId}, {"first_name", "Guest"}};
    AnswerLater(std::move(callback), {.dictionary = profile, .raw = Engine::WriteJson(profile)});
}

void DesktopSocialSdk::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
    journal.Write(
        "setDataProcessingOptions",
        {{"options", Engine::ValueList(options.begin(), options.end())}, {"country", country}, {"state", state}});
}

void DesktopSocialSdk::SetAutoLogAppEventsEnabled(bool enabled) {
    // Consent is set on the one journal that the other methods write to as well, not on app events
    // alone.
    journal.SetConsent(enabled);
}

void DesktopSocialSdk::SetAdvertiserIdCollectionEnabled(bool enabled) {
    journal.Write("setAdvertiserIdCollection", {{"enabled", enabled}});
}

} // namespace Platform::Desktop
