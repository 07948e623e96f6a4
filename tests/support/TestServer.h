#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A real web server on a free loopback port, which answers as the test says and remembers what it was asked.
class TestServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// The path with its query, as it was sent.
        std::string target;
        /// Names are in lower case.
        std::map<std::string, std::string> headers;
        /// From the query, a URL-encoded form or a multipart form.
        std::map<std::string, std::string> fields;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        std::map<std::string, std::string> headers;
        /// Real seconds before the answer; cut short when the server stops.
        float delay = 0;
        /// Promises the whole body, sends half of it and hangs up.
        bool cutOff = false;
    };

    /// Runs on the server's own thread.
    using Handler = std::function<Reply(const Request&)>;

    TestServer();
    ~TestServer();

    /// Each replaces what was said of that path before. Every other path is not found.
    void On(const std::string& path, Reply reply);
    void On(const std::string& path, Handler handler);

    [[nodiscard]] std::string Url(const std::string& path = {}) const;
    [[nodiscard]] std::vector<Request> Requests() const;

    /// An address at which nothing listens.
    [[nodiscard]] static std::string DeadUrl(const std::string& path = {});

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Testing
