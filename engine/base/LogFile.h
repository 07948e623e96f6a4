#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>

#include <spdlog/sinks/base_sink.h>

namespace Engine::Log {

/// A log file that takes each line whole or not at all, and keeps a few older files once it is full. The lines that a
/// full disk refuses are written with the next one that it takes.
class LogFile final : public spdlog::sinks::base_sink<std::mutex> {
public:
    /// Throws `std::system_error` when the file cannot be opened.
    LogFile(std::filesystem::path file, std::size_t maxSize, std::size_t rotatedFiles);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile() override;

protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    // Each line goes to the file as it is written, so there is nothing to flush.
    void flush_() override {}

private:
    void Open();
    void Rotate();

    /// In bytes: some dozens of lines, which tell what happened while the disk was full.
    static constexpr std::size_t MaxWaiting = 64 << 10;

    std::filesystem::path file;
    std::size_t maxSize;
    std::size_t rotatedFiles;
    int descriptor = -1;
    std::size_t size = 0;
    std::string waiting;
};

} // namespace Engine::Log
