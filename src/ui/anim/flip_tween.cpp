/*
 * Turns a card by a quarter, changes which face is drawn on top, and turns it by another quarter,
 * so the change falls where the card is edge-on. Flip updates IsAtFront only when the sequence
 * completes. A group holds the cards that registered through SetGroup, ends their running flips
 * and then passes the new one on.
 */
#include "ui/anim/flip_tween.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/while_alive.h"

namespace pyrrin {

using namespace engine;

void FlipTweenBehaviour::Declare(ComponentSchema& schema) {
    using Self = FlipTweenBehaviour;
    schema.Field("Front", &Self::Front)
        .Field("Back", &Self::Back)
        .Field("Duration", &Self::Duration)
        .Field("IsAtFront", &Self::IsAtFront)
        .Field("Group", &Self::Group, static_cast<void (Self::*)(Handle<FlipTweenGroup>)>(&Self::SetGroup));
}

RectTransform& FlipTweenBehaviour::Face(bool front) {
    Handle<RectTransform>& face = front ? Front : Back;
    if (!face) face = Owner().RequireChild(front ? "Front" : "Back").GetRectTransform();
    return *face;
}

void FlipTweenBehaviour::OnCreated() {
    Face(true).SetLocalEulerAngles({});
    // After a flip to the back the card stands at 180 degrees and this face at 360, so it is not
    // mirrored.
    Face(false).SetLocalEulerAngles({0, 180, 0});
    PutOnTop(IsAtFront);
}

void FlipTweenBehaviour::Flip(bool toFront, bool tween, Action onFinish) {
    if (IsTweening() || IsAtFront == toFront) return;

    // With a Duration of 1, each quarter takes 0.5 seconds. The angle goes from 0 over 90 to 180
    // for the back, and the same way down to 0 for the front, so turns do not add up.
    const auto quarterTurn = [&] {
        return Tweens::RotateBy(GetTransform(), {0, toFront ? -90.0f : 90.0f, 0}, Duration / 2);
    };
    const auto swapFaces = [toFront](FlipTweenBehaviour& self) { self.PutOnTop(toFront); };
    const auto finish = [=, onFinish = std::move(onFinish)](FlipTweenBehaviour& self) {
        // Cleared, and IsAtFront set, before onFinish runs, so the callback can flip the card
        // again.
        self.sequence_ = nullptr;
        self.IsAtFront = toFront;
        // Complete skips the swap in the middle.
        swapFaces(self);
        if (onFinish) onFinish();
    };
    sequence_ = Sequence::Create()->Append(quarterTurn())->AppendCallback(WhileAlive(*this, swapFaces));
    sequence_->Append(quarterTurn())->OnComplete(WhileAlive(*this, finish));
    if (!tween) Complete();
}

void FlipTweenBehaviour::Complete() {
    // The local pointer keeps the sequence alive while its own finish step clears sequence_.
    if (const SequencePtr running = sequence_) running->Complete();
}

// group_ is the group to return to, joined_ the one that lists the card now. Disabling clears only
// joined_, so enabling can join group_ again.
void FlipTweenBehaviour::SetGroup(Handle<FlipTweenGroup> group, bool store) {
    if (joined_) joined_->Unregister(*this);
    if (store) group_ = group;
    joined_ = IsActiveAndEnabled() ? group : nullptr;
    if (joined_) joined_->Register(*this);
}

void FlipTweenGroup::Flip(bool toFront, bool tween, Action onFinish) {
    // The cards' callbacks may change the group.
    const std::vector<Handle<FlipTweenBehaviour>> cards = flipTweens_;
    for (const auto& card : cards) {
        if (card) card->Complete();
    }

    // Chosen after the completions above, since they change IsAtFront. Without a tween there is no
    // reporter, and the callback waits until the loop has turned the cards.
    Handle<FlipTweenBehaviour> reporter;
    for (const auto& card : cards) {
        if (tween && card && card->IsAtFront != toFront && !card->IsTweening()) reporter = card;
    }
    for (const auto& card : cards) {
        // The exchange leaves onFinish empty once a card has it, so the call below runs only if no
        // card took it.
        if (card) card->Flip(toFront, tween, card == reporter ? std::exchange(onFinish, nullptr) : nullptr);
    }
    if (onFinish) onFinish();
}

void FlipTweenGroup::Register(FlipTweenBehaviour& card) {
    const Handle<FlipTweenBehaviour> member = card;
    if (std::find(flipTweens_.begin(), flipTweens_.end(), member) == flipTweens_.end()) flipTweens_.push_back(member);
}

void FlipTweenGroup::Unregister(FlipTweenBehaviour& card) {
    std::erase(flipTweens_, Handle<FlipTweenBehaviour>(card));
}

}  // namespace pyrrin
