#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Event.h"

namespace Testing {

/// What something costs, and what it is held against, in one unit.
struct Comparison {
    double measured = 0;
    double yardstick = 0;
};

/// A promise about speed: `compare` gives a ratio of at most `limit`. It runs in a fresh process.
struct Target {
    std::string name;
    double limit = 1;
    std::function<Comparison()> compare;
    std::string unit = "ms";
};

/// Each file of benchmarks has one of these.
[[nodiscard]] std::vector<Target> FrameTargets();
[[nodiscard]] std::vector<Target> LaunchTargets();
[[nodiscard]] std::vector<Target> MemoryTargets();
[[nodiscard]] std::vector<Target> PersistenceTargets();
[[nodiscard]] std::vector<Target> QuizTargets();
[[nodiscard]] std::vector<Target> RulesTargets();

using Measurement = std::function<double()>;

[[nodiscard]] double Milliseconds(const Engine::Action& work);

/// The best of several rounds, which is what other programs on the machine disturb least.
[[nodiscard]] double BestMilliseconds(const Engine::Action& work);
/// Takes the two sides in turn, so that they meet the same load, and keeps the best round of each.
[[nodiscard]] Comparison InTurn(int rounds, const Measurement& measured, const Measurement& yardstick);

/// Writes and flushes a file with nothing else to do: the yardstick for a save.
void BareWrite(const std::filesystem::path& path, std::string_view bytes);

/// Runs `work` in a copy of this process, and brings back what it leaves in `result`. Throws when it fails.
void RunInCopy(const Engine::Action& work, std::span<std::byte> result);

/// The game's statics allow one start to a process. The caller must have started neither the game nor a thread.
template <class Work, class Result = std::invoke_result_t<Work>>
    requires std::is_trivially_copyable_v<Result> Result InOwnProcess(const Work& work) {
        Result result{};
        RunInCopy([&] { result = work(); }, std::as_writable_bytes(std::span(&result, 1)));
        return result;
    }

} // namespace Testing
