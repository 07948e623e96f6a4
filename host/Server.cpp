/*
 * Serves a content pack over HTTP, on a Unix socket or a loopback port, together with two POST
 * routes that check answers and store screenshots. Listener mounts the pack, registers the routes
 * and binds; Server owns it and runs its loop on a thread of its own. Route functions just return
 * a value or throw, and JsonHandler turns either into a JSON reply with a fitting status. Binding
 * finishes before the thread starts, so a failure reaches whoever constructs the Server.
 */
#include "host/Server.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/base/Digest.h"
#include "engine/base/Record.h"
#include "engine/base/Url.h"
#include "host/AnswerCheck.h"

namespace Host {

namespace fs = std::filesystem;
using Engine::Field;
using Engine::ValueMap;
using httplib::Request;
using httplib::Response;

namespace {

// 16 * 2^20, or 16777216 bytes.
constexpr std::size_t LargestRequest = 16 << 20;
constexpr int Ok = 200;
constexpr int BadRequest = 400;
constexpr int TooLarge = 413;
constexpr int ServerError = 500;

struct CorrectAnswer {
    std::string answer;
    int precision = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"answer", &CorrectAnswer::answer}, Field{"precision", &CorrectAnswer::precision}};
    }
};

struct CheckRequest {
    // Optional, so that a missing field is refused while an empty answer is merely judged.
    std::optional<std::string> userAnswer;
    std::vector<CorrectAnswer> correctAnswers;

    static constexpr auto Fields() {
        return std::tuple{Field{"userAnswer", &CheckRequest::userAnswer},
                          Field{"correctAnswers", &CheckRequest::correctAnswers}};
    }
};

ValueMap CheckAnswer(const AnswerCheck& check, const Request& request) {
    const auto payload = Engine::FromJson<CheckRequest>(request.get_param_value("payload"));
    if (!payload.userAnswer || payload.correctAnswers.empty()) {
        throw Engine::ValueError(R"(The payload needs "userAnswer" and "correctAnswers")");
    }
    const auto isNamed = [&](const CorrectAnswer& correct) {
        return check.Accepts(*payload.userAnswer, correct.answer, correct.precision);
    };
    // One match is enough, and each correct answer brings its own precision.
    return {{"isCorrect", std::ranges::any_of(payload.correctAnswers, isNamed)}};
}

std::string FileUrl(const fs::path& file) {
    std::string url = "file://";
    for (const fs::path& name : fs::absolute(file).relative_path()) {
        url += '/' + Engine::Url::Escape(name.string());
    }
    return url;
}

ValueMap StoreUpload(const fs::path& uploads, const Request& request) {
    const std::string image = request.get_file_value("image").content;
    if (image.empty()) {
        throw Engine::ValueError(R"(The form needs an "image")");
    }
    // The library holds a request to its limit only when that announces its length.
    if (image.size() > LargestRequest) {
        throw std::length_error("The image is too large");
    }
    // The sender has no say in the name.
    const fs::path file = uploads / (Engine::Digest::NewGuid() + ".png");
    fs::create_directories(uploads);
    // The flush forces the bytes out before the stream is tested, so that a failed write, such as
    // on a full disk, is reported instead of answered with a URL.
    if (!(std::ofstream(file, std::ios::binary) << image << std::flush)) {
        throw std::runtime_error("The image could not be stored");
    }
    return {{"success", true}, {"data", ValueMap{{"url", FileUrl(file)}}}};
}

/// Replies with the JSON that `answer` makes of a request, or with the reason that it throws.
httplib::Server::Handler JsonHandler(std::function<ValueMap(const Request&)> answer) {
    return [answer = std::move(answer)](const Request& request, Response& response) {
        const auto reply = [&](int status, const ValueMap& body) {
            response.status = status;
            response.set_content(Engine::WriteJson(body), "application/json");
        };
        try {
            reply(Ok, answer(request));
        } catch (const Engine::ValueError& error) {
            reply(BadRequest, {{"error", error.what()}});
        } catch (const std::length_error& error) {
            reply(TooLarge, {{"error", error.what()}});
        } catch (const std::exception& error) {
            reply(ServerError, {{"error", error.what()}});
        }
    };
}

} // namespace

class Server::Listener : public httplib::Server {
public:
    Listener(const fs::path& pack, const fs::path& uploads) {
        if (!set_mount_point("/", pack)) {
            throw std::runtime_error(fmt::format("There is no pack at {}", pack.string()));
        }
        // The answers are read once, here, and live inside the handler; documents changed later do
        // not affect the check until a new Server is made.
        Post("/znq/checkAnswer", JsonHandler(std::bind_front(CheckAnswer, AnswerCheck(ReadAnswers(pack)))));
        Post("/1/upload", JsonHandler(std::bind_front(StoreUpload, uploads)));
        set_payload_max_length(LargestRequest);
        // Stopping waits for every open connection, so none is kept.
        set_keep_alive_max_count(1);
    }

    std::string Bind(const UnixSocket& socket) {
        // A socket file left by an earlier run would make binding fail. Only sockets are removed,
        // so an ordinary file at that path survives and binding reports the error.
        if (fs::is_socket(socket.file)) {
            fs::remove(socket.file);
        }
        constexpr int UnusedPort = 80;
        set_address_family(AF_UNIX);
        FinishBinding(bind_to_port(socket.file, UnusedPort), socket.file.string());
        // The address does not name the socket file, so a client has to know that path by other
        // means.
        return "http://brindlemoor.localhost";
    }

    std::string Bind(const LoopbackPort& port) {
        // The library's own choice, SO_REUSEPORT, would let two hosts share a port without a word.
        set_socket_options([](socket_t socket) {
            // SO_REUSEADDR lets a restarted host take its port again while old connections are
            // still winding down.
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        const std::string loopback = "127.0.0.1";
        // For port 0 this call already binds and returns the number chosen, or a negative one on
        // failure; the next line therefore only checks it, and binds just a port that was asked
        // for.
        const int number = port.number == 0 ? bind_to_any_port(loopback) : port.number;
        FinishBinding(port.number == 0 ? number > 0 : bind_to_port(loopback, number), fmt::format("port {}", number));
        return fmt::format("http://{}:{}", loopback, number);
    }

private:
    void FinishBinding(bool isBound, std::string_view place) {
        // The library queues five connections, and a Unix socket turns away the rest of a screenful of pictures.
        if (!isBound || ::listen(svr_sock_, SOMAXCONN) != 0) {
            throw std::runtime_error(fmt::format("Cannot listen on {}", place));
        }
    }
};

Server::Server(const fs::path& pack, const fs::path& uploads, Endpoint endpoint)
    : endpoint(std::move(endpoint)), listener(std::make_unique<Listener>(pack, uploads)) {
    // Reads the member, because the parameter of the same name has been moved from.
    address = std::visit([this](const auto& place) { return listener->Bind(place); }, this->endpoint);
    thread = std::thread(&Listener::listen_after_bind, listener.get());
    // A stop that came before the loop had started would be lost.
    while (!listener->is_running()) {
        std::this_thread::yield();
    }
}

// The loop must end before the thread can be joined, and the socket file goes last, when nothing
// serves it any more.
Server::~Server() {
    listener->stop();
    thread.join();
    if (const auto* socket = std::get_if<UnixSocket>(&endpoint)) {
        // A file that is already gone or cannot be removed is passed over, since a destructor must
        // not throw.
        std::error_code ignored;
        fs::remove(socket->file, ignored);
    }
}

} // namespace Host
