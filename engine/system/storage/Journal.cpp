#include "engine/system/storage/Journal.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include <fmt/format.h>

#include "engine/base/Digest.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"

namespace Engine::Journal {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view EndLine = "end";

std::optional<std::string_view> TakeLine(std::string_view& text) {
    const auto end = text.find('\n');
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

/// Whether a change may write or remove `file`: links followed, it stays within the data folder, and it is no folder
/// nor below a file.
bool MayChange(const fs::path& file) {
    std::error_code error;
    const fs::path real = fs::weakly_canonical(file, error);
    const fs::path& data = Folders::Data();
    const bool isWithin =
        !error && real != data && std::mismatch(data.begin(), data.end(), real.begin(), real.end()).first == data.end();
    if (!isWithin || fs::is_directory(real, error)) {
        return false;
    }
    fs::path folder = real.parent_path();
    while (!fs::exists(folder, error) && folder != data) {
        folder = folder.parent_path();
    }
    return fs::is_directory(folder, error);
}

constexpr char Escape = '\\';

bool IsControl(char byte) {
    return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f;
}

/// A name may hold any byte but NUL, a line break too, so each control character is written as "\xNN" and the escape
/// itself doubled: a path then ends where its line does.
std::string Escaped(std::string_view name) {
    std::string text;
    for (const char byte : name) {
        if (byte == Escape) {
            text += "\\\\";
        } else if (IsControl(byte)) {
            text += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
        } else {
            text += byte;
        }
    }
    return text;
}

/// Nothing for an escape that the journal does not write.
std::optional<std::string> Unescaped(std::string_view text) {
    std::string name;
    while (!text.empty()) {
        const char byte = text.front();
        text.remove_prefix(1);
        if (byte != Escape) {
            name += byte;
        } else if (text.starts_with(Escape)) {
            name += Escape;
            text.remove_prefix(1);
        } else {
            unsigned code = 0;
            const std::string_view digits = text.substr(std::min<std::size_t>(text.size(), 1), 2);
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
            if (!text.starts_with('x') || digits.size() != 2 || error != std::errc{} ||
                end != digits.data() + digits.size()) {
                return std::nullopt;
            }
            name += static_cast<char>(code);
            text.remove_prefix(3);
        }
    }
    return name;
}

std::optional<fs::path> TakePath(std::string_view escaped) {
    const auto relative = Unescaped(escaped);
    auto file = relative ? Files::Inside(Folders::Data(), *relative) : std::nullopt;
    return file && MayChange(*file) ? file : std::nullopt;
}

std::optional<Entry> TakeEntry(std::string_view line, std::string_view& text) {
    if (line.starts_with("remove ")) {
        const auto file = TakePath(line.substr(7));
        return file ? std::optional(Entry{*file, std::nullopt}) : std::nullopt;
    }
    if (!line.starts_with("write ")) {
        return std::nullopt;
    }
    line.remove_prefix(6);
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), size);
    const auto file = error == std::errc{} && end != line.data() + line.size() && *end == ' '
                          ? TakePath(line.substr(end + 1 - line.data()))
                          : std::nullopt;
    if (!file || text.size() <= size || text[size] != '\n') {
        return std::nullopt;
    }
    Entry entry{*file, std::string(text.substr(0, size))};
    text.remove_prefix(size + 1);
    return entry;
}

} // namespace

// Each file is a line "write SIZE PATH" followed by its bytes and a line end, or a line "remove PATH"; the paths are
// those within the data folder, escaped. A line "end DIGEST" closes the list, with the MD5 of all that comes before it.
void Writer::Add(const fs::path& file, const std::optional<std::string>& content) {
    const fs::path relative = file.lexically_relative(Folders::Data());
    if (content) {
        text += fmt::format("write {} {}\n", content->size(), Escaped(relative.string()));
        text += *content;
        text += '\n';
    } else {
        text += fmt::format("remove {}\n", Escaped(relative.string()));
    }
}

std::string Writer::Close() && {
    return fmt::format("{}{} {}\n", text, EndLine, Digest::Hex(Digest::Md5(text)));
}

// A journal of an earlier version ends without its digest.
std::optional<std::vector<Entry>> Read(std::string_view journal) {
    std::vector<Entry> entries;
    std::string_view text = journal;
    for (auto line = TakeLine(text); line; line = TakeLine(text)) {
        if (line->starts_with(EndLine) && (line->size() == EndLine.size() || (*line)[EndLine.size()] == ' ')) {
            const std::string_view body = journal.substr(0, line->data() - journal.data());
            const bool isIntact =
                line->size() == EndLine.size() || line->substr(EndLine.size() + 1) == Digest::Hex(Digest::Md5(body));
            return isIntact && text.empty() ? std::optional(std::move(entries)) : std::nullopt;
        }
        auto entry = TakeEntry(*line, text);
        if (!entry) {
            return std::nullopt;
        }
        entries.push_back(std::move(*entry));
    }
    return std::nullopt;
}

} // namespace Engine::Journal
