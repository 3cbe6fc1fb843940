#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace pyrrin::engine {

/// What a routine waits for: the next frame, and then until `seconds` of scaled time have passed.
struct Wait {
    float seconds = 0;
};

constexpr Wait NEXT_FRAME{};

/// Work that is spread over frames. See Component::StartRoutine.
class Routine {
public:
    virtual ~Routine() = default;

    /// Runs one step; nothing means finished. An exception is reported and ends the routine.
    /// A routine is never destroyed during its own step.
    virtual std::optional<Wait> Resume() = 0;
};

using RoutinePtr = std::shared_ptr<Routine>;

/// Names one started routine. The default names none.
enum class RoutineId : std::int64_t {};

/// The result type of a native routine. Take arguments by value, and do not make it of a capturing lambda.
///
///     Coroutine Blinker::Blink() {
///         co_yield NEXT_FRAME;
///         co_yield Wait{0.5f};
///     }
class [[nodiscard]] Coroutine final : public Routine {
public:
    struct promise_type {
        Wait wait;

        Coroutine get_return_object() { return Coroutine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Coroutine(Coroutine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Coroutine() override {
        if (frame_) frame_.destroy();
    }

    std::optional<Wait> Resume() override {
        if (!frame_ || frame_.done()) return std::nullopt;
        frame_.resume();
        return frame_.done() ? std::nullopt : std::optional(frame_.promise().wait);
    }

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Coroutine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

}  // namespace pyrrin::engine
