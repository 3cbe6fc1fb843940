/*
 * Moves a value towards a target by the closed solution of a critically damped spring, so a long
 * step stays stable.
 */
#include "engine/motion/smoothing.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/quaternion.h"

namespace pyrrin::engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The lower bound keeps a smoothTime of 0 from dividing by zero.
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float gap = current - target;
    const float decay = std::exp(-stiffness * deltaTime);
    const float pull = (velocity + stiffness * gap) * deltaTime;
    const float gapLeft = (gap + pull) * decay;
    // A gap that changes sign means the target was passed, so the motion ends there.
    if (gap == 0 || (gap > 0) != (gapLeft > 0)) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * pull) * decay;
    return target + gapLeft;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // From 350 to 10 the target becomes 370, not 10.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

float DeltaAngle(float from, float to) {
    const float turn = WrapDegrees(to - from);
    return turn > 180 ? turn - 360 : turn;
}

}  // namespace pyrrin::engine
