#pragma once

#include <array>

#include "tween/vorlo.h"

// How tweens and follow steps read their arguments. Whatever has the wrong type raises InvalidCast when it is read.

namespace pyrrin::tween {

/// Each takes an enumerator, its name or its number as text. Anything else gives a warning and the default.
Vorlo::EaseType ReadEaseType(Vorlo::Args args, bool allowPunch);
Vorlo::LoopType ReadLoopType(Vorlo::Args args);
Vorlo::NamedValueColor ReadNamedColor(Vorlo::Args args);
engine::Space ReadSpace(Vorlo::Args args);

bool IsLocal(Vorlo::Args args);
bool OrientsToPath(Vorlo::Args args);
bool IncludesChildren(Vorlo::Args args);

/// The points of a path given as an array of points or transforms, or as a VorloPath.
VorloPoints PointsOf(const VorloValue& path);

/// A vector-valued property of transforms.
struct Property {
    using Getter = Vector3 (engine::Transform::*)() const;

    static Property Position(bool local);
    static Property Angles(bool local);
    static Property Scale();

    Vector3 Get(const engine::Transform& transform) const { return (transform.*get)(); }
    void Set(engine::Transform& transform, Vector3 value) const { (transform.*set)(value); }

    Getter get;
    void (engine::Transform::*set)(Vector3);
};

/// A vector given whole under one key, or else in part under "x", "y" and "z".
class VectorArgument {
public:
    /// With `standsFor`, a transform may be given too: it stands for that property, as it is when resolved.
    VectorArgument(Vorlo::Args args, std::string_view key, Property::Getter standsFor = nullptr);

    static VectorArgument Position(Vorlo::Args args) { return {args, "position", &engine::Transform::Position}; }
    static VectorArgument Rotation(Vorlo::Args args) { return {args, "rotation", &engine::Transform::EulerAngles}; }
    static VectorArgument Scale(Vorlo::Args args) { return {args, "scale", &engine::Transform::LocalScale}; }
    static VectorArgument Amount(Vorlo::Args args) { return {args, "amount"}; }

    /// What was not given comes from `rest`.
    Vector3 Resolve(Vector3 rest = {}) const;

private:
    std::array<std::optional<float>, 3> parts_;
    engine::Handle<engine::Transform> source_;
    Property::Getter standsFor_ = nullptr;
};

/// A colour given whole under "color", or else in part under "r", "g", "b" and "a".
class ColorArgument {
public:
    explicit ColorArgument(Vorlo::Args args);

    /// As the constructor, but "amount" or else "alpha" has the last word on the alpha.
    static ColorArgument WithAlpha(Vorlo::Args args);

    Color Resolve(Color rest) const;

private:
    std::optional<float> r_;
    std::optional<float> g_;
    std::optional<float> b_;
    std::optional<float> a_;
};

}  // namespace pyrrin::tween
