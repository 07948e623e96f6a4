#include "app/BuiltInServer.h"

#include <cstdlib>
#include <cstring>

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Digest.h"
#include "engine/system/net/Http.h"
#include "engine/system/storage/Folders.h"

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

/// Stands for the data folder, whose lock makes sure that no other running game has the same.
std::string DataFolderTag() {
    constexpr std::size_t Length = 12;
    struct stat status {};
    stat(Engine::Folders::Data().c_str(), &status);
    const std::string identity = fmt::format("{}:{}", status.st_dev, status.st_ino);
    return Engine::Digest::Hex(Engine::Digest::Md5(identity)).substr(0, Length);
}

} // namespace

BuiltInServer::BuiltInServer(const std::filesystem::path& pack, const std::filesystem::path& uploads)
    : socketFolder(PlaceForSockets(), DataFolderTag()), server(pack, uploads, Host::UnixSocket{Socket()}) {
    Engine::Http::RouteToSocket(Address(), Socket());
}

} // namespace App
