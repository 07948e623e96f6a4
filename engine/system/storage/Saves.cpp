#include "engine/system/storage/Saves.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <system_error>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"
#include "engine/system/storage/Journal.h"

namespace Engine::Saves {
namespace {

namespace fs = std::filesystem;

struct Save {
    fs::path file;
    /// Nothing for a file to remove.
    std::optional<std::string> content;
    /// Why the last try failed.
    std::string error;
    /// The earliest change whose content is not on the disk until this is written, since a later write of the file
    /// carries the earlier one's content too.
    std::uint64_t change = 0;
    /// The failure has been logged, which it is once for each file however often it is tried.
    bool isErrorLogged = false;
};

/// What a change causes, held until every file that it wrote is on the disk.
struct Consequences {
    std::uint64_t change = 0;
    std::deque<Action> actions;
};

struct Queue {
    /// In the order of their last writes, which callers choose with a crash in mind.
    std::vector<Save> waiting;
    /// What the open batches have asked for so far.
    std::vector<Save> held;
    /// What the open batches cause, in the order asked.
    std::vector<Action> afterWrite;
    int openBatches = 0;
    /// The number of the last change asked for.
    std::uint64_t changes = 0;
    /// In the order asked. A kill, or the end of the program, drops what is still held.
    std::deque<Consequences> consequences;
    /// The number of actions in `consequences`.
    std::size_t heldActions = 0;
    /// Those that gave way to newer ones since held actions last ran.
    std::size_t droppedActions = 0;
    /// The change that a report made now tells of, when it is not the newest.
    std::optional<std::uint64_t> reporting;
    bool isFollowing = false;
    /// While held actions run: the change that they tell of, and the number of the last change asked for before each.
    std::uint64_t followed = 0;
    std::uint64_t changesBeforeAction = 0;
    bool isMakingRoom = false;
    /// The data folder whose journal has been taken up.
    fs::path settled;
    /// Until it is really gone, a journal on the disk is replaced before any other file is written, since a start
    /// would finish it again.
    bool isJournalOnDisk = false;
    /// The journal on the disk holds the newest content of every waiting file.
    bool isJournalCurrent = false;
    /// The player has been told since the waiting files were last all written.
    bool isFailureReported = false;
    /// Why the last write or removal of the journal failed.
    std::string journalError;
    bool isJournalErrorLogged = false;
};

Queue& Saves() {
    static Immortal<Queue> queue;
    return queue.value;
}

const Lifetime::Enrolment fresh([] { Saves() = {}; });

fs::path JournalFile() {
    return Folders::Data() / "saves.journal";
}

void Forget(std::vector<Save>& saves, const fs::path& file) {
    std::erase_if(saves, [&](const Save& save) { return save.file == file; });
}

/// A change that a kill cut short waits as if the disk had refused it. One that cannot be read, or names a file that
/// it may not change, costs only itself.
void TakeUp(Queue& queue) {
    queue.isJournalOnDisk = false;
    queue.isJournalCurrent = false;
    try {
        const auto text = Files::Read(JournalFile());
        if (!text) {
            return;
        }
        auto entries = Journal::Read(*text);
        if (!entries) {
            Log::Warning("A change that was cut short cannot be read, and is kept as {}",
                         Files::MoveAside(JournalFile()).filename().string());
            return;
        }
        Log::Info("Finishing a change of {} files that was cut short", entries->size());
        const std::uint64_t change = ++queue.changes;
        for (Journal::Entry& entry : *entries) {
            Forget(queue.waiting, entry.file);
            queue.waiting.push_back(
                {.file = std::move(entry.file), .content = std::move(entry.content), .change = change});
        }
        queue.isJournalCurrent = queue.waiting.size() == entries->size();
    } catch (const std::system_error& error) {
        Log::Error("A change that was cut short cannot be finished, and gives way to the next: {}", error.what());
    }
    queue.isJournalOnDisk = true;
}

/// The queue, once it has taken up what a kill left in the data folder.
Queue& Ready() {
    Queue& queue = Saves();
    if (Folders::HasData() && queue.settled != Folders::Data()) {
        queue.settled = Folders::Data();
        TakeUp(queue);
    }
    return queue;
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
            Files::Remove(save.file);
        }
        return true;
    } catch (const std::system_error& error) {
        isDiskFull |= IsDiskFull(error);
        save.error = error.what();
        return false;
    }
}

/// Writes the journal, or removes it when nothing waits.
bool TryToChangeJournal(Queue& queue, bool& isDiskFull) {
    try {
        if (queue.waiting.empty()) {
            Files::Remove(JournalFile());
            queue.isJournalOnDisk = false;
        } else {
            Journal::Writer journal;
            for (const Save& save : queue.waiting) {
                journal.Add(save.file, save.content);
            }
            Files::Write(JournalFile(), std::move(journal).Close());
            queue.isJournalOnDisk = true;
        }
        queue.isJournalCurrent = queue.isJournalOnDisk;
        queue.isJournalErrorLogged = false;
        queue.journalError.clear();
        return true;
    } catch (const std::system_error& error) {
        isDiskFull |= IsDiskFull(error);
        queue.journalError = error.what();
        return false;
    }
}

/// True when the disk was found full. Files of one change are written only once the journal lists them all, and the
/// journal goes once every one of them is on the disk.
bool TryAll() {
    Queue& queue = Ready();
    bool isDiskFull = false;
    const bool needsJournal = queue.waiting.size() > 1 || queue.isJournalOnDisk;
    if (!queue.waiting.empty() && needsJournal && !queue.isJournalCurrent && !TryToChangeJournal(queue, isDiskFull)) {
        return isDiskFull;
    }
    for (Save& save : std::exchange(queue.waiting, {})) {
        if (!TryToApply(save, isDiskFull)) {
            queue.waiting.push_back(std::move(save));
        }
    }
    if (queue.waiting.empty() && queue.isJournalOnDisk) {
        TryToChangeJournal(queue, isDiskFull);
    }
    return isDiskFull;
}

/// Writes what waits, be it the first try of a save or a later one, and runs what that lets follow.
void Try();

void Commit(std::vector<Save> saves, std::uint64_t change) {
    Queue& queue = Ready();
    for (Save& save : saves) {
        const auto earlier = std::ranges::find(queue.waiting, save.file, &Save::file);
        const bool isWaiting = earlier != queue.waiting.end();
        save.isErrorLogged = isWaiting && earlier->isErrorLogged;
        save.change = isWaiting ? std::min(earlier->change, change) : change;
        Forget(queue.waiting, save.file);
        queue.waiting.push_back(std::move(save));
        queue.isJournalCurrent = false;
    }
    Try();
}

void Ask(Save save) {
    if (Queue& queue = Ready(); queue.openBatches > 0) {
        Forget(queue.held, save.file);
        queue.held.push_back(std::move(save));
    } else {
        Commit({std::move(save)}, ++queue.changes);
    }
}

bool IsWritten(const Queue& queue, std::uint64_t change) {
    return std::ranges::none_of(queue.waiting, [&](const Save& save) { return save.change <= change; });
}

/// The change that the open batches will make, else the last one asked for.
std::uint64_t Underway(const Queue& queue) {
    return queue.openBatches > 0 ? queue.changes + 1 : queue.changes;
}

/// The first of the held actions whose change is written.
std::deque<Consequences>::iterator FirstWritten(Queue& queue) {
    return std::ranges::find_if(queue.consequences,
                                [&](const Consequences& held) { return IsWritten(queue, held.change); });
}

/// Keeps `action` until `change` is written, dropping the oldest past the bound.
void Hold(Queue& queue, std::uint64_t change, Action action) {
    if (queue.consequences.empty() || queue.consequences.back().change != change) {
        queue.consequences.push_back({change, {}});
    }
    queue.consequences.back().actions.push_back(std::move(action));
    if (++queue.heldActions <= MaxHeldActions) {
        return;
    }
    if (queue.droppedActions++ == 0) {
        Log::Warning("More than {} reports wait for the disk, and the oldest give way", MaxHeldActions);
    }
    std::deque<Action>& oldest = queue.consequences.front().actions;
    oldest.pop_front();
    if (oldest.empty()) {
        queue.consequences.pop_front();
    }
    --queue.heldActions;
}

/// Runs what the written changes cause, in the order asked, passing over what waits for a change that is not written.
/// Not while a batch is open, nor again within an action: what one asks for comes after those already held.
void Follow() {
    Queue& queue = Saves();
    if (queue.openBatches > 0 || queue.isFollowing) {
        return;
    }
    queue.isFollowing = true;
    // Afresh after each change, since an action may write what an earlier one waits for.
    for (auto written = FirstWritten(queue); written != queue.consequences.end(); written = FirstWritten(queue)) {
        const std::deque<Action> actions = std::move(written->actions);
        queue.followed = written->change;
        queue.consequences.erase(written);
        queue.heldActions -= actions.size();
        if (const std::size_t dropped = std::exchange(queue.droppedActions, 0); dropped > 0) {
            Log::Warning("{} reports that waited for the disk gave way to newer ones", dropped);
        }
        for (const Action& action : actions) {
            queue.changesBeforeAction = queue.changes;
            Log::Guard(action);
        }
    }
    queue.isFollowing = false;
}

/// What was last asked for the file; none when nothing waits for it.
const Save* Newest(const fs::path& file) {
    const Queue& queue = Ready();
    for (const std::vector<Save>* saves : {&queue.held, &queue.waiting}) {
        if (const auto found = std::ranges::find(*saves, file, &Save::file); found != saves->end()) {
            return &*found;
        }
    }
    return nullptr;
}

} // namespace

std::optional<std::string> Read(const fs::path& file) {
    const Save* newest = Newest(file);
    return newest ? newest->content : Files::Read(file);
}

bool Exists(const fs::path& file) {
    const Save* newest = Newest(file);
    return newest ? newest->content.has_value() : fs::is_regular_file(file);
}

void Write(const fs::path& file, std::string content) {
    Ask({file, std::move(content)});
}

void Remove(const fs::path& file) {
    Ask({file, std::nullopt});
}

void Retry() {
    Try();
}

namespace {

void Try() {
    Queue& queue = Saves();
    // A save that a listener makes while room is made is tried, and told of, with the one that found the disk full.
    if (queue.isMakingRoom) {
        TryAll();
        return;
    }
    bool isDiskFull = TryAll();
    for (const Event<>* makeRoom : {&OnDiskFull, &OnDiskStillFull}) {
        if (!isDiskFull) {
            break;
        }
        queue.isMakingRoom = true;
        makeRoom->Raise();
        queue.isMakingRoom = false;
        isDiskFull = TryAll();
    }
    // Once for each file, however often it is tried.
    if (!queue.journalError.empty() && !std::exchange(queue.isJournalErrorLogged, true)) {
        Log::Error("A save has to wait for the disk: {}", queue.journalError);
    }
    for (Save& save : queue.waiting) {
        if (!save.error.empty() && !std::exchange(save.isErrorLogged, true)) {
            Log::Error("A save has to wait for the disk: {}", save.error);
        }
    }
    if (queue.waiting.empty()) {
        queue.isFailureReported = false;
    } else if (!std::exchange(queue.isFailureReported, true)) {
        OnDiskFailed.Raise();
    }
    Follow();
}

} // namespace

Batch::Batch() {
    ++Saves().openBatches;
}

void AfterWrite(Action action) {
    Queue& queue = Ready();
    // What a held action asks for tells of its change, unless the action has made one of its own since.
    const bool isOfHeldAction =
        queue.isFollowing && queue.openBatches == 0 && queue.changes == queue.changesBeforeAction;
    const std::uint64_t change = queue.reporting.value_or(isOfHeldAction ? queue.followed : Underway(queue));
    const auto isHeldUpTo = [&] {
        return std::ranges::any_of(queue.consequences, [&](const Consequences& held) { return held.change <= change; });
    };
    if (queue.openBatches > 0 && change > queue.changes) {
        queue.afterWrite.push_back(std::move(action));
    } else if (IsWritten(queue, change) && (queue.isFollowing || !isHeldUpTo())) {
        // Within the call that asks, as a listener expects; so too within a held action, where a back-end that fails
        // while it is called reports that once, rather than be called again by its own report.
        action();
    } else {
        // After whatever waits for the same change or an earlier one.
        Hold(queue, change, std::move(action));
        Follow();
    }
}

Change Current() {
    return {Underway(Ready())};
}

Reporting::Reporting(Change change) : outer(std::exchange(Saves().reporting, change.number)) {}

Reporting::~Reporting() {
    Saves().reporting = outer;
}

Batch::~Batch() {
    if (Queue& queue = Ready(); --queue.openBatches == 0) {
        // Taken first, since a batch that a listener opens while these files are written is a later change.
        const std::uint64_t change = ++queue.changes;
        for (Action& action : std::exchange(queue.afterWrite, {})) {
            Hold(queue, change, std::move(action));
        }
        Commit(std::exchange(queue.held, {}), change);
    }
}

void Settle() {
    Queue& queue = Saves();
    queue.settled = Folders::Data();
    TakeUp(queue);
}

} // namespace Engine::Saves
