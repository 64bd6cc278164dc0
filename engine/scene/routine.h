#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

struct RunningRoutine;

/// A timed sequence, written top to bottom and started with Component::StartRoutine:
///
///     Routine Door::Swing(float seconds) {
///         co_await Seconds(0.5f);
///         for (float t = 0; t < seconds; t += time::FrameTime()) {
///             SetAngle(t / seconds);
///             co_await NextFrame();
///         }
///         co_await Close();  // Another routine, run to its end.
///     }
///
/// Take parameters by value. Never write a lambda or aggregate that owns something inside a `co_await` expression:
/// g++ 12 frees it twice. Name it first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) noexcept { return finished.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) {
        frame.promise().running = caller.promise().running;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    }

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine waits for. Made by the functions below.
class [[nodiscard]] Wait : public std::suspend_always {
public:
    enum class Kind { Seconds, RealSeconds, FrameEnd, PhysicsStep };

    explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
    void await_suspend(Routine::Frame waiting) const;

private:
    Kind kind;
    float seconds;
};

// These three resume after the OnFrame calls, and never in the frame in which the wait began.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}
inline Wait NextFrame() {
    return Seconds(0);
}

/// Resumes after the next drawing, which is this frame's unless that is already over.
inline Wait FrameEnd() {
    return Wait(Wait::Kind::FrameEnd);
}
/// Resumes after the next physics step.
inline Wait PhysicsStep() {
    return Wait(Wait::Kind::PhysicsStep);
}

/// Asks once a frame, starting at once. The condition may capture only what needs no destructor (see Routine).
template <class Condition>
requires std::is_trivially_destructible_v<Condition> Routine Until(Condition holds) {
    while (!holds()) co_await NextFrame();
}

/// Names a started routine. It reads as false once that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    explicit operator bool() const;
    /// Harmless when it has ended. A routine that stops itself goes on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

}  // namespace engine
