#pragma once

namespace pyrrin::engine {

/// One step of a critically damped spring that covers most of the way in `smoothTime` and never passes the target.
/// `velocity` carries over from step to step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// The same for degrees, along the shorter way round. The result is not wrapped.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// The shorter turn from one angle to the other, in (-180, 180].
float DeltaAngle(float from, float to);

}  // namespace pyrrin::engine
