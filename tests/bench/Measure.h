#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include <unistd.h>

namespace Testing {

/// The best of several rounds, which is what other programs on the machine disturb least.
inline double BestSeconds(const std::function<void()>& work) {
    constexpr int Rounds = 15;
    std::chrono::duration<double> best = std::chrono::hours(1);
    for (int round = 0; round < Rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
    }
    return best.count();
}

/// Writes and flushes a file with nothing else to do: the yardstick for a save.
inline void BareWrite(const std::filesystem::path& path, std::string_view bytes) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    std::fflush(file.get());
    fsync(fileno(file.get()));
}

} // namespace Testing
