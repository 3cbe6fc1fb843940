/*
 * Registers the card-flip, digit-jump, turntable, frame-player and scroll components with the
 * script binder. BindAnimatedWidgets is the entry point: it runs the two local helpers and then
 * adds the remaining classes itself. Script names and argument lists are plain strings, so
 * renaming a C++ member here leaves the name that scripts use unchanged.
 */
#include "script/binder.h"
#include "ui/anim/flip_tween.h"
#include "ui/anim/frame_player.h"
#include "ui/anim/number_jump_behaviour.h"
#include "ui/anim/scroll_manager.h"
#include "ui/anim/turntable_draw_behaviour.h"

namespace pyrrin {
namespace {

using engine::Component;

void BindCards(script::Binder& lua) {
    using Card = FlipTweenBehaviour;

    // ToFront and ToBack are each bound twice under one name. The first form lets a script pass
    // just a callback: `ToFront(f)` runs ToFront(true, f). The second exposes the tween flag and
    // supplies true and null when arguments are left out.
    lua.Class<Flippable, Component>("Flippable")
        .Method("ToFront", [](Flippable& self, Action onFinish) { self.ToFront(true, std::move(onFinish)); })
        .Args("onFinish")
        .Method<&Flippable::ToFront>("ToFront")
        .Args("tween, onFinish")
        .Defaults(true, nullptr)
        .Method("ToBack", [](Flippable& self, Action onFinish) { self.ToBack(true, std::move(onFinish)); })
        .Args("onFinish")
        .Method<&Flippable::ToBack>("ToBack")
        .Args("tween, onFinish")
        .Defaults(true, nullptr)
        .Method<&Flippable::ToFrontNoTween>("ToFrontNoTween")
        .Args("onFinish")
        .Defaults(nullptr)
        .Method<&Flippable::ToBackNoTween>("ToBackNoTween")
        .Args("onFinish")
        .Defaults(nullptr);
    // Pick spells out the signature, so the member pointer stays unambiguous if SetGroup is
    // overloaded.
    lua.Class<Card, Flippable>("FlipTweenBehaviour")
        .Property<&Card::IsTweening>("IsTweening")
        .Method<&Card::Complete>("Complete")
        .Method("SetGroup", script::Pick<void(engine::Handle<FlipTweenGroup>, bool)>(&Card::SetGroup))
        .Args("group, store");
    // Flippable is the base here as well, so a script flips a group with the same calls as a
    // single card.
    lua.Class<FlipTweenGroup, Flippable>("FlipTweenGroup")
        .Property<&FlipTweenGroup::Count>("Count")
        .Method<&FlipTweenGroup::Register>("Register")
        .Method<&FlipTweenGroup::Unregister>("Unregister");
}

void BindLottery(script::Binder& lua) {
    using Digit = NumberJumpBehaviour;
    using Wheel = TurntableDrawBehaviour;

    lua.Class<Digit, Component>("NumberJumpBehaviour")
        .Method<&Digit::StartJump>("StartJump")
        .Args("gap")
        .Method<&Digit::StopJump>("StopJump")
        .Args("number")
        .Method<&Digit::GetNumber>("GetNumber")
        .Method<&Digit::SetNumber>("SetNumber")
        .Args("number");
    // Scripts may write IsTurning and IsTurning2 but only read Speed and TargetAngle. StartTurn2
    // takes the same arguments as StartTurn without the target angle. IsBetween is bound as a
    // function, so it works on its three arguments and needs no wheel.
    lua.Class<Wheel, Component>("TurntableDrawBehaviour")
        .Field<&Wheel::OnEndTurning>("OnEndTurning")
        .Field<&Wheel::IsTurning>("IsTurning")
        .Field<&Wheel::IsTurning2>("IsTurning2")
        .ReadOnly<&Wheel::Speed>("Speed")
        .ReadOnly<&Wheel::TargetAngle>("TargetAngle")
        .Method<&Wheel::StartTurn>("StartTurn")
        .Args("targetAngle, maxSpeed, minSpeed, speedUpTime, speedDownTime, keepTime")
        .Method<&Wheel::StartTurn2>("StartTurn2")
        .Args("maxSpeed, minSpeed, speedUpTime, speedDownTime, keepTime")
        .Method<&Wheel::EndTurning>("EndTurning")
        .Method<&Wheel::GetClockwiseAngle>("GetClockwiseAngle")
        .Function<&Wheel::IsBetween>("IsBetween")
        .Args("angle, start, finish");
}

}  // namespace

void BindAnimatedWidgets(script::Binder& lua) {
    BindCards(lua);
    BindLottery(lua);

    lua.Class<FramePlayer, Component>("FramePlayer")
        .Field<&FramePlayer::OnFinish>("OnFinish")
        .Method<&FramePlayer::Play>("Play")
        .Method<&FramePlayer::Init>("Init")
        .Method<&FramePlayer::RefreshDisplayer>("RefreshDisplayer");
    // Supplying a setter beside the getter makes the property writable, unlike Count on the card
    // group.
    lua.Class<ScrollManager, Component>("ScrollManager")
        .Property<&ScrollManager::ScreenSize, &ScrollManager::SetScreenSize>("ScreenSize");
    lua.Class<MoveCtrl, Component>("MoveCtrl").Property<&MoveCtrl::InitPos, &MoveCtrl::SetInitPos>("InitPos");
}

}  // namespace pyrrin
