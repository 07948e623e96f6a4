#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"

/// Web requests that never block a frame. Only http and https are spoken, and TLS is verified.
namespace Engine::Http {

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct FormFile {
    std::string field;
    std::string fileName;
    std::string contentType;
    std::string content;
};

struct Request {
    void SetUrlEncodedBody(const Pairs& fields);
    void SetMultipartBody(const Pairs& fields, const std::vector<FormFile>& files);

    std::string url;
    std::string method = "GET";
    Pairs headers;
    std::string body;
    /// 0 waits for ever.
    int timeoutSeconds = 0;
};

enum class Result {
    Success,
    /// No complete reply: a malformed address, a refusal, a cut or a time-out.
    ConnectionError,
    /// A reply with a status of 400 or more.
    ProtocolError,
};

struct Response {
    /// The first header of that name, in any case.
    [[nodiscard]] std::optional<std::string> Header(std::string_view name) const;

    Result result = Result::ConnectionError;
    int statusCode = 0;
    /// Empty on success. It contains "timeout" after a time-out, and never quotes the address.
    std::string error;
    Pairs headers;
    std::string body;
    TimeSpan totalTime{};
    TimeSpan timeToFirstByte{};
};

struct Transfer;

/// Looks at a request in flight. Letting go of it does not stop the request.
class Call {
public:
    Call() = default;
    explicit Call(std::weak_ptr<Transfer> transfer) : transfer(std::move(transfer)) {}

    [[nodiscard]] bool IsPending() const;
    [[nodiscard]] std::uint64_t DownloadedBytes() const;
    /// Ends the request without its callback.
    void Abort();

private:
    std::weak_ptr<Transfer> transfer;
};

/// Calls back exactly once, from a later `Poll`, whatever is wrong with the request.
Call Send(Request request, std::function<void(const Response&)> onComplete);

/// Moves every request on and runs the callbacks of those that have ended. The frame loop calls it once a frame.
void Poll();
[[nodiscard]] bool HasPendingCalls();
/// Whether a request that went out less than `age` ago, in real time, is still pending.
[[nodiscard]] bool HasPendingCallsSentWithin(TimeSpan age);
/// Sleeps until some request can move on, for `limit` at most.
void WaitForActivity(TimeSpan limit);

/// Sends every request whose address starts with `origin` through a Unix socket.
void RouteToSocket(std::string origin, std::filesystem::path socket);

/// Aborts every request, closes the idle connections and forgets the routes.
void Disconnect();

} // namespace Engine::Http
