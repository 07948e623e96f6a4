/*
 * Declares a stand-alone social SDK whose state is a journal, an initialised flag and an optional
 * access token. Init raises the flag later, from the frame loop; a login then sets the token, and
 * LogOut clears it.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ISocialSdk.h"
#include "platform/desktop/Journal.h"

namespace Platform::Desktop {

/// Writes to the journal "social" while app events are allowed, and logs a guest in without asking anyone.
class DesktopSocialSdk : public ISocialSdk, public Engine::Tracked {
public:
    void Init(Engine::Action onDone) override;
    [[nodiscard]] bool IsInitialized() const override { return isInitialized; }
    void ActivateApp() override { journal.Write("activateApp"); }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum) override;

    void LogInWithReadPermissions(const std::vector<std::string>& scopes, Callback callback) override;
    void LogOut() override;
    [[nodiscard]] std::optional<AccessToken> CurrentAccessToken() const override { return token; }
    void GraphGet(const std::string& query, Callback callback) override;

    void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override;
    void SetAutoLogAppEventsEnabled(bool enabled) override;
    void SetAdvertiserIdCollectionEnabled(bool enabled) override;

private:
    Journal journal{"social"};
    // Once true it stays true; logging out does not reset it.
    bool isInitialized = false;
    // Empty while nobody is logged in. It is held in memory only, so a new instance starts logged
    // out.
    std::optional<AccessToken> token;
};

} // namespace Platform::Desktop
