#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/color.h"
#include "base/rect.h"
#include "data/value.h"
#include "engine/scene/transform.h"
#include "tween/vorlo_easing.h"

namespace pyrrin {

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class VorloPath;
class VorloValue;

/// Known as Vorlo::LoopType.
enum class VorloLoopType { none, loop, pingPong };

constexpr auto EnumNames(VorloLoopType) {
    return std::array{"none", "loop", "pingPong"};
}

/// Known as Vorlo::NamedValueColor: the material property that a colour tween writes. EnumNames has the properties'
/// names, which C++ reserves.
enum class VorloNamedValueColor { Color, SpecColor, Emission, ReflectColor };

constexpr auto EnumNames(VorloNamedValueColor) {
    return std::array{"_Color", "_SpecColor", "_Emission", "_ReflectColor"};
}

using VorloTarget = engine::Handle<engine::SceneObject>;
using VorloPoints = std::vector<Vector3>;
using VorloTransforms = std::vector<engine::Handle<engine::Transform>>;
using VorloPointsPtr = std::shared_ptr<const VorloPoints>;
using VorloTransformsPtr = std::shared_ptr<const VorloTransforms>;
using VorloFloatCallback = Callback<void(float)>;
using VorloObjectCallback = Callback<void(const VorloValue&)>;

/// One argument of a tween. Arrays, scene objects and callbacks compare by identity, the rest by value.
class VorloValue {
public:
    /// A Value is carried to a callback as it is.
    using Variant = std::variant<std::monostate, float, int, double, bool, std::string, Vector2, Vector3, Color, Rect,
                                 VorloTarget, engine::Handle<engine::Transform>, VorloPointsPtr, VorloTransformsPtr,
                                 engine::Handle<VorloPath>, engine::Handle<engine::AudioSource>,
                                 std::shared_ptr<engine::AudioClip>, VorloEaseType, VorloLoopType, VorloNamedValueColor,
                                 engine::Space, Action, VorloFloatCallback, VorloObjectCallback, Value>;

private:
    template <class T, class... Held>
    static constexpr bool IsAmong(const std::variant<Held...>*) {
        return (std::is_same_v<T, Held> || ...);
    }

public:
    VorloValue() = default;

    template <class T>
    requires(IsAmong<T>(static_cast<const Variant*>(nullptr))) VorloValue(T value)
        : content_(std::in_place_type<T>, std::move(value)) {}

    VorloValue(const char* text) : VorloValue(std::string(text)) {}
    VorloValue(VorloPoints points) : VorloValue(std::make_shared<const VorloPoints>(std::move(points))) {}
    VorloValue(VorloTransforms points) : VorloValue(std::make_shared<const VorloTransforms>(std::move(points))) {}

    /// Also for an empty callback, pointer or handle.
    bool IsNull() const;

    /// Null for another type.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&content_);
    }

    /// Raises InvalidCast, naming `key`, for another type. Integers and doubles pass for floats.
    template <class T>
    T As(std::string_view key) const {
        if constexpr (std::is_same_v<T, float>) {
            if (const int* integer = If<int>()) return static_cast<float>(*integer);
            if (const double* number = If<double>()) return static_cast<float>(*number);
        }
        if (!If<T>()) RaiseWrongType(key);
        return *If<T>();
    }

    const Variant& Content() const { return content_; }
    bool operator==(const VorloValue& other) const;

private:
    [[noreturn]] static void RaiseWrongType(std::string_view key);

    Variant content_;
};

}  // namespace pyrrin
