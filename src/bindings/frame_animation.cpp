/*
 * Exposes frame-by-frame sprite animation to scripts: clips, a keyed clip store, the control that
 * plays them and the components that step through frames. BindFrameAnimation does the registration
 * in one pass and hands the AnimControl binder to BindPlays for the Play overloads. A script can
 * reach a clip by name or by object, since both forms are bound under the same method name.
 */
#include "resources/sprites/usprite_atlas.h"
#include "script/binder.h"
#include "ui/anim/anim_control.h"
#include "ui/anim/sprite_animation.h"

namespace pyrrin {
namespace {

using engine::Component;

// Adds the four Play overloads for one way of naming a clip. It is instantiated with std::string
// and with AnimClipPtr, so scripts see eight signatures under one name. An overload added here
// therefore has to compile for both types.
template <class Clip>
void BindPlays(script::ClassBinder<AnimControl>& control) {
    // The lambdas let C++ overload resolution choose the right AnimControl::Play for Clip, where a
    // bare member pointer would be ambiguous. Each Args call labels the parameters after self of
    // the Method just before it, so the two must move together.
    control.Method("Play", [](AnimControl& self, const Clip& clip, AnimWrapMode mode) { self.Play(clip, mode); })
        .Args("clip, wrapMode")
        .Method("Play",
                [](AnimControl& self, const Clip& clip, int times, Action done) { self.Play(clip, times, done); })
        .Args("clip, times, lastFrameCallback")
        .Method("Play", [](AnimControl& self, USpriteAtlas* atlas, const Clip& clip,
                           AnimWrapMode mode) { self.Play(atlas, clip, mode); })
        .Args("atlas, clip, wrapMode")
        .Method("Play", [](AnimControl& self, USpriteAtlas* atlas, const Clip& clip, int times,
                           Action done) { self.Play(atlas, clip, times, done); })
        .Args("atlas, clip, times, lastFrameCallback");
}

}  // namespace

void BindFrameAnimation(script::Binder& lua) {
    lua.Enum<AnimWrapMode>("AnimWrapMode");
    lua.Class<AnimClip>("AnimClip")
        .Constructor<>()
        .Function<&AnimClip::NewOrCopy>("NewOrCopy")
        .Args("clip")
        .Field<&AnimClip::animWrapMode>("AnimWrapMode")
        .Field<&AnimClip::framesPerSecond>("FramesPerSecond")
        .Field<&AnimClip::root>("Root")
        .Field<&AnimClip::subPaths>("SubPaths")
        .Field<&AnimClip::sprites>("Sprites")
        .Property<&AnimClip::FrameCount>("FrameCount");
    lua.Class<AnimCenter>("AnimCenter")
        .Constructor<>()
        .Singleton()
        .Method<&AnimCenter::Add>("Add")
        .Args("key, clip")
        .Method<&AnimCenter::Get>("Get")
        .Args("key")
        .Method<&AnimCenter::Dispose>("Dispose");

    // Kept in a local because BindPlays takes it by reference twice, and both calls must extend
    // this same class.
    auto control = lua.Class<AnimControl, Component>("AnimControl");
    control.Method<&AnimControl::DestoryAnim>("DestoryAnim").Property<&AnimControl::CurrAnim>("currAnim");
    BindPlays<std::string>(control);
    BindPlays<AnimClipPtr>(control);
    lua.Class<AnimControl::Anim>("AnimControl.Anim")
        .Method<&AnimControl::Anim::Replay>("Replay")
        .Method<&AnimControl::Anim::Dispose>("Dispose");

    // Registered ahead of ImageAnimation and SpriteRenderAnimation, which name it as their base
    // and add no members of their own here.
    lua.Class<SpriteAnimation, Component>("SpriteAnimation")
        .Field<&SpriteAnimation::onFinishCallback>("OnFinishCallback")
        .Field<&SpriteAnimation::isInvokeFinishCallback>("IsInvokeFinishCallback")
        .Property<&SpriteAnimation::Duration>("Duration")
        .Method<&SpriteAnimation::CalcFrameCount>("CalcFrameCount")
        .Method<&SpriteAnimation::TakeFrame>("TakeFrame")
        .Method<&SpriteAnimation::StartPlay>("StartPlay")
        .Method<&SpriteAnimation::InvokeFinishCallback>("InvokeFinishCallback");
    lua.Class<ImageAnimation, SpriteAnimation>("ImageAnimation");
    lua.Class<SpriteRenderAnimation, SpriteAnimation>("SpriteRenderAnimation");
    lua.Class<CombatAnimEvent, Component>("CombatAnimEvent")
        .Field<&CombatAnimEvent::onStartCombatEvent>("OnStartCombatEvent");
}

}  // namespace pyrrin
