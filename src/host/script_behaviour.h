#pragma once

#include <vector>

#include "data/value.h"
#include "engine/scene/scene_object.h"

namespace pyrrin {

/// Base of the components that a script object drives. It holds that object and the script's timed callbacks.
class ScriptBehaviour : public engine::Component {
public:
    using Invoked = Callback<void(const Value& state)>;

    static constexpr int MAX_INVOKER = 50;

    virtual void Init(const Value& instance) { instance_ = instance; }
    virtual void Cleanup() {}
    const Value& I() const { return instance_; }

    /// Times are scaled seconds. With MAX_INVOKER callbacks waiting, one more is logged and dropped.
    void InvokeScript(Invoked callback, float delay, Value state);
    void InvokeScriptRepeating(Invoked callback, float delay, float interval, Value state);

    void CancelInvokeScript();
    /// Only its first slot, if it has several.
    void CancelInvokeScript(const Invoked& callback);
    bool IsScriptInvoking() const;
    bool IsScriptInvoking(const Invoked& callback) const { return SlotOf(callback) < slots_.size(); }

private:
    struct InvokeInfo {
        Invoked action;
        bool isRepeated;
        Value state;
    };

    void Schedule(InvokeInfo info, float delay, float interval);
    void ExecuteInvoke(std::size_t slot);
    void Cancel(std::size_t slot);
    std::size_t SlotOf(const Invoked& callback) const;

    Value instance_;
    /// Grows on demand: most components never use one.
    std::vector<std::optional<InvokeInfo>> slots_;
};

}  // namespace pyrrin
