#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"

/// Writes the files that hold the player's progress. What the disk refuses waits in memory, so that no rule of the game
/// is cut short halfway by a failed save.
namespace Engine::Saves {

/// The newest content asked for, be it still waiting or held by a batch; nothing for a file that does not exist or
/// is to be removed. Whatever reads a saved file reads it so, lest older content be read and saved again over newer.
[[nodiscard]] std::optional<std::string> Read(const std::filesystem::path& file);
/// Whether `Read` would give content.
[[nodiscard]] bool Exists(const std::filesystem::path& file);

/// Replaces the file as `Files::Write` does, after trying those that still wait.
void Write(const std::filesystem::path& file, std::string content);
/// Removes the file, along with any content that waits for it.
void Remove(const std::filesystem::path& file);
/// Tries the waiting files again. The frame loop does so too, on losing focus and at quit, and the program once it
/// can make room and tell the player, so as to finish a change that a kill cut short.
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

/// Runs `action` once every file asked for before it is on the disk: those of the open batches and those that wait,
/// so at once when there are none. What a change causes, an event that tells of it or a screen that shows it, so never
/// comes before the change itself, however a kill falls. Held actions run once, in the order asked, when a later try
/// writes their files, and what one of them asks for runs within it once its own files are written, whatever waits
/// after them; those still held when the program ends are dropped with the change. An exception that escapes a held
/// action is logged and ends only that action.
void AfterWrite(Action action);

/// At most so many actions are held; past that the oldest go, with a count in the log. They are reports, some ten for
/// each answer, so an hour of play that never lets the disk write makes far fewer.
inline constexpr std::size_t MaxHeldActions = 30000;

/// A change, for what tells of it later.
struct Change {
    std::uint64_t number = 0;
};

/// The change under way: that of the open batches, else the last one asked for.
[[nodiscard]] Change Current();

/// While it lives, `AfterWrite` holds what it is given until `change` is written, not the newest change: a report that
/// is made late, such as that of an answer once the player has rated it, so waits for no change made since.
class Reporting {
public:
    explicit Reporting(Change change);
    Reporting(const Reporting&) = delete;
    Reporting& operator=(const Reporting&) = delete;
    ~Reporting();

private:
    std::optional<std::uint64_t> outer;
};

/// Takes up the change that a kill cut short in the data folder: its files wait as if the disk had refused them, until
/// the next try. The first use of the saves in a data folder does so on its own, before anything is read there.
void Settle();

/// Raised from within the first try that fails, be it that of a change cut short, and not again before every waiting
/// file has been written.
inline Event<> OnDiskFailed;
/// Raised when a save finds the disk full, before it is tried once more: what can be fetched again makes room. A save
/// that a listener makes is tried and told of with that one, and raises nothing.
inline Event<> OnDiskFull;
/// Raised when that try finds the disk full still, before a last one: what would be missed most makes room too.
inline Event<> OnDiskStillFull;

inline const Lifetime::Enrolment freshEvents{[] {
    OnDiskFailed.Clear();
    OnDiskFull.Clear();
    OnDiskStillFull.Clear();
}};

} // namespace Engine::Saves
