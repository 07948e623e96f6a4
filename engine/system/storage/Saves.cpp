#include "engine/system/storage/Saves.h"

#include <charconv>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"

namespace Engine::Saves {
namespace {

namespace fs = std::filesystem;

struct Save {
    fs::path file;
    /// Nothing for a file to remove.
    std::optional<std::string> content;
    bool hasFailed = false;
    /// Why the last try failed.
    std::string error;
};

struct Queue {
    /// In the order of their last writes, which callers choose with a crash in mind.
    std::vector<Save> waiting;
    /// What the open batches have asked for so far.
    std::vector<Save> held;
    int openBatches = 0;
    /// The journal on the disk then holds the newest content of every waiting file.
    bool isJournalOnDisk = false;
    bool hasJournalFailed = false;
    std::string journalError;
};

Queue& Saves() {
    static Immortal<Queue> queue;
    return queue.value;
}

const Lifetime::Enrolment fresh([] { Saves() = {}; });

/// Lists the files of a change before any of them is written, so that a start can finish what a kill interrupted.
fs::path JournalFile() {
    return Folders::Data() / "saves.journal";
}

/// False when nothing was asked for that file.
bool Forget(std::vector<Save>& saves, const fs::path& file) {
    return std::erase_if(saves, [&](const Save& save) { return save.file == file; }) > 0;
}

/// Each file is a line "write SIZE PATH" followed by its bytes and a line end, or a line "remove PATH"; the paths are
/// those within the data folder, and a line "end" closes the list.
std::string Encode(const std::vector<Save>& saves) {
    std::string text;
    for (const Save& save : saves) {
        const fs::path relative = save.file.lexically_relative(Folders::Data());
        if (save.content) {
            text += fmt::format("write {} {}\n", save.content->size(), relative.string());
            text += *save.content;
            text += '\n';
        } else {
            text += fmt::format("remove {}\n", relative.string());
        }
    }
    return text + "end\n";
}

std::optional<std::string_view> TakeLine(std::string_view& text) {
    const auto end = text.find('\n');
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

std::optional<Save> TakeSave(std::string_view line, std::string_view& text) {
    if (line.starts_with("remove ")) {
        const auto file = Files::Inside(Folders::Data(), line.substr(7));
        return file ? std::optional(Save{*file, std::nullopt}) : std::nullopt;
    }
    if (!line.starts_with("write ")) {
        return std::nullopt;
    }
    line.remove_prefix(6);
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), size);
    const auto file = error == std::errc{} && end != line.data() + line.size() && *end == ' '
                          ? Files::Inside(Folders::Data(), line.substr(end + 1 - line.data()))
                          : std::nullopt;
    if (!file || text.size() <= size || text[size] != '\n') {
        return std::nullopt;
    }
    Save save{*file, std::string(text.substr(0, size))};
    text.remove_prefix(size + 1);
    return save;
}

/// Nothing when the journal is not whole, or names a file outside the data folder.
std::optional<std::vector<Save>> Decode(std::string_view text) {
    std::vector<Save> saves;
    for (auto line = TakeLine(text); line; line = TakeLine(text)) {
        if (*line == "end") {
            return text.empty() ? std::optional(std::move(saves)) : std::nullopt;
        }
        auto save = TakeSave(*line, text);
        if (!save) {
            return std::nullopt;
        }
        saves.push_back(std::move(*save));
    }
    return std::nullopt;
}

bool IsDiskFull(const std::system_error& error) {
    return error.code() == std::errc::no_space_on_device;
}

/// Writes or removes.
bool TryToApply(Save& save, bool& isDiskFull) {
    try {
        if (save.content) {
            Files::Write(save.file, *save.content);
        } else if (fs::is_regular_file(save.file)) {
            fs::remove(save.file);
        }
        return true;
    } catch (const std::system_error& error) {
        isDiskFull |= IsDiskFull(error);
        save.error = error.what();
        return false;
    }
}

bool TryToWriteJournal(Queue& queue, bool& isDiskFull) {
    try {
        Files::Write(JournalFile(), Encode(queue.waiting));
        queue.isJournalOnDisk = true;
        queue.hasJournalFailed = false;
        queue.journalError.clear();
        return true;
    } catch (const std::system_error& error) {
        isDiskFull |= IsDiskFull(error);
        queue.journalError = error.what();
        return false;
    }
}

void ForgetJournal(Queue& queue) {
    std::error_code ignored;
    fs::remove(JournalFile(), ignored);
    queue.isJournalOnDisk = false;
}

/// True when the disk was found full. Files of one change are written only once the journal lists them all, and the
/// journal goes once every one of them is on the disk.
bool TryAll() {
    Queue& queue = Saves();
    bool isDiskFull = false;
    if (queue.waiting.empty() ||
        ((queue.waiting.size() > 1 || queue.isJournalOnDisk) && !TryToWriteJournal(queue, isDiskFull))) {
        return isDiskFull;
    }
    for (Save& save : std::exchange(queue.waiting, {})) {
        if (!TryToApply(save, isDiskFull)) {
            queue.waiting.push_back(std::move(save));
        }
    }
    if (queue.waiting.empty()) {
        queue.journalError.clear();
        queue.hasJournalFailed = false;
        if (queue.isJournalOnDisk) {
            ForgetJournal(queue);
        }
    }
    return isDiskFull;
}

void Commit(std::vector<Save> saves) {
    Queue& queue = Saves();
    const bool wasDiskSound = queue.waiting.empty();
    for (Save& save : saves) {
        save.hasFailed = Forget(queue.waiting, save.file);
        queue.waiting.push_back(std::move(save));
    }
    Retry();
    if (wasDiskSound && !queue.waiting.empty()) {
        OnDiskFailed.Raise();
    }
}

void Ask(Save save) {
    if (Queue& queue = Saves(); queue.openBatches > 0) {
        Forget(queue.held, save.file);
        queue.held.push_back(std::move(save));
    } else {
        Commit({std::move(save)});
    }
}

} // namespace

void Write(const fs::path& file, std::string content) {
    Ask({file, std::move(content)});
}

void Remove(const fs::path& file) {
    Ask({file, std::nullopt});
}

void Retry() {
    if (TryAll()) {
        OnDiskFull.Raise();
        TryAll();
    }
    // Once for each file, however often it is tried.
    Queue& queue = Saves();
    if (!queue.journalError.empty() && !std::exchange(queue.hasJournalFailed, true)) {
        Log::Error("A save has to wait for the disk: {}", queue.journalError);
    }
    for (Save& save : queue.waiting) {
        if (!save.error.empty() && !std::exchange(save.hasFailed, true)) {
            Log::Error("A save has to wait for the disk: {}", save.error);
        }
    }
}

Batch::Batch() {
    ++Saves().openBatches;
}

Batch::~Batch() {
    if (Queue& queue = Saves(); --queue.openBatches == 0) {
        Commit(std::exchange(queue.held, {}));
    }
}

void Settle() {
    try {
        const auto text = Files::Read(JournalFile());
        if (!text) {
            return;
        }
        auto saves = Decode(*text);
        if (!saves) {
            Log::Warning("A change that was cut short cannot be read, and is kept as {}",
                         Files::MoveAside(JournalFile()).filename().string());
            return;
        }
        Log::Info("Finishing a change of {} files that was cut short", saves->size());
        Saves().isJournalOnDisk = true;
        Commit(std::move(*saves));
    } catch (const std::system_error& error) {
        Log::Error("A change that was cut short cannot be finished: {}", error.what());
    }
}

} // namespace Engine::Saves
