#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "base/error.h"

namespace pyrrin {

/// What a Callback points at, whatever its signature.
class CallbackTarget {
public:
    virtual ~CallbackTarget() = default;

    /// Callbacks are equal when this is. A wrapper of a script function answers with the function.
    virtual const void* Identity() const { return this; }

    /// Where the code lives, for diagnostics; empty when unknown.
    virtual std::string Name() const { return {}; }

    /// True for a target that may only be called and released on the main thread.
    virtual bool NeedsMainThread() const { return false; }
};

template <class Signature>
class Callback;

/// A shared callable with identity: copies are equal, so a callback can be found and removed again.
/// A call keeps its target alive, so the target may overwrite or destroy the Callback it was called through.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    class Target : public CallbackTarget {
    public:
        virtual Result Invoke(Args... args) = 0;
    };

    Callback() = default;
    Callback(std::nullptr_t) {}
    explicit Callback(std::shared_ptr<Target> target) : target_(std::move(target)) {}

    template <class Function>
    requires(!std::is_same_v<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...>)
        Callback(Function function)
        : target_(new FunctionTarget<Function>(std::move(function))) {}

    /// Raises NullValue when empty.
    Result operator()(Args... args) const {
        const std::shared_ptr<Target> target = target_;
        return Require(target, "callback").Invoke(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return target_ != nullptr; }
    bool operator==(const Callback& other) const { return Identity() == other.Identity(); }

    /// Null when empty.
    const std::shared_ptr<Target>& GetTarget() const { return target_; }

private:
    template <class Function>
    class FunctionTarget final : public Target {
    public:
        explicit FunctionTarget(Function function) : function_(std::move(function)) {}
        Result Invoke(Args... args) override { return static_cast<Result>(function_(std::forward<Args>(args)...)); }

    private:
        Function function_;
    };

    const void* Identity() const { return target_ ? target_->Identity() : nullptr; }

    std::shared_ptr<Target> target_;
};

using Action = Callback<void()>;

}  // namespace pyrrin
