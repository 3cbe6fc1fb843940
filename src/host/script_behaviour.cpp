#include "host/script_behaviour.h"

#include <algorithm>

#include "log/log_mgr.h"

namespace pyrrin {
namespace {

std::string SlotMethodName(std::size_t slot) {
    return fmt::format("Invoke{}", slot);
}

}  // namespace

void ScriptBehaviour::InvokeScript(Invoked callback, float delay, Value state) {
    Schedule({std::move(callback), false, std::move(state)}, delay, 0);
}

void ScriptBehaviour::InvokeScriptRepeating(Invoked callback, float delay, float interval, Value state) {
    Schedule({std::move(callback), true, std::move(state)}, delay, interval);
}

void ScriptBehaviour::Schedule(InvokeInfo info, float delay, float interval) {
    const std::size_t slot = std::find(slots_.begin(), slots_.end(), std::nullopt) - slots_.begin();
    if (slot == MAX_INVOKER) return LogMgr::I().Error("Invoker has overrun.(max:{0})", MAX_INVOKER);

    const Action execute = [this, slot] { ExecuteInvoke(slot); };
    if (info.isRepeated) {
        CallRepeating(SlotMethodName(slot), delay, interval, execute);
    } else {
        CallAfter(SlotMethodName(slot), delay, execute);
    }
    if (slot == slots_.size()) slots_.emplace_back();
    slots_[slot] = std::move(info);
}

void ScriptBehaviour::ExecuteInvoke(std::size_t slot) {
    const std::optional<InvokeInfo> info = slots_[slot];
    if (!info) return;
    if (!info->isRepeated) slots_[slot].reset();
    if (info->action) info->action(info->state);
}

void ScriptBehaviour::CancelInvokeScript() {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) Cancel(slot);
}

void ScriptBehaviour::CancelInvokeScript(const Invoked& callback) {
    if (IsScriptInvoking(callback)) Cancel(SlotOf(callback));
}

void ScriptBehaviour::Cancel(std::size_t slot) {
    CancelCalls(SlotMethodName(slot));
    slots_[slot].reset();
}

bool ScriptBehaviour::IsScriptInvoking() const {
    return std::count(slots_.begin(), slots_.end(), std::nullopt) < std::ssize(slots_);
}

std::size_t ScriptBehaviour::SlotOf(const Invoked& callback) const {
    return std::find_if(slots_.begin(), slots_.end(),
                        [&](const auto& slot) { return slot && slot->action == callback; }) -
           slots_.begin();
}

}  // namespace pyrrin
