#include "content/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/Json.h"
#include "engine/base/Text.h"

namespace Content {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream || !fs::is_regular_file(file)) {
        throw Error(fmt::format("cannot read {}", file.string()));
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<Line> ReadLines(const fs::path& file) {
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& line : Engine::Text::Split(ReadFile(file), '\n')) {
        ++number;
        if (const std::string_view text = Engine::Text::Trim(line); !text.empty() && !text.starts_with('#')) {
            lines.push_back({fmt::format("{}:{}", file.string(), number), std::string(text)});
        }
    }
    return lines;
}

Engine::ValueMap ReadJsonObject(const fs::path& file) {
    const std::string json = ReadFile(file);
    return At(file.string(), [&]() -> Engine::ValueMap { return Engine::ParseJson(json).AsMap(); });
}

void RequireOutputFolder(const fs::path& source, const fs::path& output) {
    if (fs::exists(output) && !fs::is_directory(output)) {
        throw Error(fmt::format("{} is a file, not a folder", output.string()));
    }
    const fs::path sources = fs::weakly_canonical(source);
    const fs::path made = fs::weakly_canonical(output);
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
    const fs::path draft = file.string() + ".tmp";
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
    std::ranges::sort(entries);
    return entries;
}

} // namespace Content
