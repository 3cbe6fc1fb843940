#include "host/il_root_behaviour.h"

#include "data/json.h"
#include "host/main_looper.h"
#include "platform/console.h"
#include "resources/config/gconfig.h"
#include "resources/text/localize.h"
#include "script/convert.h"

namespace pyrrin {

void ILRootBehaviour::StartStage() {
    constexpr std::string_view CLASS_SUFFIX = "Behaviour";
    UseInterpreter = true;
    if (ScriptName.empty()) ScriptName = Type().name.substr(0, Type().name.size() - CLASS_SUFFIX.size());
    Json::SetDefaultObjectType(Json::ObjectType::Record);
    Localize::LoadLocalizeCfgs();
    Scheduler::Replace(std::make_shared<MainLooper::Schedulerex>());
    LoadAssembly();
}

void ILRootBehaviour::LoadAssembly() {
    const auto* construct = StageBindings::I().compiledEntries.Find(ScriptName);
    IsJit = construct != nullptr;
    Console::Log(IsJit ? "No dll need, run as fast mode" : "Dll need, run as common mode");
    if (construct) return (*construct)(*this);

    // The domain comes first, so a stage whose assembly is refused still has one, empty and with nothing run in it.
    InitializeInterpreter();
    const std::optional<Bytes> assembly = GConfig::I().ReadMixedEncBytes(AssemblyPath, ConfigCopy::NewestUsable);
    if (!assembly) return;
    appdomain_->Load(AsText(*assembly));
    OnHotFixLoaded();
    OnFixedAOT();
}

void ILRootBehaviour::InitializeInterpreter() {
    appdomain_.emplace(StageBindings::I().surface);
}

void ILRootBehaviour::OnHotFixLoaded() {
    scriptRoot_ = appdomain_->Instantiate(ScriptName, this);
    scriptRootUpdateMethod_ = appdomain_->FindClass(ScriptName).Get("Update");
}

void ILRootBehaviour::UpdateLogicRoot() {
    if (scriptRoot_ && scriptRootUpdateMethod_) scriptRootUpdateMethod_.Call(scriptRoot_);
}

std::optional<std::vector<script::Object>> ILRootBehaviour::GetTypes() const {
    return appdomain_ ? std::optional(appdomain_->Classes()) : std::nullopt;
}

std::vector<script::Object> ILRootBehaviour::GetSubclass(const script::Object& type) const {
    return appdomain_ ? appdomain_->Subclasses(type) : std::vector<script::Object>();
}

}  // namespace pyrrin
