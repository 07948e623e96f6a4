#include "engine/base/LogFile.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::Log {
namespace {

/// Older files are named as they always were: `brindlemoor.1.log` is the one before `brindlemoor.log`.
std::filesystem::path Rotated(const std::filesystem::path& file, std::size_t index) {
    return spdlog::sinks::rotating_file_sink_mt::calc_filename(file.string(), index);
}

/// Writes all of `bytes`, or returns false.
bool WriteAll(int descriptor, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(descriptor, bytes, count);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

LogFile::LogFile(std::filesystem::path file, std::size_t maxSize, std::size_t rotatedFiles)
    : file(std::move(file)), maxSize(maxSize), rotatedFiles(rotatedFiles) {
    Open();
}

LogFile::~LogFile() {
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

void LogFile::Open() {
    descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "The log cannot be opened");
    }
    struct stat status {};
    size = ::fstat(descriptor, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
}

void LogFile::Rotate() {
    ::close(descriptor);
    descriptor = -1;
    for (std::size_t index = rotatedFiles; index > 0; --index) {
        std::error_code ignored;
        std::filesystem::rename(Rotated(file, index - 1), Rotated(file, index), ignored);
    }
    Open();
}

void LogFile::sink_it_(const spdlog::details::log_msg& message) {
    spdlog::memory_buf_t line;
    formatter_->format(message, line);
    waiting.append(line.data(), line.size());
    // What a full disk refused waits for the next line, the oldest going first once it takes too much room.
    while (waiting.size() > MaxWaiting) {
        waiting.erase(0, waiting.find('\n') + 1);
    }
    if (size > 0 && size + waiting.size() > maxSize) {
        Rotate();
    }
    const off_t start = ::lseek(descriptor, 0, SEEK_END);
    if (WriteAll(descriptor, waiting.data(), waiting.size())) {
        size = static_cast<std::size_t>(start) + waiting.size();
        waiting.clear();
        return;
    }
    // A full disk takes part of a line: what it took goes, so the file never holds half a line.
    const int error = errno;
    if (start >= 0 && ::ftruncate(descriptor, start) == 0) {
        size = static_cast<std::size_t>(start);
    }
    throw std::system_error(error, std::generic_category(), "A line of the log cannot be written");
}

} // namespace Engine::Log
