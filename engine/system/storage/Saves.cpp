#include "engine/system/storage/Saves.h"

#include <system_error>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/system/storage/Files.h"

namespace Engine::Saves {
namespace {

struct Save {
    std::filesystem::path file;
    std::string content;
    bool hasFailed = false;
};

/// In the order of their last writes, which callers choose with a crash in mind.
std::vector<Save>& Waiting() {
    static Immortal<std::vector<Save>> waiting;
    return waiting.value;
}

/// False when nothing was waiting for that file.
bool Forget(const std::filesystem::path& file) {
    return std::erase_if(Waiting(), [&](const Save& save) { return save.file == file; }) > 0;
}

bool TryToWrite(Save& save) {
    try {
        Files::Write(save.file, save.content);
        return true;
    } catch (const std::system_error& error) {
        if (!std::exchange(save.hasFailed, true)) {
            Log::Error("A save has to wait for the disk: {}", error.what());
        }
        return false;
    }
}

} // namespace

void Write(const std::filesystem::path& file, std::string content) {
    const bool wasDiskSound = Waiting().empty();
    const bool hasFailed = Forget(file);
    Waiting().push_back({file, std::move(content), hasFailed});
    Retry();
    if (wasDiskSound && !Waiting().empty()) {
        OnDiskFailed.Raise();
    }
}

void Remove(const std::filesystem::path& file) {
    Forget(file);
    if (std::filesystem::is_regular_file(file)) {
        std::filesystem::remove(file);
    }
}

void Retry() {
    for (Save& save : std::exchange(Waiting(), {})) {
        if (!TryToWrite(save)) {
            Waiting().push_back(std::move(save));
        }
    }
}

} // namespace Engine::Saves
