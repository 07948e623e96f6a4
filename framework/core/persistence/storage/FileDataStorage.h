#pragma once

#include "engine/system/storage/Files.h"
#include "framework/core/persistence/storage/AbtractDataStorage.h"

namespace Talvek::Persistence {

/// One file a key. A write replaces its file in one step, so a failed one leaves the old content.
class FileDataStorage : public AbtractDataStorage {
public:
    [[nodiscard]] std::string_view FileExtension() const override { return fileExtension; }
    [[nodiscard]] bool HasKey(const std::string& key) const override;
    [[nodiscard]] std::optional<std::string> Read(const std::string& key) const override;
    std::string MoveAside(const std::string& key) override;

protected:
    FileDataStorage(std::string_view fileExtension, Engine::Files::Durability durability)
        : fileExtension(fileExtension), durability(durability) {}

private:
    void Put(const std::string& key, const std::string& data) override;
    void Remove(const std::string& key) override;

    std::string fileExtension;
    Engine::Files::Durability durability;
};

/// Writes UTF-8 files, and also reads those that an editor has given a byte-order mark.
class TextDataStorage : public FileDataStorage {
public:
    explicit TextDataStorage(std::string_view fileExtension,
                             Engine::Files::Durability durability = Engine::Files::Durability::Flushed)
        : FileDataStorage(fileExtension, durability) {}

    [[nodiscard]] std::string_view Id() const override { return "textDataStorage"; }
    [[nodiscard]] std::optional<std::string> Read(const std::string& key) const override;
};

/// Files of bytes that can be fetched again, so a write does not wait for the disk.
class BinaryDataStorage : public FileDataStorage {
public:
    BinaryDataStorage() : FileDataStorage(".bin", Engine::Files::Durability::Cached) {}

    [[nodiscard]] std::string_view Id() const override { return "binaryDataStorage"; }
};

} // namespace Talvek::Persistence
