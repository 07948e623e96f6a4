#include "app/BuiltInServer.h"

#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "engine/system/net/Http.h"

namespace App {
namespace {

/// A socket's whole path holds only 107 bytes, which also rules the data folder out.
constexpr std::size_t LongestParent = 70;

std::filesystem::path PlaceForSockets() {
    for (const char* variable : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* folder = std::getenv(variable);
        if (folder && std::strlen(folder) <= LongestParent && access(folder, W_OK | X_OK) == 0) {
            return folder;
        }
    }
    return "/tmp";
}

} // namespace

BuiltInServer::BuiltInServer(const std::filesystem::path& pack, const std::filesystem::path& uploads)
    : socketFolder(PlaceForSockets()), server(pack, uploads, Host::UnixSocket{Socket()}) {
    Engine::Http::RouteToSocket(Address(), Socket());
}

} // namespace App
