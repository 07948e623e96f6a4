/*
 * Keeps texts in an ordered in-memory map, where saving a key again replaces its text and the
 * contents go with the object.
 */
#pragma once

#include <map>

#include "framework/core/persistence/storage/AbtractDataStorage.h"

namespace Talvek::Persistence {

/// Texts that last as long as the storage does.
class RamDataStorage : public AbtractDataStorage {
public:
    [[nodiscard]] std::string_view Id() const override { return "ramDataStorage"; }
    [[nodiscard]] std::string_view FileExtension() const override { return {}; }
    [[nodiscard]] bool HasKey(const std::string& key) const override { return data.contains(key); }

    [[nodiscard]] std::optional<std::string> Read(const std::string& key) const override {
        // The test comes first because at throws for a missing key; the caller gets its own copy
        // of the text.
        return HasKey(key) ? std::optional(data.at(key)) : std::nullopt;
    }

private:
    void Put(const std::string& key, const std::string& text) override { data[key] = text; }
    void Remove(const std::string& key) override { data.erase(key); }

    std::map<std::string, std::string> data;
};

} // namespace Talvek::Persistence
