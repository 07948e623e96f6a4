/*
 * Provides the stopwatch, the best-of-rounds loops and the forked copy that the benchmarks are
 * built on. Results come back from the copy through a pipe as raw bytes.
 */
#include "tests/bench/Measure.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>

#include <fmt/format.h>
#include <sys/wait.h>

#include "engine/system/storage/Descriptor.h"

namespace Testing {
namespace {

// Any finished round beats this starting value.
constexpr double Unmeasured = std::numeric_limits<double>::infinity();

} // namespace

double Milliseconds(const Engine::Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double BestMilliseconds(const Engine::Action& work) {
    constexpr int Rounds = 15;
    double best = Unmeasured;
    for (int round = 0; round < Rounds; ++round) {
        best = std::min(best, Milliseconds(work));
    }
    return best;
}

Comparison InTurn(int rounds, const Measurement& measured, const Measurement& yardstick) {
    Comparison best{Unmeasured, Unmeasured};
    for (int round = 0; round < rounds; ++round) {
        // The two minima may come from different rounds: (12, 10) and (11, 13) give 11 against 10.
        best.measured = std::min(best.measured, measured());
        best.yardstick = std::min(best.yardstick, yardstick());
    }
    return best;
}

void BareWrite(const std::filesystem::path& path, std::string_view bytes) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    // Must precede fsync, which knows nothing of bytes still in the stdio buffer.
    std::fflush(file.get());
    fsync(fileno(file.get()));
}

void RunInCopy(const Engine::Action& work, std::span<std::byte> result) {
    std::array ends{-1, -1};
    const bool hasPipe = pipe(ends.data()) == 0;
    const Engine::Descriptor reader(ends[0]);
    const Engine::Descriptor writer(ends[1]);
    // Otherwise the copy would inherit unwritten text and print it a second time.
    std::fflush(nullptr);

    const pid_t child = hasPipe ? fork() : -1;
    if (child == 0) {
        bool succeeded = false;
        try {
            work();
            // The result must fit into the pipe's buffer, because the parent reads only after the
            // child has ended.
            succeeded = write(writer.Number(), result.data(), result.size()) == std::ssize(result);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        std::fflush(nullptr);
        // The temporary folders belong to the parent, so no destructor may run here.
        _exit(succeeded ? 0 : 1);
    }

    int status = 0;
    // The read comes last: the parent holds a write end too, so reading an empty pipe would block.
    // Status 0 tells that the bytes are there.
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0 ||
        read(reader.Number(), result.data(), result.size()) != std::ssize(result)) {
        throw std::runtime_error("The measuring process failed.");
    }
}

} // namespace Testing
