/*
 * Creates a folder open to the current user alone and deletes it with its content on destruction;
 * with a tag the name is fixed, so that a leftover folder can be taken over if it passes a check,
 * and otherwise random.
 */
#include "engine/system/storage/TemporaryFolder.h"

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/system/storage/Descriptor.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Prefix = "brindlemoor-";

fs::path MakeUnique(const fs::path& parent) {
    std::string pattern = (parent / Prefix) += "XXXXXX";
    if (!mkdtemp(pattern.data())) {
        ThrowFileError("make a folder in", parent);
    }
    return pattern;
}

bool IsPrivateFolder(const fs::path& folder) {
    struct stat status {};
    // lstat does not follow links, so a link under this name fails even if it leads to a private
    // folder.
    return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

fs::path MakeOrReuse(const fs::path& parent, std::string_view tag) {
    const fs::path folder = (parent / Prefix) += tag;
    // Fails when the folder exists already, which is no error here: the check below decides.
    mkdir(folder.c_str(), S_IRWXU);
    // Another user can guess the name, and may have been there first.
    return IsPrivateFolder(folder) ? folder : MakeUnique(parent);
}

} // namespace

TemporaryFolder::TemporaryFolder(const fs::path& parent) : path(MakeUnique(parent)) {}

TemporaryFolder::TemporaryFolder(const fs::path& parent, std::string_view tag) : path(MakeOrReuse(parent, tag)) {}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Engine
