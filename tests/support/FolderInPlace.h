#pragma once

#include <filesystem>

namespace Testing {

/// Puts a folder in the place of a file, which the game then cannot read, whoever runs the test, until `Restore`
/// brings the file back as it was.
class FolderInPlace {
public:
    explicit FolderInPlace(std::filesystem::path file);
    void Restore() const;

private:
    std::filesystem::path file;
    std::filesystem::path aside;
};

} // namespace Testing
