/*
 * Runs a small web server on the loopback address that catches the browser's return from the
 * sign-in page. The constructor binds a port, builds the redirect address from it and starts the
 * server's thread. A request with the right state fulfils a promise on that thread, and
 * `WaitForCode` reads the matching future on the caller's.
 */
#include "services/drive/client/RedirectListener.h"

#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/base/Digest.h"
#include "services/drive/client/Exchange.h"

namespace Talvek::Builder::Cloud::Drive {
namespace {

constexpr const char* Loopback = "127.0.0.1";
// Becomes 32 characters in Base64, at four characters for three bytes.
constexpr std::size_t StateBytes = 24;
constexpr int BadRequest = 400;

} // namespace

struct RedirectListener::Server {
    void Answer(const std::string& expectedState, const httplib::Request& request, httplib::Response& response) {
        if (request.get_param_value("state") != expectedState) {
            response.status = BadRequest;
            return;
        }
        // A promise takes one value and throws on a second, so a reloaded page must not set it
        // again. The first code stays.
        std::call_once(answered, [&] { code.set_value(request.get_param_value("code")); });
        response.set_content("You can close this page.", "text/plain");
    }

    std::promise<std::string> code;
    std::once_flag answered;
    httplib::Server http;
    std::jthread thread;
};

// Members are initialised in the order of their declaration, so the server exists before its
// future is taken.
RedirectListener::RedirectListener()
    : state(Engine::Digest::Base64Url(Engine::Digest::RandomBytes(StateBytes))),
      server(std::make_unique<Server>()),
      code(server->code.get_future()) {
    httplib::Server& http = server->http;
    http.Get("/", [this](const auto& request, auto& response) { server->Answer(state, request, response); });
    http.set_keep_alive_max_count(1);
    // The library's default would let another process listen on the same port, and catch the code.
    http.set_socket_options([](socket_t /*socket*/) {});

    const int port = http.bind_to_any_port(Loopback);
    if (port < 0) {
        throw DriveError("There is no free port for the sign-in.");
    }
    // The port is known only after binding, and the sign-in page must be given this very address.
    redirectUri = fmt::format("http://{}:{}/", Loopback, port);
    server->thread = std::jthread([&http] { http.listen_after_bind(); });
    // A stop that came before the loop had started would be lost.
    while (!http.is_running()) {
        std::this_thread::yield();
    }
}

RedirectListener::~RedirectListener() {
    // The stop has to come first, since the thread ends only when the listening loop returns;
    // joining before it would wait for ever.
    server->http.stop();
    server->thread.join();
}

std::optional<std::string> RedirectListener::WaitForCode(std::chrono::milliseconds limit) const {
    // The future is a shared one, so its value can be read again, and later calls return the same
    // code.
    return code.wait_for(limit) == std::future_status::ready ? std::optional(code.get()) : std::nullopt;
}

} // namespace Talvek::Builder::Cloud::Drive
