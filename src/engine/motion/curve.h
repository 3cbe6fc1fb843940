#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace pyrrin::engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;  ///< Slopes, in value per unit of time. An infinite one makes its segment a step.
    float outTangent = 0;

    static void Declare(Schema<Keyframe>& schema);
};

/// What a curve does before its first key and after its last.
enum class CurveWrap { Clamp, Loop };

constexpr auto EnumNames(CurveWrap) {
    return std::array{"Clamp", "Loop"};
}

/// A function of one number that runs through its keys in cubic Hermite segments.
class Curve {
public:
    static void Declare(Schema<Curve>& schema);

    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys, CurveWrap wrapMode = CurveWrap::Clamp);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// In order of time, however they were given. A time that is not finite raises InvalidArgument.
    const std::vector<Keyframe>& Keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);

    /// 0 without keys.
    float Evaluate(float time) const;

    CurveWrap wrap = CurveWrap::Clamp;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace pyrrin::engine
