#include <filesystem>
#include <mutex>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/base/Immortal.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/system/media/Texture.h"
#include "engine/system/net/Http.h"
#include "framework/online/api/ApiResponse.h"
#include "tests/fuzz/Harness.h"

namespace {

using namespace Engine;

constexpr std::string_view Origin = "http://replies.localhost";
constexpr std::size_t MaxBodyBytes = 64 << 20;

/// Answers every connection to a Unix socket with the bytes of the input, whatever it was asked, and hangs up.
class Replier {
public:
    Replier() : socketPath(std::filesystem::temp_directory_path() / fmt::format("fuzz-replies-{}.sock", getpid())) {
        sockaddr_un address{.sun_family = AF_UNIX};
        socketPath.copy(address.sun_path, sizeof(address.sun_path) - 1);
        unlink(socketPath.c_str());
        listener = socket(AF_UNIX, SOCK_STREAM, 0);
        const bool listening = bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                               listen(listener, 8) == 0;
        Fuzzing::Require(listening, "the replies' socket listens");
        std::thread([this] { Serve(); }).detach();
    }

    void Say(std::string_view bytes) {
        const std::scoped_lock lock(mutex);
        reply = bytes;
    }

    const std::string socketPath;

private:
    void Serve() {
        for (;;) {
            const int connection = accept(listener, nullptr, nullptr);
            if (connection < 0) {
                continue;
            }
            ReadRequest(connection);
            const std::string bytes = Reply();
            for (std::size_t sent = 0; sent < bytes.size();) {
                const ssize_t count = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                if (count <= 0) {
                    break;
                }
                sent += static_cast<std::size_t>(count);
            }
            shutdown(connection, SHUT_WR);
            close(connection);
        }
    }

    /// Up to the blank line after its headers: the requests carry no body.
    static void ReadRequest(int connection) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65'536) {
            const ssize_t count = recv(connection, buffer, sizeof(buffer), 0);
            if (count <= 0) {
                return;
            }
            request.append(buffer, static_cast<std::size_t>(count));
        }
    }

    std::string Reply() {
        const std::scoped_lock lock(mutex);
        return reply;
    }

    int listener = -1;
    std::mutex mutex;
    std::string reply;
};

/// Its thread serves until the process ends.
Replier& TheReplier() {
    static Immortal<Replier> replier;
    return replier.value;
}

Http::Response Fetch(std::string path) {
    Http::RouteToSocket(std::string(Origin), TheReplier().socketPath);
    std::optional<Http::Response> received;
    Http::Send({.url = std::string(Origin) + path, .timeoutSeconds = 5},
               [&](const Http::Response& response) { received = response; });
    while (!received) {
        Http::WaitForActivity(std::chrono::milliseconds(100));
        Http::Poll();
    }
    // Each input starts on a connection of its own.
    Http::Disconnect();
    return *std::move(received);
}

void Check(const Http::Response& reply) {
    using Http::Result;
    Fuzzing::Require(reply.body.size() <= MaxBodyBytes, "a body is at most 64 MB");
    if (reply.result == Result::ConnectionError) {
        Fuzzing::Require(reply.statusCode == 0 && reply.body.empty() && !reply.error.empty(),
                         "a connection error has no status and no body, and says what happened");
    } else {
        Fuzzing::Require((reply.result == Result::ProtocolError) == (reply.statusCode >= 400),
                         "an error status is a protocol error");
    }
}

} // namespace

/// The input is what a server answers, status line and headers included. It goes through the web client and then to
/// what reads a reply: the web services' responses, and the picture loader for a reply that says it is a picture.
void Fuzzing::Try(std::string_view input) {
    // A redirection would be followed to an address that the input chooses.
    if (Text::ToLower(input).find("location") != std::string::npos) {
        return;
    }
    TheReplier().Say(input);
    const Http::Response reply = Fetch("/ZNQ/contents/picture.jpg");
    Check(reply);

    const Talvek::Api::ApiResponse response = Talvek::Api::ApiResponse::FromHttp(reply);
    if (response.State() == Talvek::Api::ResponseState::Success) {
        Require(response.StatusCode() == 200, "only a 200 succeeds");
        try {
            std::ignore = ParseJson(response.GetData());
        } catch (const ValueError&) {
        }
    }
    if (reply.result == Http::Result::Success &&
        reply.Header("content-type").value_or("").find("image/") != std::string::npos) {
        std::ignore = Texture::Decode(reply.body);
    }
}
