/*
 * Renames the file to a sibling with `.aside` added and makes an empty folder under its name,
 * which `Restore` swaps back.
 */
#include "tests/support/FolderInPlace.h"

namespace Testing {

FolderInPlace::FolderInPlace(std::filesystem::path file)
    : file(std::move(file)), aside(this->file.parent_path() / (this->file.filename().string() + ".aside")) {
    std::filesystem::rename(this->file, aside);
    std::filesystem::create_directory(this->file);
}

void FolderInPlace::Restore() const {
    std::filesystem::remove(file);
    std::filesystem::rename(aside, file);
}

} // namespace Testing
