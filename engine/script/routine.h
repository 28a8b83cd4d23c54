// Timed sequences as C++20 coroutines. A sequence is a member function returning Routine; it
// waits with `co_await waitSeconds(s)` (game time), `waitRealtime(s)`, `nextFrame()`,
// `endOfFrame()`, or `co_await otherRoutine()` (runs the other sequence to its end first).
// A Routine owns its coroutine until it is handed to the world's scheduler (Behaviour::
// startCoroutine), which resumes it and ends it with its host object. This header knows nothing of
// the world: an awaitable only records what it waits for in the promise.
#pragma once
#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

namespace engine {

enum class WaitKind { None, Seconds, Realtime, NextFrame, EndOfFrame, Child };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        float waitAmount = 0.0f;
        Handle child;  // owned while waitKind == Child
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // Frames come from a pool of ended frames of the same size class, so that sequences
        // started again and again in play do not allocate once the pool has room. (The sanitizer
        // build allocates each frame on its own, so that it sees a frame used after its end.)
        static void* operator new(std::size_t n);
        static void operator delete(void* p, std::size_t n) noexcept;
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool valid() const { return static_cast<bool>(h_); }
    // Gives up ownership (to the scheduler).
    Handle release() { return std::exchange(h_, {}); }

    // `co_await routine` inside another routine: the scheduler runs it to its end, then resumes
    // the caller.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle h) noexcept {
            h.promise().waitKind = WaitKind::Child;
            h.promise().child = child;
        }
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{release()}; }

private:
    Handle h_;
    void destroy() {
        if (h_) {
            destroyChain(h_);
            h_ = {};
        }
    }

public:
    // Destroys a coroutine and any child it is waiting on.
    static void destroyChain(Handle h);
};

struct WaitAwaiter {
    WaitKind kind;
    float amount;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().waitKind = kind;
        h.promise().waitAmount = amount;
    }
    void await_resume() const noexcept {}
};

// Waits `seconds` of game time (scaled; stands still at time scale 0). Resumes in a later frame.
inline WaitAwaiter waitSeconds(float seconds) { return {WaitKind::Seconds, seconds}; }
// Waits `seconds` of real time, whatever the time scale.
inline WaitAwaiter waitRealtime(float seconds) { return {WaitKind::Realtime, seconds}; }
// Resumes in the next frame's update phase.
inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0.0f}; }
// Resumes at the end of this frame (after late update), or of the next when already there.
inline WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame, 0.0f}; }

}  // namespace engine
