#include "bindings/vorlo_values.h"

#include <lua.hpp>

#include "base/unicode.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "tween/vorlo.h"
#include "tween/vorlo_path.h"

namespace pyrrin::script {
namespace {

template <class T>
bool UnboxInto(const Value& value, VorloValue& result) {
    T* object = Unbox<T>(value);
    if (!object) return false;
    if constexpr (std::is_base_of_v<engine::Entity, T>) {
        result = engine::Handle<T>(object);
    } else {
        result = *object;
    }
    return true;
}

template <class... Types>
bool UnboxAny(const Value& value, VorloValue& result) {
    return (UnboxInto<Types>(value, result) || ...);
}

// Enumerators are plain integers in Lua, so the key has to tell which enumeration is meant.
VorloValue FromInteger(std::string_view key, int number) {
    if (key == "easetype") return static_cast<Vorlo::EaseType>(number);
    if (key == "looptype") return static_cast<Vorlo::LoopType>(number);
    if (key == "namedcolorvalue") return static_cast<Vorlo::NamedValueColor>(number);
    if (key == "space") return static_cast<engine::Space>(number);
    return number;
}

VorloValue ReadPath(lua_State* lua, int index) {
    const std::vector<Value> points = Convert<std::vector<Value>>::Read(lua, index);
    if (!points.empty() && Unbox<engine::Transform>(points.front())) return Convert<VorloTransforms>::Read(lua, index);
    return Convert<VorloPoints>::Read(lua, index);
}

}  // namespace

VorloValue Convert<VorloValue>::Read(lua_State* lua, int index) {
    const Value value = stack::ReadValue(lua, index);
    if (Unbox<engine::AudioClip>(value)) return Convert<engine::AudioClipPtr>::Read(lua, index);
    VorloValue result = value;
    UnboxAny<Vector3, Vector2, Color, Rect, engine::SceneObject, engine::Transform, engine::AudioSource, VorloPath>(
        value, result);
    return result;
}

void Convert<VorloValue>::Push(lua_State* lua, const VorloValue& value, Lender) {
    const auto push = [lua]<class T>(T held) {
        if constexpr (std::is_same_v<T, std::monostate>) {
            stack::PushNil(lua);
        } else if constexpr (std::is_same_v<T, VorloPointsPtr> || std::is_same_v<T, VorloTransformsPtr>) {
            ConvertOf<decltype(*held)>::Push(lua, Require(held, "path"), Lender::Nobody);
        } else {
            Convert<T>::Push(lua, std::move(held), Lender::Nobody);
        }
    };
    std::visit(push, value.Content());
}

VorloValue TweenArgument::For(std::string_view key) const {
    const std::string name = ToLower(key);
    VorloValue given = Convert<VorloValue>::Read(lua, index);
    const Value* value = given.If<Value>();
    if (!value || value->IsNull() || name.ends_with("params")) return given;

    if (name == "path") return ReadPath(lua, index);
    if (lua_isfunction(lua, index)) return Convert<VorloObjectCallback>::Read(lua, index);
    if (value->Is<int>()) return FromInteger(name, value->As<int>());
    if (value->IsNumber()) return value->ToDouble();
    if (value->Is<bool>()) return value->As<bool>();
    if (value->IsString()) return value->As<std::string>();
    return given;
}

}  // namespace pyrrin::script
