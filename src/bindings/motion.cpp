/*
 * Makes tweens, sequences and curves available to Lua. The `Tweens` functions start from a target
 * or a setter, and `Tween` carries the settings and callbacks that apply afterwards. A `Sequence`
 * is itself a `Tween` to which tweens, pauses and callbacks are appended. Curves are bound
 * separately as value types built from keyframes.
 */
#include "engine/motion/curve.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "script/binder.h"

namespace pyrrin {
namespace {

using namespace engine;
using script::Pick;

void BindSequences(script::Binder& lua) {
    lua.Enum<Ease>("Ease");

    // The flags of `Complete` and `Kill` default to false, so a bare `Kill()` passes false for
    // `complete`.
    lua.Class<Tween>("Tween")
        .Constant("FOREVER", Tween::FOREVER)
        .Property<&Tween::IsActive>("IsActive")
        .Method<&Tween::SetEase>("SetEase")
        .Args("ease")
        .Method<&Tween::SetLoops>("SetLoops")
        .Args("passes")
        .Method<&Tween::SetTarget>("SetTarget")
        .Args("target")
        .Method<&Tween::OnComplete>("OnComplete")
        .Args("callback")
        .Method<&Tween::OnKill>("OnKill")
        .Args("callback")
        .Method<&Tween::Complete>("Complete")
        .Defaults(false)
        .Args("withInnerCallbacks")
        .Method<&Tween::Kill>("Kill")
        .Defaults(false)
        .Args("complete");

    // Scripts construct a sequence through the `Create` factory. With `Tween` as its base, it
    // needs no repeat of `SetLoops`, `OnComplete` or `Kill` here.
    lua.Class<Sequence, Tween>("Sequence")
        .Constructor(&Sequence::Create)
        .Method<&Sequence::Append>("Append")
        .Args("tween")
        .Method<&Sequence::AppendInterval>("AppendInterval")
        .Args("seconds")
        .Method<&Sequence::AppendCallback>("AppendCallback")
        .Args("callback");

    // `Fade` is overloaded for `Drawable` and `CanvasGroup` under one script name, and `Pick`
    // names each signature because `&Tweens::Fade` alone would be ambiguous. `Kill` here takes the
    // target and not a tween, with `complete` false by default.
    lua.Static("Tweens")
        .Function<&Tweens::Float>("Float")
        .Args("setter, from, to, duration")
        .Function<&Tweens::Delay>("Delay")
        .Args("duration")
        .Function<&Tweens::Move>("Move")
        .Args("target, to, duration")
        .Function<&Tweens::MoveLocal>("MoveLocal")
        .Args("target, to, duration")
        .Function<&Tweens::MoveLocalAxis>("MoveLocalAxis")
        .Args("target, axis, to, duration")
        .Function<&Tweens::MoveAnchored>("MoveAnchored")
        .Args("target, to, duration")
        .Function<&Tweens::MoveAnchoredAxis>("MoveAnchoredAxis")
        .Args("target, axis, to, duration")
        .Function<&Tweens::Scale>("Scale")
        .Args("target, to, duration")
        .Function<&Tweens::ScaleAxis>("ScaleAxis")
        .Args("target, axis, to, duration")
        .Function<&Tweens::RotateBy>("RotateBy")
        .Args("target, degrees, duration")
        .Function<&Tweens::ColorTo>("ColorTo")
        .Args("target, to, duration")
        .Function("Fade", Pick<TweenPtr(Drawable&, float, float)>(&Tweens::Fade))
        .Args("target, alpha, duration")
        .Function("Fade", Pick<TweenPtr(CanvasGroup&, float, float)>(&Tweens::Fade))
        .Args("target, alpha, duration")
        .Function<&Tweens::Fill>("Fill")
        .Args("target, amount, duration")
        .Function<&Tweens::Kill>("Kill")
        .Defaults(false)
        .Args("target, complete");
}

void BindCurves(script::Binder& lua) {
    lua.Enum<CurveWrap>("CurveWrap");
    // Two defaults for four parameters cover the tangents: `Keyframe(1, 5)` has time 1, value 5
    // and both tangents 0.
    lua.Struct<Keyframe>("Keyframe")
        .Constructor<float, float, float, float>()
        .Defaults(0.0f, 0.0f)
        .Args("time, value, inTangent, outTangent")
        .Field<&Keyframe::time>("time")
        .Field<&Keyframe::value>("value")
        .Field<&Keyframe::inTangent>("inTangent")
        .Field<&Keyframe::outTangent>("outTangent");
    // The keys arrive by value and are moved into the curve, which avoids a second copy of the
    // vector. `wrap` is `Clamp` unless given. `Linear` is a function of the type, called without
    // an existing curve.
    lua.Struct<Curve>("Curve")
        .Constructor([](std::vector<Keyframe> keys, CurveWrap wrap) { return Curve(std::move(keys), wrap); })
        .Defaults(CurveWrap::Clamp)
        .Args("keys, wrap")
        .Function<&Curve::Linear>("Linear")
        .Args("startTime, startValue, endTime, endValue")
        .Method<&Curve::Evaluate>("Evaluate")
        .Args("time");
}

}  // namespace

void BindMotion(script::Binder& lua) {
    BindSequences(lua);
    BindCurves(lua);
}

}  // namespace pyrrin
