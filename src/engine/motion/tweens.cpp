/*
 * Builds tweens out of a duration and a start callback. Each factory ends in Custom, directly or
 * by way of Property, which makes a TimedTween, gives it its target and launches it. On its first
 * step the tween calls the start callback, which returns an applier, and from then on each step
 * hands eased progress to that applier. Kill goes the other way and asks the runner which tweens
 * belong to an entity.
 */
#include "engine/motion/tweens.h"

#include "engine/motion/tween_runner.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"

namespace pyrrin::engine {
namespace {

class TimedTween final : public Tween {
public:
    // The comparison also turns a NaN duration into 0.
    TimedTween(float duration, Callback<Tweens::Applier()> start)
        : start_(std::move(start)), duration_(duration > 0 ? duration : 0) {}

    using Tween::Launch;

private:
    // Gives nothing while the pass still runs, or the seconds left over once it ends. With a
    // duration of 0.5 and 0.25 elapsed, a step of 0.5 ends the pass and gives back 0.25.
    std::optional<float> PlayPass(float seconds, bool) override {
        // Starting here and not in the constructor lets the start value be read late. A delay has
        // no start callback and merely counts time.
        if (!apply_ && start_) apply_ = start_();
        const float missing = duration_ - elapsed_;
        const bool ends = seconds >= missing;
        elapsed_ = ends ? duration_ : elapsed_ + seconds;
        // A duration of 0 always ends at once, so the division never sees it.
        if (apply_) apply_(Eased(ends ? 1 : elapsed_ / duration_));
        if (!ends) return std::nullopt;
        // Infinity less an infinite duration would be NaN.
        return std::isinf(seconds) ? seconds : seconds - missing;
    }

    // Keeping the applier replays from the old start value; forgetting it makes the next step call
    // start_ again.
    void Rewind(bool forgetStart) override {
        elapsed_ = 0;
        if (forgetStart) apply_ = nullptr;
    }

    // Frees whatever the callbacks captured.
    void Release(Ending) override {
        start_ = nullptr;
        apply_ = nullptr;
    }

    Callback<Tweens::Applier()> start_;
    Tweens::Applier apply_;
    float duration_;
    float elapsed_ = 0;
};

template <class Target, class Vector>
TweenPtr AlongAxis(Target& target, Vector (Target::*get)() const, void (Target::*set)(Vector), int axis, float to,
                   float duration) {
    // The bound is the number of floats in the vector, so 3 for three of them.
    CheckIndex(axis, sizeof(Vector) / sizeof(float));
    const auto getAxis = [=](Target& owner) { return (owner.*get)()[axis]; };
    const auto setAxis = [=](Target& owner, float value) {
        // The whole vector is read anew at each step, so changes made to the other axes meanwhile
        // survive.
        Vector whole = (owner.*get)();
        whole[axis] = value;
        (owner.*set)(whole);
    };
    return Tweens::Property(target, getAxis, setAxis, to, duration);
}

}  // namespace

TweenPtr Tweens::Custom(Entity* target, float duration, Callback<Applier()> start) {
    const auto tween = std::make_shared<TimedTween>(duration, std::move(start));
    if (target) tween->SetTarget(*target);
    tween->Launch();
    return tween;
}

TweenPtr Tweens::Float(Callback<void(float)> setter, float from, float to, float duration) {
    Require(setter.GetTarget(), "setter");
    // The end value is given as it is, free of the rounding of an interpolation.
    Applier apply = [=](float t) { setter(t == 1 ? to : LerpUnclamped(from, to, t)); };
    return Custom(nullptr, duration, [apply = std::move(apply)] { return apply; });
}

TweenPtr Tweens::Delay(float duration) {
    return Custom(nullptr, duration, nullptr);
}

TweenPtr Tweens::Move(Transform& target, Vector3 to, float duration) {
    return Property(target, &Transform::Position, &Transform::SetPosition, to, duration);
}

TweenPtr Tweens::MoveLocal(Transform& target, Vector3 to, float duration) {
    return Property(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

TweenPtr Tweens::MoveLocalAxis(Transform& target, int axis, float to, float duration) {
    return AlongAxis(target, &Transform::LocalPosition, &Transform::SetLocalPosition, axis, to, duration);
}

TweenPtr Tweens::MoveAnchored(RectTransform& target, Vector2 to, float duration) {
    return Property(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, duration);
}

TweenPtr Tweens::MoveAnchoredAxis(RectTransform& target, int axis, float to, float duration) {
    return AlongAxis(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, axis, to, duration);
}

TweenPtr Tweens::Scale(Transform& target, Vector3 to, float duration) {
    return Property(target, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

TweenPtr Tweens::ScaleAxis(Transform& target, int axis, float to, float duration) {
    return AlongAxis(target, &Transform::LocalScale, &Transform::SetLocalScale, axis, to, duration);
}

TweenPtr Tweens::RotateBy(Transform& target, Vector3 degrees, float duration) {
    return Custom(&target, duration, [handle = Handle<Transform>(target), degrees]() -> Applier {
        return [handle, degrees, shown = 0.0f](float t) mutable {
            // Adds only the part not yet shown: for 90 degrees, progress of 0.25 and then 1 adds
            // 22.5 and then 67.5.
            handle->SetLocalEulerAngles(handle->LocalEulerAngles() + degrees * (t - shown));
            shown = t == 1 ? 0 : t;  // A further pass turns on from here.
        };
    });
}

TweenPtr Tweens::ColorTo(Drawable& target, Color to, float duration) {
    return Property(target, &Drawable::GetColor, &Drawable::SetColor, to, duration);
}

TweenPtr Tweens::Fade(Drawable& target, float alpha, float duration) {
    const auto get = [](Drawable& drawable) { return drawable.GetColor().a; };
    const auto set = [](Drawable& drawable, float value) { drawable.SetColor(drawable.GetColor().WithAlpha(value)); };
    return Property(target, get, set, alpha, duration);
}

TweenPtr Tweens::Fade(CanvasGroup& target, float alpha, float duration) {
    // The getter can be the bare data member, which std::invoke reads, but writing takes a
    // function.
    const auto set = [](CanvasGroup& group, float value) { group.alpha = value; };
    return Property(target, &CanvasGroup::alpha, set, alpha, duration);
}

TweenPtr Tweens::Fill(Image& target, float amount, float duration) {
    return Property(target, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

int Tweens::Kill(Entity& target, bool complete) {
    const TweenRunner* runner = TweenRunner::Existing();
    if (!runner) return 0;
    // The loop runs over its own vector, whatever killing does to the runner's list.
    const std::vector<TweenPtr> tweens = runner->TweensOf(target);
    for (const TweenPtr& tween : tweens) tween->Kill(complete);
    return static_cast<int>(tweens.size());
}

}  // namespace pyrrin::engine
