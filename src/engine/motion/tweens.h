#pragma once

#include "base/color.h"
#include "base/numeric.h"
#include "base/vector.h"
#include "engine/motion/tween.h"

namespace pyrrin::engine {

class CanvasGroup;
class Drawable;
class Image;
class RectTransform;
class Transform;

/// Makes and finds tweens. Each reads its start value when it starts to play, and a duration of zero or less ends it
/// on its first step. The forms for one axis (0 is x) leave the other axes to whoever else moves them.
struct Tweens {
    /// Shows the eased progress, which ends at exactly 1.
    using Applier = Callback<void(float)>;

    /// `start` is called when the tween starts. `target` may be null.
    static TweenPtr Custom(Entity* target, float duration, Callback<Applier()> start);

    /// Of any number, vector or colour of `target`: `get(target)` reads it and `set(target, value)` writes it, so both
    /// may be member functions.
    template <class Target, class Get, class Set, class Value>
    static TweenPtr Property(Target& target, Get get, Set set, Value to, float duration) {
        return Custom(&target, duration, [handle = Handle<Target>(target), get, set, to]() -> Applier {
            const Value from = std::invoke(get, *handle);
            return [=](float t) { std::invoke(set, *handle, t == 1 ? to : LerpUnclamped(from, to, t)); };
        });
    }

    static TweenPtr Float(Callback<void(float)> setter, float from, float to, float duration);
    static TweenPtr Delay(float duration);

    static TweenPtr Move(Transform& target, Vector3 to, float duration);
    static TweenPtr MoveLocal(Transform& target, Vector3 to, float duration);
    static TweenPtr MoveLocalAxis(Transform& target, int axis, float to, float duration);
    static TweenPtr MoveAnchored(RectTransform& target, Vector2 to, float duration);
    static TweenPtr MoveAnchoredAxis(RectTransform& target, int axis, float to, float duration);
    static TweenPtr Scale(Transform& target, Vector3 to, float duration);
    static TweenPtr ScaleAxis(Transform& target, int axis, float to, float duration);

    /// Adds to the local angles bit by bit, so several at once add up.
    static TweenPtr RotateBy(Transform& target, Vector3 degrees, float duration);

    static TweenPtr ColorTo(Drawable& target, Color to, float duration);
    static TweenPtr Fade(Drawable& target, float alpha, float duration);
    static TweenPtr Fade(CanvasGroup& target, float alpha, float duration);
    static TweenPtr Fill(Image& target, float amount, float duration);

    /// Kills the tweens and sequences whose target this is, and says how many. Steps of a sequence are not looked at.
    static int Kill(Entity& target, bool complete = false);
};

}  // namespace pyrrin::engine
