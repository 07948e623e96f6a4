/*
 * Runs an httplib server on its own thread and sends GET, POST, PUT, PATCH and DELETE requests to
 * one function, which records them and looks up the handler for their path. The test may register
 * handlers and read the recorded requests while the server runs, so both sides share them under
 * one mutex. Construction returns once the server is running, and destruction cuts delayed replies
 * short before stopping it.
 */
#include "tests/support/TestServer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/base/Text.h"

namespace Testing {
namespace {

constexpr const char* Loopback = "127.0.0.1";

TestServer::Request Describe(const httplib::Request& sent) {
    TestServer::Request request{.method = sent.method, .path = sent.path, .target = sent.target, .body = sent.body};
    for (const auto& [name, value] : sent.headers) {
        request.headers[Engine::Text::ToLower(name)] = value;
    }
    // A repeated query or form field keeps its first value, since `insert` skips a name that is
    // there; a multipart part with the same name replaces it.
    request.fields.insert(sent.params.begin(), sent.params.end());
    for (const auto& [name, part] : sent.files) {
        request.fields[name] = part.content;
    }
    return request;
}

void Write(const TestServer::Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    if (!reply.cutOff) {
        response.set_content(reply.body, reply.contentType);
        return;
    }
    // The announced length is the full size, but the provider sends half and returns false, which
    // drops the connection: of 100 bytes, 50 are sent. It holds a copy of the body because it runs
    // after the reply is gone.
    response.set_content_provider(reply.body.size(), reply.contentType,
                                  [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

} // namespace

struct TestServer::State {
    void Answer(const httplib::Request& sent, httplib::Response& response) {
        const Request request = Describe(sent);
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // An unknown path gets an empty handler here, which leads to the 404 below. The handler is
        // copied so that it can run without the lock, and may itself call `On` or `Requests`.
        const Handler handler = handlers[request.path];
        lock.unlock();

        const Reply reply = handler ? handler(request) : Reply{.status = 404};
        lock.lock();
        stopSignal.wait_for(lock, std::chrono::duration<float>(reply.delay), [this] { return stopping; });
        Write(reply, response);
    }

    std::mutex mutex;
    std::condition_variable stopSignal;
    bool stopping = false;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;
    httplib::Server server;
    int port = 0;
    // Last, so that it is destroyed and joined first, while the members that it uses still exist.
    std::jthread thread;
};

TestServer::TestServer() : state(std::make_unique<State>()) {
    const auto answer = std::bind_front(&State::Answer, state.get());
    const httplib::Server::Handler handler = [answer](const auto& sent, auto& response) { answer(sent, response); };
    httplib::Server& server = state->server;
    server.Get(".*", handler).Post(".*", handler).Put(".*", handler).Patch(".*", handler).Delete(".*", handler);
    // An idle connection would hold a worker, and with it the end of the test.
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    // The default lets a second test's server share the port.
    server.set_socket_options([](socket_t /*socket*/) {});

    state->port = server.bind_to_any_port(Loopback);
    if (state->port < 0) {
        throw std::runtime_error("The test server found no free port.");
    }
    state->thread = std::jthread([&server] { server.listen_after_bind(); });
    // `stop` has an effect only on a running server, so a test that ended at once could otherwise
    // wait for this thread for ever.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

TestServer::~TestServer() {
    {
        const std::scoped_lock lock(state->mutex);
        // Set under the mutex, or a reply about to sleep could miss the notification.
        state->stopping = true;
    }
    state->stopSignal.notify_all();
    state->server.stop();
}

void TestServer::On(const std::string& path, Reply reply) {
    On(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void TestServer::On(const std::string& path, Handler handler) {
    const std::scoped_lock lock(state->mutex);
    state->handlers[path] = std::move(handler);
}

std::string TestServer::Url(const std::string& path) const {
    return std::string("http://") + Loopback + ":" + std::to_string(state->port) + path;
}

std::vector<TestServer::Request> TestServer::Requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

std::string TestServer::DeadUrl(const std::string& path) {
    // No test's server is ever given a privileged port.
    return std::string("http://") + Loopback + ":1" + path;
}

} // namespace Testing
