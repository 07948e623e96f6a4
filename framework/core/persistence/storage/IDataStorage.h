#pragma once

#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Talvek::Persistence {

/// A flat map from keys to texts or bytes. A missing key is never an error; a failure of the medium throws.
class IDataStorage {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    virtual ~IDataStorage() = default;

    [[nodiscard]] virtual std::string_view Id() const = 0;
    /// For callers to put into their keys: no storage appends it.
    [[nodiscard]] virtual std::string_view FileExtension() const = 0;

    virtual std::future<void> WriteAsync(const std::string& key, const std::string& data) = 0;
    virtual std::future<void> WriteAsync(const Values& values) = 0;
    virtual void Write(const std::string& key, const std::string& data) = 0;
    virtual void Write(const Values& values) = 0;

    [[nodiscard]] virtual bool HasKey(const std::string& key) const = 0;
    [[nodiscard]] virtual std::future<std::optional<std::string>> ReadAsync(const std::string& key) const = 0;
    [[nodiscard]] virtual std::optional<std::string> Read(const std::string& key) const = 0;

    virtual void Delete(const std::string& key) = 0;
    virtual void Delete(const std::vector<std::string>& keys) = 0;

    /// Both keep a damaged entry under a name that is not in use, which they give. Only a move frees its key.
    virtual std::string CopyAside(const std::string& key) = 0;
    virtual std::string MoveAside(const std::string& key) = 0;
};

} // namespace Talvek::Persistence
