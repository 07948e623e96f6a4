#pragma once

#include <filesystem>

#include "framework/core/persistence/storage/IDataStorage.h"

namespace Talvek::Persistence {

/// Gives every form of writing and deleting in terms of a few steps on the medium. The asynchronous forms do their work
/// at once and hand back a finished future, which carries any failure.
class AbtractDataStorage : public IDataStorage {
public:
    std::future<void> WriteAsync(const std::string& key, const std::string& data) final;
    std::future<void> WriteAsync(const Values& values) final;
    void Write(const std::string& key, const std::string& data) final;
    void Write(const Values& values) final;
    [[nodiscard]] std::future<std::optional<std::string>> ReadAsync(const std::string& key) const final;
    void Delete(const std::string& key) final;
    void Delete(const std::vector<std::string>& keys) final;
    std::string CopyAside(const std::string& key) final;
    std::string MoveAside(const std::string& key) override;

    /// The key as a path below the data folder. Throws `std::invalid_argument` for one that would leave it.
    [[nodiscard]] static std::filesystem::path GetFilePath(std::string_view key);

private:
    virtual void Put(const std::string& key, const std::string& data) = 0;
    virtual void Remove(const std::string& key) = 0;
    /// Runs once after each batch of changes.
    virtual void Flush() {}
};

} // namespace Talvek::Persistence
