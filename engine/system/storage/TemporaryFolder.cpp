#include "engine/system/storage/TemporaryFolder.h"

#include <cstdlib>

#include "engine/system/storage/Descriptor.h"

namespace Engine {

TemporaryFolder::TemporaryFolder(const std::filesystem::path& parent) {
    std::string pattern = parent / "brindlemoor-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        ThrowFileError("make a folder in", parent);
    }
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Engine
