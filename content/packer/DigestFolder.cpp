/*
 * Names files by the first 16 hex digits of a SHA-256 and notes in `added` the names that this run
 * used. `Sweep` must come after the last `Add`, or it deletes files that are still wanted.
 */
#include "content/packer/DigestFolder.h"

#include <algorithm>
#include <cctype>

#include "content/Files.h"
#include "engine/base/Digest.h"

namespace Content {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t NameLength = 16;

bool IsDigest(const std::string& name) {
    return name.size() == NameLength &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

} // namespace

std::string DigestFolder::Add(std::string_view ingredients, std::string_view extension,
                              const std::function<std::string()>& make) {
    std::string name = Engine::Digest::Hex(Engine::Digest::Sha256(ingredients)).substr(0, NameLength).append(extension);
    // A file that exists is taken as it is, so `ingredients` must change whenever the bytes would.
    if (!fs::exists(folder / name)) {
        WriteFile(folder / name, make());
    }
    added.insert(name);
    return name;
}

std::string DigestFolder::Add(std::string_view bytes, std::string_view extension) {
    return Add(bytes, extension, [bytes] { return std::string(bytes); });
}

void DigestFolder::Sweep() const {
    for (const fs::path& file : fs::directory_iterator(folder)) {
        // A name that is not 16 hex digits, such as "notes.txt", is left alone.
        if (IsDigest(file.stem()) && !added.contains(file.filename())) {
            fs::remove(file);
        }
    }
}

} // namespace Content
