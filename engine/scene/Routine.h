#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

class RoutineRun;

/// A coroutine that a component runs over several frames. It can `co_await` the waits below, or another routine.
/// Its arguments outlive the call, so it takes them by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr exception;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    [[nodiscard]] bool await_ready() const { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class RoutineRun;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// What a routine waits for.
struct [[nodiscard]] Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame };

    [[nodiscard]] bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

    Kind kind = Kind::GameTime;
    double until = 0;
};

/// Each of these resumes after the components' updates, in the next frame at the earliest.
Wait NextFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Resumes once this frame has been laid out and drawn.
Wait EndOfFrame();

/// A routine that has been started, as the scene keeps it.
class RoutineRun {
public:
    enum class Life { WhileActive, UntilDestroyed };

    RoutineRun(Routine routine, Life life);

    [[nodiscard]] bool IsRunning() const { return !stopped && !routine.handle.done(); }
    [[nodiscard]] Life GetLife() const { return life; }
    /// A routine that stops itself goes on until its next wait.
    void Stop() { stopped = true; }

    void Resume();
    void ResumeIfDue(bool atEndOfFrame);

private:
    friend struct Wait;

    Routine routine;
    Life life;
    std::coroutine_handle<> innermost;
    Wait wait;
    std::uint64_t waitFrame = 0;
    bool stopped = false;
};

/// Looks at a started routine. Letting go of it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    [[nodiscard]] bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RoutineRun> run;
};

} // namespace Engine
