#pragma once

#include "engine/motion/tweens.h"

namespace pyrrin {

template <class Value>
struct PingPongLeg {
    Value to;
    engine::Ease ease = engine::Ease::OutQuad;
};

/// Tweens a value of `target` to the end of one leg and then of the other, each in `duration`, until the target's
/// tweens are killed. `get` and `set` are as for Tweens::Property. Legs too short to be seen take a frame each.
template <class Target, class Get, class Set, class Value>
void PingPong(Target& target, Get get, Set set, PingPongLeg<Value> first, PingPongLeg<Value> second, float duration) {
    using engine::Tween;
    using engine::Tweens;
    constexpr float SHORTEST_LEG = 0.001f;

    if (duration >= SHORTEST_LEG) {
        const auto tweenOf = [&](const PingPongLeg<Value>& leg) {
            return Tweens::Property(target, get, set, leg.to, duration)->SetEase(leg.ease);
        };
        const engine::SequencePtr loop = engine::Sequence::Create()->Append(tweenOf(first))->Append(tweenOf(second));
        loop->SetTarget(target)->SetLoops(Tween::FOREVER);
        return;
    }
    Tweens::Applier jump = [=, handle = engine::Handle<Target>(target), isFirst = false](float) mutable {
        isFirst = !isFirst;
        std::invoke(set, *handle, isFirst ? first.to : second.to);
    };
    Tweens::Custom(&target, 0, [jump = std::move(jump)] { return jump; })->SetLoops(Tween::FOREVER);
}

}  // namespace pyrrin
