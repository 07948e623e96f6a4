#include "platform/desktop/Journal.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "engine/base/Json.h"
#include "engine/system/storage/Folders.h"

namespace Platform::Desktop {

namespace {

constexpr std::size_t MaxWaitingLines = 1000;

} // namespace

Journal::Journal(std::string sdk) : sdk(std::move(sdk)) {}

void Journal::SetConsent(bool granted) {
    consent = granted;
    const auto lines = std::exchange(waiting, {});
    if (granted) {
        for (const auto& line : lines) {
            Append(line);
        }
    }
}

void Journal::Write(std::string_view call, const Engine::ValueMap& details) {
    Engine::ValueMap entry{{"time", Engine::DateTime::UtcNow()}, {"call", call}};
    for (const auto& [name, value] : details) {
        entry.insert_or_assign(name, value);
    }
    std::string line = Engine::WriteJson(std::move(entry)) + '\n';

    if (HasConsent()) {
        Append(line);
    } else if (!consent && waiting.size() < MaxWaitingLines) {
        waiting.push_back(std::move(line));
    }
}

std::filesystem::path Journal::File() const {
    return Engine::Folders::Data() / "journal" / (sdk + ".jsonl");
}

void Journal::Append(const std::string& line) const {
    const auto file = File();
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        std::filesystem::create_directories(file.parent_path(), error);
    } else if (size > MaxFileBytes) {
        std::filesystem::rename(file, file.parent_path() / (sdk + ".1.jsonl"), error);
    }
    std::ofstream(file, std::ios::app | std::ios::binary) << line;
}

} // namespace Platform::Desktop
