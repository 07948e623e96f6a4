/*
 * Keeps calls as lines of JSON, held back until consent is known. Write builds a line and then
 * appends, queues or drops it, depending on whether consent is granted, undecided or refused;
 * SetConsent settles the queue. Append moves a file that has grown too large aside and opens the
 * current one anew for each line.
 */
#include "platform/desktop/Journal.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Json.h"
#include "engine/system/storage/Descriptor.h"
#include "engine/system/storage/Folders.h"

namespace Platform::Desktop {

namespace {

// While consent is undecided, lines past this count are dropped, so the oldest are the ones kept.
constexpr std::size_t MaxWaitingLines = 1000;

/// Appends the line, or nothing: what a full disk takes of a line goes again, so that the next line does not join it.
void WriteWhole(const std::filesystem::path& file, std::string_view line) {
    const Engine::Descriptor output(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    if (!output) {
        return;
    }
    // The length to cut back to: if only 120 of 200 bytes fit after the first 5000, the file
    // returns to 5000.
    const off_t start = lseek(output.Number(), 0, SEEK_END);
    while (!line.empty()) {
        const ssize_t count = write(output.Number(), line.data(), line.size());
        if (count > 0) {
            line.remove_prefix(static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            // Where even this fails, the part stays, as it would have anyway.
            [[maybe_unused]] const int undone = start >= 0 ? ftruncate(output.Number(), start) : -1;
            return;
        }
    }
}

} // namespace

Journal::Journal(std::string sdk) : sdk(std::move(sdk)) {}

void Journal::SetConsent(bool granted) {
    consent = granted;
    // Empties the queue for either answer, so that a second call cannot write the same lines
    // again.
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
        // A detail named "time" or "call" replaces the value set above.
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
    WriteWhole(file, line);
}

} // namespace Platform::Desktop
