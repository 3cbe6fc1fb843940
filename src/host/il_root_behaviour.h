#pragma once

#include <optional>

#include "base/ordered_map.h"
#include "base/singleton.h"
#include "host/script_behaviour.h"
#include "script/domain.h"

namespace pyrrin {

class ILRootBehaviour;

/// Filled in by the client before the first stage starts.
struct StageBindings : Singleton<StageBindings> {
    /// What a stage's scripts can reach.
    script::SurfacePtr surface;
    /// Constructors of entry classes that are compiled into the host, by full name. Such a stage loads no scripts.
    OrderedMap<std::string, Callback<void(ILRootBehaviour& root)>> compiledEntries;
};

/// The host's side of one scripted stage. At its first start it verifies the stage's assembly, runs it in a domain of
/// its own and makes the entry object. An assembly that fails the check never runs: one from the patch folder gives way
/// to the installed package's, and when that fails too, the stage goes on without scripts.
class ILRootBehaviour : public ScriptBehaviour {
public:
    void OnFirstStart() final { StartStage(); }

    /// The script classes: nothing until the stage has made its domain, none when its assembly was refused.
    std::optional<std::vector<script::Object>> GetTypes() const;
    /// Those that derive from `type` and are not abstract.
    std::vector<script::Object> GetSubclass(const script::Object& type) const;

    /// Nil when none was made.
    const script::Object& ScriptRoot() const { return scriptRoot_; }

    std::string AssemblyPath;
    /// Where the assembly's symbols would be. Script errors carry their own lines, so it is never read.
    std::string AssemblyPdbPath;
    /// The entry class. Left empty, it is this component's class name without "Behaviour".
    std::string ScriptName;
    /// Whether the entry class is a compiled one.
    bool IsJit = false;
    bool UseInterpreter = true;

protected:
    virtual void StartStage();
    virtual void LoadAssembly();
    /// Runs once the entry object is there.
    virtual void OnFixedAOT() {}

    /// Calls the entry object's Update, if it has one.
    void UpdateLogicRoot();

private:
    /// Makes the stage's new domain, which knows everything of the host that the scripts can reach.
    void InitializeInterpreter();
    void OnHotFixLoaded();

    std::optional<script::Domain> appdomain_;
    script::Object scriptRoot_;
    script::Object scriptRootUpdateMethod_;
};

}  // namespace pyrrin
