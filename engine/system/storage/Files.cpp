/*
 * Reads, replaces, removes and renames whole files through system calls, turning a failure into an
 * exception that names the file. A replacement goes to a draft beside the target and is renamed
 * over it once complete. When the caller wants it flushed, the draft is synced before the rename
 * and the folder after it. No state is kept between calls.
 */
#include "engine/system/storage/Files.h"

#include <array>

#include <fcntl.h>
#include <fmt/format.h>

#include "engine/system/storage/Descriptor.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

void WriteWhole(const fs::path& file, std::string_view content, Durability durability) {
    // A link in the place of the draft would take the content out of its folder. The failure removes it.
    const Descriptor output(
        open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!output) {
        ThrowFileError("create", file);
    }
    while (!content.empty()) {
        // One call may take only part of the content: 4 bytes of 10 leave 6 for the next round. A
        // signal that interrupts it before any byte is taken just repeats it.
        const ssize_t count = write(output.Number(), content.data(), content.size());
        if (count >= 0) {
            content.remove_prefix(count);
        } else if (errno != EINTR) {
            ThrowFileError("write", file);
        }
    }
    // Comes before the rename, since a power cut could otherwise leave the final name on a file
    // whose bytes never reached the disk.
    if (durability == Durability::Flushed && fdatasync(output.Number()) != 0) {
        ThrowFileError("flush", file);
    }
}

/// Makes a rename last. Some file systems cannot, and the file is whole either way.
void FlushFolder(const fs::path& folder) {
    if (const Descriptor entries{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)}) {
        fsync(entries.Number());
    }
}

} // namespace

std::optional<std::string> Read(const fs::path& file) {
    const Descriptor input(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        ThrowFileError("open", file);
    }
    std::string content;
    std::array<char, 1 << 16> buffer;
    // Zero marks the end of the file and ends the loop; a failure is -1, which enters the body to
    // be repeated or thrown.
    while (const ssize_t count = read(input.Number(), buffer.data(), buffer.size())) {
        if (count > 0) {
            content.append(buffer.data(), count);
        } else if (errno != EINTR) {
            ThrowFileError("read", file);
        }
    }
    return content;
}

void Write(const fs::path& file, std::string_view content, Durability durability) {
    // Made absolute first, since a bare "a.json" has an empty parent, which names no folder to
    // make or flush.
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);
    // Always the same name, so that the next write clears up after a crash.
    const fs::path draft = fs::path(file) += ".tmp";
    try {
        WriteWhole(draft, content, durability);
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
    if (durability == Durability::Flushed) {
        FlushFolder(folder);
    }
}

void Remove(const fs::path& file, Durability durability) {
    if (unlink(file.c_str()) != 0) {
        if (errno == ENOENT) {
            return;
        }
        ThrowFileError("remove", file);
    }
    if (durability == Durability::Flushed) {
        FlushFolder(fs::absolute(file).parent_path());
    }
}

fs::path MoveAside(const fs::path& file) {
    fs::path aside = fs::path(file) += ".damaged";
    // With "a.json.damaged" taken, "a.json.damaged-2" is tried, then "a.json.damaged-3".
    for (int number = 2; fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    fs::rename(file, aside);
    return aside;
}

std::optional<fs::path> Inside(const fs::path& folder, std::string_view relative) {
    // Works on the text alone: "a/../b" becomes "b" and passes, while "a/../../b" becomes "../b"
    // and is refused.
    const fs::path normal = fs::path(relative).lexically_normal();
    if (normal.empty() || normal.is_absolute() || normal == "." || *normal.begin() == ".." ||
        relative.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    return folder / normal;
}

} // namespace Engine::Files
