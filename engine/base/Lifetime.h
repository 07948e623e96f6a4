#pragma once

#include <cstddef>
#include <functional>
#include <utility>

namespace Engine {

/// One run of the program inside its process. The process-wide instances enrol the way back to what a fresh process
/// has, and the end of a run takes each of them back, newest first, so that a second run meets what a first one did.
///
/// An instance enrols once for the whole process: a static when the program loads, beside its definition (in the header
/// that defines it, if a header does, so that the reset is linked wherever the static is), a lazily made instance when
/// it is first made. Its reset must hold whether or not the run used it, and leaves it as unmade. What the scene holds
/// is not among them: the owner of a run ends the scene before the run's end.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    /// Resets every instance enrolled so far, newest first, and then those that the resets enrolled. A reset that
    /// throws is logged, and the others still run.
    ~Lifetime();

    /// Enrols `reset` for the end of every run. It may be called from any thread, and even while a run ends.
    static void Enrol(std::function<void()> reset);
    /// How many resets are enrolled. It grows only as instances are first made, never with each instance of a class.
    [[nodiscard]] static std::size_t Enrolled();
    /// Enrols `reset` as the program loads: `const Lifetime::Enrolment fresh([] {…});` beside the static.
    struct Enrolment {
        explicit Enrolment(std::function<void()> reset) { Enrol(std::move(reset)); }
    };
};

} // namespace Engine
