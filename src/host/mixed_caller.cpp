#include "host/mixed_caller.h"

#include "host/game_root_behaviour.h"
#include "resources/config/gconfig.h"
#include "script/convert.h"

namespace pyrrin {
namespace {

// Reading a member that a native object lacks raises.
constexpr std::string_view CALL_IF_PRESENT = R"(
    local object, name = ...
    local present, method = pcall(function() return object[name] end)
    if present and type(method) == "function" then return method(object, select(3, ...)) end)";

}  // namespace

Value MixedCaller::CallStatic(std::string_view className, std::string_view method, std::vector<Value> arguments) {
    const script::Rest<> rest{std::move(arguments)};
    script::Domain domain(StageBindings::I().surface);
    if (domain.Compile("return _G[...] ~= nil", "find").Call<bool>(className)) {
        return domain.Compile("local class, name = ...; return _G[class][name](select(3, ...))", "call")
            .Call<Value>(className, method, rest);
    }

    const std::optional<Bytes> assembly =
        GConfig::I().ReadMixedEncBytes(GameRootBehaviour::ASSEMBLY_PATH, ConfigCopy::NewestUsable);
    domain.Load(AsText(Require(assembly, "the game's assembly")));
    const script::Object type = domain.FindClass(className);
    if (!type) Raise(ErrorKind::KeyNotFound, "there is no class {}", className);
    return type.Get(method).Call<Value>(rest);
}

Value MixedCaller::Call(const Value& object, std::string_view method, std::vector<Value> arguments) {
    if (object.IsNull()) return {};
    const script::Rest<> rest{std::move(arguments)};
    if (const script::Object instance = script::Object::From(object)) {
        return instance.Get(method) ? instance.CallMethod<Value>(method, rest) : Value();
    }
    return script::Domain(StageBindings::I().surface)
        .Compile(CALL_IF_PRESENT, "call")
        .Call<Value>(object, method, rest);
}

}  // namespace pyrrin
