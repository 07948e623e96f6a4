#include "engine/system/storage/Preferences.h"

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
};

Store& Held() {
    static Immortal<Store> store;
    return store.value;
}

const Lifetime::Enrolment fresh([] { Held() = {}; });

std::filesystem::path FileIn(const std::filesystem::path& folder) {
    return folder / "preferences.json";
}

ValueMap ReadEntries(const std::filesystem::path& file) {
    try {
        return ParseJson(Saves::Read(file).value_or("{}")).AsMap();
    } catch (const std::runtime_error& error) {
        Log::Warning("The preferences are damaged ({}), and are kept as {}", error.what(),
                     Files::MoveAside(file).filename().string());
        return {};
    }
}

Store& Loaded() {
    if (const auto& folder = Folders::Data(); Held().folder != folder) {
        Held() = {folder, ReadEntries(FileIn(folder))};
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

void Save() {
    if (Store& store = Held(); store.changed) {
        store.changed = false;
        Saves::Write(FileIn(store.folder), WriteJson(store.entries));
    }
}

} // namespace Engine::Preferences
