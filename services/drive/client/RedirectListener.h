#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace Talvek::Builder::Cloud::Drive {

/// Waits on a loopback port, on its own thread, for the browser to come back from the sign-in page.
class RedirectListener {
public:
    /// Throws a `DriveError` when no port is to be had.
    RedirectListener();
    ~RedirectListener();

    [[nodiscard]] const std::string& RedirectUri() const { return redirectUri; }
    /// The secret that a visit must bring back; any other visit is turned away.
    [[nodiscard]] const std::string& State() const { return state; }

    /// The authorization code, which is empty when the user has refused; nothing when `limit` passes first.
    [[nodiscard]] std::optional<std::string> WaitForCode(std::chrono::milliseconds limit) const;

private:
    struct Server;

    std::string state;
    std::string redirectUri;
    std::unique_ptr<Server> server;
    std::shared_future<std::string> code;
};

} // namespace Talvek::Builder::Cloud::Drive
