/*
 * Runs the benchmark targets through Google Benchmark and prints a table of ratios and limits.
 * Main registers the targets, Measure runs one in a process of its own and stores its figures as
 * counters, and TargetTable reads those counters back by name. The exit code is 0 only if no
 * reported target failed or missed its limit.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "tests/bench/Measure.h"

namespace Testing {
namespace {

void Measure(benchmark::State& state, const Target& target) {
    for ([[maybe_unused]] const auto iteration : state) {
        try {
            const auto [measured, yardstick] = InOwnProcess(target.compare);
            state.counters = {{"measured", measured},
                              {"yardstick", yardstick},
                              {"ratio", measured / yardstick},
                              {"limit", target.limit}};
            state.SetLabel(target.unit);
        } catch (const std::exception& error) {
            // A skipped run carries no counters, and that is how Judge recognises a failure.
            state.SkipWithError(error.what());
        }
    }
}

/// Prints each ratio beside its target.
class TargetTable : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override {
        PrintBasicContext(&GetErrorStream(), context);
        fmt::print("{:<32}{:>13}{:>13}{:>9}{:>9}\n", "", "measured", "against", "ratio", "target");
        // The library runs no benchmarks if this returns false.
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Leaves out the summary rows, such as mean and median, that the library adds for
            // repeated runs.
            if (run.run_type == Run::RT_Iteration) {
                fmt::print("{:<32}{}\n", run.run_name.function_name, Judge(run));
            }
        }
    }

    // Stays true when nothing has run.
    [[nodiscard]] bool AreAllMet() const { return areAllMet; }

private:
    std::string Judge(const Run& run) {
        if (run.counters.empty()) {
            areAllMet = false;
            return "FAILED";
        }
        const auto figure = [&](const char* name) { return run.counters.at(name).value; };
        // A ratio of 0 / 0 is not a number, compares false and so counts as missed.
        const bool isMet = figure("ratio") <= figure("limit");
        areAllMet = areAllMet && isMet;
        // A figure takes 10 + 1 + 2 characters, which fits the header's 13 as long as units have
        // two letters.
        return fmt::format("{1:>10.2f} {0}{2:>10.2f} {0}{3:>9.3f}{4:>9}  {5}", run.report_label, figure("measured"),
                           figure("yardstick"), figure("ratio"), figure("limit"), isMet ? "met" : "MISSED");
    }

    bool areAllMet = true;
};

} // namespace
} // namespace Testing

int main(int argc, char** argv) {
    using namespace Testing;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    for (const auto& topic :
         {LaunchTargets(), FrameTargets(), MemoryTargets(), PersistenceTargets(), QuizTargets(), RulesTargets()}) {
        for (const Target& target : topic) {
            // One iteration is fixed because the comparisons repeat their own rounds.
            benchmark::RegisterBenchmark(target.name.c_str(), Measure, target)->Iterations(1);
        }
    }
    TargetTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    return table.AreAllMet() ? 0 : 1;
}
