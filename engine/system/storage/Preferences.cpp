/*
 * Keeps the preferences of the current data folder in memory, loading them from one JSON file on
 * first use and again when the folder changes. Getters and setters work on that copy, and setters
 * only mark it as changed; saving hands the whole map to the save queue. A refused read is
 * remembered, which holds back saving until a later read succeeds.
 */
#include "engine/system/storage/Preferences.h"

#include <optional>
#include <system_error>

#include "engine/base/Immortal.h"
#include "engine/base/Json.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"
#include "engine/system/storage/Saves.h"

namespace Engine::Preferences {
namespace {

struct Store {
    std::filesystem::path folder;
    ValueMap entries;
    bool changed = false;
    /// Why the disk refused the file; none once it has been read. Until then nothing is written over it.
    std::optional<std::system_error> refusal;
};

Store& Held() {
    static Immortal<Store> store;
    return store.value;
}

const Lifetime::Enrolment fresh([] { Held() = {}; });

std::filesystem::path FileIn(const std::filesystem::path& folder) {
    return folder / "preferences.json";
}

/// Only contents that cannot be parsed are damage, and cost only themselves. A file that the disk refuses to give, or
/// to move aside, stays where it is; what is set meanwhile comes after what it holds.
void Read(Store& store) {
    const std::filesystem::path file = FileIn(store.folder);
    try {
        ValueMap entries;
        try {
            // Goes through the save queue, so content still waiting for the disk is seen before
            // the older file. A missing file counts as an empty map.
            entries = ParseJson(Saves::Read(file).value_or("{}")).AsMap();
        } catch (const ValueError& error) {
            Log::Warning("The preferences are damaged ({}), and are kept as {}", error.what(),
                         Files::MoveAside(file).filename().string());
        }
        // What was read wins: with volume 3 set in memory and 5 in the file, 5 stays. A key that
        // only memory has is added, and marks the store as changed so that it gets written.
        for (auto& [key, value] : store.entries) {
            if (!entries.contains(key)) {
                entries.insert_or_assign(key, std::move(value));
                store.changed = true;
            }
        }
        store.entries = std::move(entries);
        store.refusal.reset();
    } catch (const std::system_error& error) {
        if (!store.refusal) {
            Log::Error("The preferences cannot be read, and wait for the disk: {}", error.what());
        }
        store.refusal = error;
    }
}

Store& Loaded() {
    if (const auto& folder = Folders::Data(); Held().folder != folder) {
        // The folder is set before the read, which takes the file's path from it.
        Held() = {.folder = folder};
        Read(Held());
    }
    return Held();
}

template <class T>
const T* Find(std::string_view key) {
    const ValueMap& entries = Loaded().entries;
    const auto found = entries.find(std::string(key));
    return found == entries.end() ? nullptr : found->second.If<T>();
}

void Set(std::string_view key, Value value) {
    Store& store = Loaded();
    // Setting an equal value again leaves the mark alone, so it causes no write.
    if (Value& entry = store.entries[std::string(key)]; entry != value) {
        entry = std::move(value);
        store.changed = true;
    }
}

} // namespace

bool HasKey(std::string_view key) {
    return Loaded().entries.contains(std::string(key));
}

int GetInt(std::string_view key, int defaultValue) {
    const auto* number = Find<std::int64_t>(key);
    // A stored 3000000000 does not fit a 32-bit int and gives the default, not a wrapped number.
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : defaultValue;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(defaultValue);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void DeleteKey(std::string_view key) {
    if (Store& store = Loaded(); store.entries.erase(std::string(key))) {
        store.changed = true;
    }
}

void EnsureRead() {
    if (Store& store = Loaded(); store.refusal) {
        Read(store);
        if (store.refusal) {
            throw *store.refusal;
        }
    }
}

void Save() {
    // Uses the store as it stands, so saving neither triggers a first read nor throws when no data
    // folder is chosen.
    if (Store& store = Held(); store.changed && !store.refusal) {
        // Cleared before the write, which may run listeners: a preference that one of them sets
        // marks the store again and is not lost. If the disk fails, the queue keeps the content.
        store.changed = false;
        Saves::Write(FileIn(store.folder), WriteJson(store.entries));
    }
}

} // namespace Engine::Preferences
