/*
 * Keeps keys sorted by time and evaluates the cubic between the two around a given time. The
 * constructor and the schema both go through SetKeys, so Evaluate can rely on finite, ordered
 * times.
 */
#include "engine/motion/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"

namespace pyrrin::engine {
namespace {

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    // Progress runs from 0 to 1, so the slopes are multiplied by `span` below to match it.
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((3 - 2 * t) * to.value - rest * span * to.inTangent);
}

}  // namespace

void Keyframe::Declare(Schema<Keyframe>& schema) {
    schema.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}

void Curve::Declare(Schema<Curve>& schema) {
    schema.Field("keys", &Curve::Keys, &Curve::SetKeys).Field("wrap", &Curve::wrap);
}

Curve::Curve(std::vector<Keyframe> keys, CurveWrap wrapMode) : wrap(wrapMode) {
    SetKeys(std::move(keys));
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Two keys at one time get a slope of 0 instead of a division by zero.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

void Curve::SetKeys(std::vector<Keyframe> keys) {
    for (const Keyframe& key : keys) {
        if (!std::isfinite(key.time)) Raise(ErrorKind::InvalidArgument, "a key cannot be at time {}", key.time);
    }
    // Stable, so keys at the same time keep their given order and form a jump.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    const float length = last.time - first.time;
    if (wrap == CurveWrap::Loop && length > 0 && (time < first.time || time > last.time)) {
        // With keys from 1 to 5, time 12 becomes 12 - 2 * 4 = 4, and time -1 becomes 3.
        time -= std::floor((time - first.time) / length) * length;
    }
    // Written as a negation so that NaN gives the first value.
    if (!(time > first.time)) return first.value;
    if (time >= last.time) return last.value;
    // Finds the first key later than `time`. The two returns above ensure that it exists, has a
    // predecessor and lies at a different time, so `span` is not 0.
    const auto next =
        std::partition_point(keys_.begin(), keys_.end(), [&](const auto& key) { return key.time <= time; });
    return Hermite(next[-1], *next, time);
}

}  // namespace pyrrin::engine
