#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// A fresh folder, private to the user, that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder() : TemporaryFolder(std::filesystem::temp_directory_path()) {}
    explicit TemporaryFolder(const std::filesystem::path& parent);
    /// Takes over the folder that a killed process has left under the same `tag`, which no running one may be using.
    TemporaryFolder(const std::filesystem::path& parent, std::string_view tag);
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace Engine
