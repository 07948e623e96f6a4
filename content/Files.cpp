/*
 * Reads the sources of the content tools and writes what is made from them, and words the faults
 * that it looks for as an `Error` naming the file or the line. Lists and JSON pass through
 * `ReadSourceText`, which drops a byte order mark, while `ReadFile` gives the bytes untouched and
 * so serves for pictures too.
 */
#include "content/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/Json.h"
#include "engine/base/Text.h"

namespace Content {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// What an editor saved, without the mark that some put in front of it.
std::string ReadSourceText(const fs::path& file) {
    std::string text = ReadFile(file);
    if (text.starts_with(ByteOrderMark)) {
        text.erase(0, ByteOrderMark.size());
    }
    return text;
}

} // namespace

std::string ReadFile(const fs::path& file) {
    // Opening a pipe or a device would wait for a writer, or read for ever.
    std::error_code failure;
    if (!fs::is_regular_file(file, failure)) {
        throw Error(fmt::format("cannot read {}: {}", file.string(),
                                fs::exists(file, failure) ? "it is not a regular file" : "it is missing"));
    }
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw Error(fmt::format("cannot read {}", file.string()));
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<Line> ReadLines(const fs::path& file) {
    std::vector<Line> lines;
    int number = 0;
    for (std::string& line : Engine::Text::Split(ReadSourceText(file), '\n')) {
        // Counted before blank lines and comments are dropped, so that the number is the one an
        // editor shows.
        ++number;
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        std::string place = fmt::format("{}:{}", file.string(), number);
        // A list saved in another encoding would lose its accents to replacement marks without a word.
        if (Engine::Text::Repair(line) != line) {
            throw Error(place + ": the list is not UTF-8; save it as UTF-8");
        }
        // The "#" is looked for after trimming, so an indented one starts a comment too.
        if (const std::string_view text = Engine::Text::Trim(line); !text.empty() && !text.starts_with('#')) {
            lines.push_back({std::move(place), std::string(text)});
        }
    }
    return lines;
}

Engine::ValueMap ReadJsonObject(const fs::path& file) {
    const std::string json = ReadSourceText(file);
    return At(file.string(), [&]() -> Engine::ValueMap { return Engine::ParseJson(json).AsMap(); });
}

void RequireOutputFolder(const fs::path& source, const fs::path& output) {
    if (fs::exists(output) && !fs::is_directory(output)) {
        throw Error(fmt::format("{} is a file, not a folder", output.string()));
    }
    // Canonical paths make "lists/../out" and "out" comparable, and the weak form accepts an
    // output folder that does not exist yet.
    const fs::path sources = fs::weakly_canonical(source);
    const fs::path made = fs::weakly_canonical(output);
    // Compares whole path components, and `in1` reaches the end only when all of `sources` begins
    // `made`. For a source "/a/src", the output "/a/src/out" is refused, but "/a/src2" passes.
    if (std::ranges::mismatch(sources, made).in1 == sources.end()) {
        throw Error(made == sources
                        ? fmt::format("{} is the source folder itself", output.string())
                        : fmt::format("{} lies inside the source folder {}", output.string(), source.string()));
    }
    std::error_code failure;
    if (fs::create_directories(output, failure); failure) {
        throw Error(fmt::format("cannot make the folder {}: {}", output.string(), failure.message()));
    }
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // The draft lies beside its target, because a rename cannot cross from one file system to
    // another.
    const fs::path draft = file.string() + ".tmp";
    // Flushing inside the condition brings out a full disk here, before the rename puts the draft
    // over the old file.
    if (!(std::ofstream(draft, std::ios::binary) << bytes << std::flush)) {
        throw Error(fmt::format("cannot write {}", file.string()));
    }
    fs::rename(draft, file);
}

std::vector<fs::path> ListFolder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> entries;
    for (const fs::path& entry : fs::directory_iterator(folder)) {
        if (entry.extension() == extension) {
            entries.push_back(entry);
        }
    }
    // A directory iterator has no fixed order, so sorting is what makes the result the same in
    // every run.
    std::ranges::sort(entries);
    return entries;
}

} // namespace Content
