#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"

/// Writes the files that hold the player's progress. What the disk refuses waits in memory, so that no rule of the game
/// is cut short halfway by a failed save.
namespace Engine::Saves {

/// Replaces the file as `Files::Write` does, after trying those that still wait.
void Write(const std::filesystem::path& file, std::string content);
/// Removes the file, along with any content that waits for it.
void Remove(const std::filesystem::path& file);
/// Tries the waiting files again. The frame loop does so too, on losing focus and at quit.
void Retry();

/// Holds back the writes and removals made while it lives, and makes them at its end as one change: whenever the
/// program is killed, the next start finds all of them or none. Batches may nest; the outermost one writes.
class Batch {
public:
    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();
};

/// Finishes the change that a kill cut short in the data folder. `Folders::UseData` does so before anything is read.
void Settle();

/// Raised from within the first write that fails, and not again before every waiting file has been written.
inline Event<> OnDiskFailed;
/// Raised when a save finds the disk full, before it is tried once more: what can be fetched again makes room.
inline Event<> OnDiskFull;

inline const Lifetime::Enrolment freshEvents{[] {
    OnDiskFailed.Clear();
    OnDiskFull.Clear();
}};

} // namespace Engine::Saves
