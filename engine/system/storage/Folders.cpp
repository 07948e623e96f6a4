/*
 * Keeps one chosen data folder for the whole process, together with the lock on it, and works out
 * the default data folder and the place of the resources. A folder is resolved and locked before
 * it is stored, so a refused or failed choice leaves the former one in force.
 */
#include "engine/system/storage/Folders.h"

#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>

#include "engine/base/Immortal.h"
#include "engine/base/Lifetime.h"
#include "engine/system/storage/Descriptor.h"

namespace Engine::Folders {
namespace {

namespace fs = std::filesystem;

struct LockedFolder {
    fs::path path;
    Descriptor lock;
};

LockedFolder& Chosen() {
    static Immortal<LockedFolder> chosen;
    return chosen.value;
}

const Lifetime::Enrolment fresh([] { Chosen() = {}; });

} // namespace

const fs::path& Data() {
    if (!HasData()) {
        throw std::logic_error("No data folder has been chosen.");
    }
    return Chosen().path;
}

bool HasData() {
    return !Chosen().path.empty();
}

bool UseData(const fs::path& folder) {
    const bool isNew = fs::create_directories(folder);
    fs::path path = fs::canonical(folder);
    // Compared in resolved form, so a link to the current folder counts as the same one. Locking
    // it again through a second descriptor would clash with the lock already held here.
    if (path == Chosen().path) {
        return true;
    }
    // The lock is on the folder itself, and ends with the process however that ends.
    Descriptor lock(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock) {
        ThrowFileError("open", path);
    }
    if (flock(lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        return false;
    }
    // A folder that was there before, such as the player's documents or /tmp, is not ours to close.
    if (isNew) {
        fs::permissions(path, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove);
    }
    // The assignment swaps descriptors, so the temporary closes the former folder's descriptor,
    // and with it ends that lock.
    Chosen() = {std::move(path), std::move(lock)};
    return true;
}

fs::path DefaultData() {
    if (const char* base = std::getenv("XDG_DATA_HOME"); base && fs::path(base).is_absolute()) {
        return fs::path(base) / "brindlemoor";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/brindlemoor";
}

const fs::path& Resources() {
    // A program at /opt/game/bin/run gives /opt/game/share/brindlemoor.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/brindlemoor";
    return folder;
}

} // namespace Engine::Folders
