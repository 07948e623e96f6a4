#pragma once

#include <optional>
#include <string>

#include "engine/base/Record.h"
#include "engine/system/net/Http.h"
#include "services/drive/client/DriveSettings.h"
#include "services/drive/client/RedirectListener.h"

namespace Talvek::Builder::Cloud::Drive {

/// The user's leave to use their Drive: asked for once in the browser, then kept on disk and refreshed.
class Authorization {
public:
    /// Takes the stored tokens, or else opens the sign-in page and returns without waiting.
    Authorization(std::string clientId, std::string clientSecret, DriveSettings settings);

    /// Whether leave has been given, waiting up to `limit` for a sign-in under way. A failed one is logged.
    [[nodiscard]] bool WaitUntilGranted(std::chrono::milliseconds limit);

    /// A token that has not expired, as far as the clock can tell.
    [[nodiscard]] const std::string& AccessToken();
    /// Throws a `DriveError` on failure. Tokens that the server has revoked are dropped, so the next run signs in.
    void Refresh();

private:
    struct Tokens {
        std::string access;
        std::string refresh;
        Engine::DateTime expiry;

        static constexpr auto Fields() {
            using Engine::Field;
            return std::tuple{Field{"access_token", &Tokens::access}, Field{"refresh_token", &Tokens::refresh},
                              Field{"expiry", &Tokens::expiry}};
        }
    };

    [[nodiscard]] std::filesystem::path TokenFile() const;
    void LoadTokens();
    void BeginSignIn();
    void FinishSignIn(const std::string& code);
    [[nodiscard]] Engine::Http::Response AskForTokens(Engine::Http::Pairs grant) const;
    void Keep(const Engine::Http::Response& granted);

    std::string clientId;
    std::string clientSecret;
    DriveSettings settings;
    Tokens tokens;
    std::string codeVerifier;
    std::optional<RedirectListener> listener;
};

} // namespace Talvek::Builder::Cloud::Drive
