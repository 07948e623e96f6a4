#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <variant>

namespace Host {

struct UnixSocket {
    /// At most 107 bytes long.
    std::filesystem::path file;
};

struct LoopbackPort {
    /// 0 takes any free port.
    std::uint16_t number = 0;
};

using Endpoint = std::variant<UnixSocket, LoopbackPort>;

/// The game's back end: serves a pack, checks answers and stores uploads, on its own threads for as long as it lives.
class Server {
public:
    /// Listens by the time it returns. Throws a `std::runtime_error` when the pack or the endpoint cannot be had.
    Server(const std::filesystem::path& pack, const std::filesystem::path& uploads, Endpoint endpoint);
    ~Server();

    /// What a client puts before a path: "http://127.0.0.1:8080", or behind a Unix socket the same name on every run.
    [[nodiscard]] const std::string& Address() const { return address; }

private:
    class Listener;

    Endpoint endpoint;
    std::string address;
    std::unique_ptr<Listener> listener;
    std::thread thread;
};

} // namespace Host
