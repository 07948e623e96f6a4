#pragma once

#include "engine/system/storage/Preferences.h"
#include "framework/core/persistence/storage/AbtractDataStorage.h"

namespace Talvek::Persistence {

/// One text of the preference store a key. While the disk refuses the store's file, every operation throws, so that
/// no default stands in for what the player has and no save replaces it.
class PreferencesDataStorage : public AbtractDataStorage {
public:
    [[nodiscard]] std::string_view Id() const override { return "preferencesDataStorage"; }
    [[nodiscard]] std::string_view FileExtension() const override { return {}; }
    [[nodiscard]] bool HasKey(const std::string& key) const override {
        Engine::Preferences::EnsureRead();
        return Engine::Preferences::HasKey(key);
    }

    [[nodiscard]] std::optional<std::string> Read(const std::string& key) const override {
        return HasKey(key) ? std::optional(Engine::Preferences::GetString(key)) : std::nullopt;
    }

private:
    void Put(const std::string& key, const std::string& data) override {
        Engine::Preferences::EnsureRead();
        Engine::Preferences::SetString(key, data);
    }
    void Remove(const std::string& key) override {
        Engine::Preferences::EnsureRead();
        Engine::Preferences::DeleteKey(key);
    }
    void Flush() override { Engine::Preferences::Save(); }
};

} // namespace Talvek::Persistence
