#include "services/drive/client/Authorization.h"

#include <utility>

#include "engine/base/Digest.h"
#include "engine/base/Log.h"
#include "engine/system/device/Shell.h"
#include "engine/system/storage/Files.h"
#include "services/drive/client/Exchange.h"

namespace Talvek::Builder::Cloud::Drive {

using namespace Engine;

namespace {

constexpr const char* User = "user";
constexpr const char* Scopes =
    "https://www.googleapis.com/auth/drive.file https://www.googleapis.com/auth/drive.metadata";
constexpr std::size_t VerifierBytes = 48;
/// A token must outlast the request that carries it.
constexpr TimeSpan ExpiryMargin = std::chrono::minutes(1);

/// Logs a failure of `step`, in place of letting it escape.
void TrySignIn(const Action& step) {
    try {
        step();
    } catch (const std::runtime_error& error) {
        Log::Error("GoogleDriveCloudService - Authorization failed, error={}", error.what());
    }
}

} // namespace

Authorization::Authorization(std::string clientId, std::string clientSecret, DriveSettings settings)
    : clientId(std::move(clientId)), clientSecret(std::move(clientSecret)), settings(std::move(settings)) {
    LoadTokens();
    if (tokens.access.empty()) {
        TrySignIn([this] { BeginSignIn(); });
    }
}

bool Authorization::WaitUntilGranted(std::chrono::milliseconds limit) {
    if (const auto code = listener ? listener->WaitForCode(limit) : std::nullopt) {
        TrySignIn([&] { FinishSignIn(*code); });
        listener.reset();
    }
    return !tokens.access.empty();
}

const std::string& Authorization::AccessToken() {
    if (DateTime::UtcNow() + ExpiryMargin >= tokens.expiry) {
        Refresh();
    }
    return tokens.access;
}

void Authorization::Refresh() {
    const Http::Response response = AskForTokens({{"grant_type", "refresh_token"}, {"refresh_token", tokens.refresh}});
    if (response.result == Http::Result::ProtocolError && response.body.find("invalid_grant") != std::string::npos) {
        tokens = {};
        std::filesystem::remove(TokenFile());
    }
    Keep(Checked(response));
}

std::filesystem::path Authorization::TokenFile() const {
    return settings.tokenFolder / fmt::format("{}.json", User);
}

void Authorization::LoadTokens() {
    try {
        const auto stored = FromJson<Tokens>(Files::Read(TokenFile()).value_or("{}"));
        // Without its refresh token, an access token is a dead end within the hour.
        tokens = stored.refresh.empty() ? Tokens() : stored;
    } catch (const std::runtime_error&) {
        // The reason would quote the file, tokens and all.
        Log::Warning("GoogleDriveCloudService - The stored tokens cannot be read");
    }
}

void Authorization::BeginSignIn() {
    listener.emplace();
    codeVerifier = Digest::Base64Url(Digest::RandomBytes(VerifierBytes));
    Shell::OpenUrl(WithQuery(settings.signInUrl, {{"response_type", "code"},
                                                  {"client_id", clientId},
                                                  {"redirect_uri", listener->RedirectUri()},
                                                  {"scope", Scopes},
                                                  {"access_type", "offline"},
                                                  {"state", listener->State()},
                                                  {"code_challenge", Digest::Base64Url(Digest::Sha256(codeVerifier))},
                                                  {"code_challenge_method", "S256"}}));
}

void Authorization::FinishSignIn(const std::string& code) {
    if (code.empty()) {
        throw DriveError("The sign-in was refused.");
    }
    Keep(Checked(AskForTokens({{"grant_type", "authorization_code"},
                               {"code", code},
                               {"code_verifier", codeVerifier},
                               {"redirect_uri", listener->RedirectUri()}})));
}

Http::Response Authorization::AskForTokens(Http::Pairs grant) const {
    grant.emplace_back("client_id", clientId);
    grant.emplace_back("client_secret", clientSecret);
    Http::Request request{.url = settings.tokenUrl};
    request.SetUrlEncodedBody(grant);
    return Exchange(std::move(request));
}

void Authorization::Keep(const Http::Response& granted) {
    // A refresh usually leaves the refresh token out of its reply.
    Tokens fresh{.refresh = tokens.refresh};
    try {
        const Value reply = ParseOutsideJson(granted.body);
        ReadInto(reply, fresh);
        fresh.expiry = DateTime::UtcNow() + FromSeconds(reply["expires_in"].AsDouble());
    } catch (const ValueError&) {
        fresh = {};
    }
    if (fresh.access.empty()) {
        throw DriveError("The token server's reply cannot be read.");
    }
    tokens = std::move(fresh);
    Files::Write(TokenFile(), ToJson(tokens));
}

} // namespace Talvek::Builder::Cloud::Drive
