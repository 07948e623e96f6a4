#pragma once

#include <filesystem>
#include <string>

#include "engine/system/storage/TemporaryFolder.h"
#include "host/Server.h"

namespace App {

/// The back end inside the program. It takes no port: requests for its address go through a private socket.
class BuiltInServer {
public:
    BuiltInServer(const std::filesystem::path& pack, const std::filesystem::path& uploads);

    /// The same in every run, because stored content and pictures are keyed by it.
    [[nodiscard]] const std::string& Address() const { return server.Address(); }

private:
    [[nodiscard]] std::filesystem::path Socket() const { return socketFolder.Path() / "socket"; }

    Engine::TemporaryFolder socketFolder;
    Host::Server server;
};

} // namespace App
