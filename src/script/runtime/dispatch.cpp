#include "script/runtime/dispatch.h"

#include <algorithm>

#include "base/scope_exit.h"
#include "script/runtime/box.h"
#include "script/runtime/match.h"
#include "script/runtime/values.h"

namespace pyrrin::script {
namespace {

bool HasRest(const Overload& overload) {
    return !overload.parameters.empty() && overload.parameters.back()->shape == Shape::Rest;
}

int FixedCount(const Overload& overload) {
    return static_cast<int>(overload.parameters.size()) - HasRest(overload);
}

int FirstDefault(const Overload& overload) {
    return std::max(0, FixedCount(overload) - static_cast<int>(overload.defaults.size()));
}

int RequiredCount(const Overload& overload) {
    int count = FirstDefault(overload);
    while (count > 0 && overload.parameters[count - 1]->shape == Shape::Optional) --count;
    return count;
}

bool TakesCount(const Overload& overload, int count) {
    return count >= RequiredCount(overload) && (count <= FixedCount(overload) || HasRest(overload));
}

const Type& ParameterAt(const Overload& overload, int index) {
    return *overload.parameters[std::min<std::size_t>(index, overload.parameters.size()) - 1];
}

/// A destroyed instance of the parameter's class, which the overload takes as nil.
bool IsDestroyedAsNil(lua_State* lua, const Overload& overload, int index) {
    if (!overload.destroyedAsNil) return false;
    const Type& type = ParameterAt(overload, index);
    const Box* box = type.shape == Shape::Object && type.nullable ? ToBox(lua, index) : nullptr;
    return box && !ToLiveBox(lua, index) && box->info->Is(*type.native);
}

int ArgumentCost(lua_State* lua, const Overload& overload, int index) {
    // What nil costs a parameter that takes it.
    constexpr int NIL_COST = 1;
    return IsDestroyedAsNil(lua, overload, index) ? NIL_COST : Cost(lua, index, ParameterAt(overload, index));
}

/// The first argument that does not fit, or 0.
int FirstMisfit(lua_State* lua, const Overload& overload, int count) {
    for (int index = 1; index <= count; ++index) {
        if (ArgumentCost(lua, overload, index) == NO_MATCH) return index;
    }
    return 0;
}

void NilDestroyed(lua_State* lua, const Overload& overload, int count) {
    for (int index = 1; index <= count; ++index) {
        if (!IsDestroyedAsNil(lua, overload, index)) continue;
        lua_pushnil(lua);
        lua_replace(lua, index);
    }
}

void SupplyMissing(lua_State* lua, const Overload& overload, int count) {
    const int firstDefault = FirstDefault(overload);
    stack::Reserve(lua, overload.parameters.size() + LUA_MINSTACK);
    for (int position = count; position < FixedCount(overload); ++position) {
        if (position < firstDefault) {
            stack::PushNil(lua);
        } else {
            const Constant& constant = overload.defaults[position - firstDefault];
            constant.push(lua, constant.value.get());
        }
    }
}

void CopyTables(lua_State* lua, const Overload& overload, int count) {
    for (int index = 1; index <= count; ++index) {
        const Type& type = ParameterAt(overload, index);
        const Shape shape = type.shape == Shape::Rest ? type.parts[0]->shape : type.shape;
        if (shape != Shape::Any || !lua_istable(lua, index)) continue;
        PushMarked(lua, ReadData(lua, index));
        lua_replace(lua, index);
    }
}

std::string DescribeArgument(const Member& member, int index, std::string_view problem) {
    const int position = index - (member.IsStatic() || member.kind == MemberKind::Operator ? 0 : 1);
    if (position == 0) {
        const bool forgotColon = member.kind == MemberKind::Method && problem.find("destroyed") == problem.npos;
        return fmt::format("bad self ({}){}", problem, forgotColon ? "; methods are called with ':'" : "");
    }
    if (member.IsProperty()) return fmt::format("bad value ({})", problem);
    return fmt::format("bad argument #{} ({})", position, problem);
}

/// Why the arguments on the stack fit none of the overloads; empty when nothing is wrong with them.
std::string DescribeMisfit(lua_State* lua, const Member& member, std::span<const Overload> overloads) {
    const int count = lua_gettop(lua);
    const int self = member.kind == MemberKind::Method || member.kind == MemberKind::Property;
    const auto misfitAt = [&](const Overload& overload, int index) {
        return DescribeArgument(member, index, DescribeMismatch(lua, index, ParameterAt(overload, index)));
    };
    const auto refusesSelf = [&](const Overload& overload) {
        return Cost(lua, 1, ParameterAt(overload, 1)) == NO_MATCH;
    };
    if (self && std::all_of(overloads.begin(), overloads.end(), refusesSelf)) return misfitAt(overloads[0], 1);

    const auto takesCount = [&](const Overload& overload) { return TakesCount(overload, count); };
    if (std::count_if(overloads.begin(), overloads.end(), takesCount) == 1) {
        const Overload& only = *std::find_if(overloads.begin(), overloads.end(), takesCount);
        const int misfit = FirstMisfit(lua, only, count);
        return misfit ? misfitAt(only, misfit) : "";
    }
    if (overloads.size() == 1) {
        if (count < RequiredCount(overloads[0])) return misfitAt(overloads[0], count + 1);
        return fmt::format("too many arguments (expected {}, got {})", FixedCount(overloads[0]) - self, count - self);
    }

    std::string text = "no overload takes (";
    for (int index = 1 + self; index <= count; ++index)
        text += (index > 1 + self ? ", " : "") + DescribeValue(lua, index);
    text += "); expected";
    for (const Overload& overload : overloads) {
        const Type parameters{Shape::Tuple, false, nullptr, overload.parameters.subspan(self)};
        text += (&overload == overloads.data() ? " (" : " or (") + State::Of(lua).surface->Describe(parameters) + ")";
    }
    return text;
}

std::string Blame(const Member& member, std::string_view problem) {
    return fmt::format("{}{}{}: {}", member.owner ? member.owner->name : "", member.owner ? "." : "", member.name,
                       problem);
}

/// Everything but the call of a sole overload with exactly its arguments.
const Overload* Prepare(lua_State* lua, std::span<const Overload> overloads) {
    const int count = lua_gettop(lua);
    const auto takesContainers = [](const Overload& overload) { return overload.takesContainers; };
    if (std::any_of(overloads.begin(), overloads.end(), takesContainers)) {
        for (int index = 1; index <= count; ++index) UnmarkContainer(lua, index);
    }
    const Overload* overload = overloads.size() > 1 ? ChooseOverload(lua, overloads) : overloads.data();
    if (!overload || !TakesCount(*overload, count)) return nullptr;
    if (overload->copiesTables) CopyTables(lua, *overload, count);
    if (overload->destroyedAsNil) NilDestroyed(lua, *overload, count);
    SupplyMissing(lua, *overload, count);
    return overload;
}

/// The message for the exception in flight.
std::string DescribeFailure(lua_State* lua, const Member& member, std::span<const Overload> overloads, int count) {
    try {
        throw;
    } catch (const Mismatch& mismatch) {
        // Arguments are read in whatever order the compiler likes, so look for the first bad one.
        lua_settop(lua, count);
        std::string problem = DescribeMisfit(lua, member, overloads);
        if (problem.empty()) {
            problem =
                mismatch.index <= count ? DescribeArgument(member, mismatch.index, mismatch.what()) : mismatch.what();
        }
        return Blame(member, problem);
    } catch (const std::exception& exception) {
        const auto* error = dynamic_cast<const Error*>(&exception);
        return Blame(member, error && error->Kind() == ErrorKind::Script ? error->what() : Describe(exception));
    }
}

int CallConversion(lua_State* lua) {
    const auto* conversion = static_cast<const Overload*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const auto* target = static_cast<const ClassInfo*>(lua_touserdata(lua, lua_upvalueindex(2)));
    return Dispatch(lua, Member(target, "new", MemberKind::Function), {conversion, 1});
}

int CallNativeFunction(lua_State* lua) {
    const auto* overload = static_cast<const Overload*>(ToBox(lua, lua_upvalueindex(1))->object);
    if (!overload) return RaiseInScript(lua, "the function was destroyed");
    return Dispatch(lua, Member(nullptr, "callback", MemberKind::Function), {overload, 1});
}

struct NativeFunction {
    Overload overload;
    std::shared_ptr<void> callback;
};

}  // namespace

const Overload* ChooseOverload(lua_State* lua, std::span<const Overload> overloads) {
    const int count = lua_gettop(lua);
    const Overload* best = nullptr;
    int bestCost = NO_MATCH;
    for (const Overload& overload : overloads) {
        if (!TakesCount(overload, count)) continue;
        // The halves break ties in favour of the overload that takes the arguments just as they are.
        int cost = HasRest(overload) || count != FixedCount(overload);
        for (int index = 1; index <= count && cost < bestCost; ++index) cost += 2 * ArgumentCost(lua, overload, index);
        if (cost < bestCost) {
            best = &overload;
            bestCost = cost;
        }
    }
    return best;
}

int Dispatch(lua_State* lua, const Member& member, std::span<const Overload> overloads) {
    State& state = State::Of(lua);
    if (state.IsSweepOverdue()) state.Sweep();
    const int count = lua_gettop(lua);
    std::string failure;
    try {
        ++state.nativeDepth;
        const ScopeExit leave([&] { --state.nativeDepth; });
        const Overload* overload = overloads.data();
        int base = count;
        if (overloads.size() > 1 || overload->parameters.size() != static_cast<std::size_t>(count) ||
            overload->copiesTables || overload->destroyedAsNil || overload->takesContainers) {
            overload = Prepare(lua, overloads);
            base = lua_gettop(lua);
        }
        if (overload) {
            overload->thunk(lua, *overload);
            return lua_gettop(lua) - base;
        }
        failure = Blame(member, DescribeMisfit(lua, member, overloads));
    } catch (const std::exception&) {
        failure = DescribeFailure(lua, member, overloads, count);
    }
    return RaiseInScript(lua, failure);
}

void ApplyConversion(lua_State* lua, int index, const Overload& conversion, const ClassInfo& target) {
    luaL_checkstack(lua, 3, nullptr);
    lua_pushlightuserdata(lua, const_cast<Overload*>(&conversion));
    lua_pushlightuserdata(lua, const_cast<ClassInfo*>(&target));
    lua_pushcclosure(lua, CallConversion, 2);
    lua_pushvalue(lua, index);
    lua_call(lua, 1, 1);
    lua_replace(lua, index);
}

int RaiseInScript(lua_State* lua, std::string_view message) {
    lua_settop(lua, 0);
    luaL_where(lua, 1);
    lua_pushlstring(lua, message.data(), message.size());
    lua_concat(lua, 2);
    return lua_error(lua);
}

void stack::PushNativeFunction(lua_State* lua, const Overload& overload, std::shared_ptr<void> callback) {
    // The box stays inside the closure, which keeps the function for as long as it lives.
    auto function = std::make_shared<NativeFunction>(NativeFunction{overload, std::move(callback)});
    PushInstance(lua, ClassOf(lua, typeid(OpaqueObject)), &function->overload, {function});
    lua_pushcclosure(lua, CallNativeFunction, 1);
}

void* stack::NativeFunctionTarget(lua_State* lua) {
    return static_cast<NativeFunction*>(ToBox(lua, lua_upvalueindex(1))->anchor.owner.get())->callback.get();
}

}  // namespace pyrrin::script
