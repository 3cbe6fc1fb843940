#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/rect_transform.h"

namespace pyrrin {

class FlipTweenGroup;

/// The ways to ask a card, or a group of cards, for a side.
class Flippable : public engine::Component {
public:
    void ToFront(bool tween = true, Action onFinish = nullptr) { Flip(true, tween, std::move(onFinish)); }
    void ToBack(bool tween = true, Action onFinish = nullptr) { Flip(false, tween, std::move(onFinish)); }
    /// These are over, and have called back, when they return.
    void ToFrontNoTween(Action onFinish = nullptr) { ToFront(false, std::move(onFinish)); }
    void ToBackNoTween(Action onFinish = nullptr) { ToBack(false, std::move(onFinish)); }

    virtual void Flip(bool toFront, bool tween, Action onFinish) = 0;
};

/// A card that turns over about its vertical axis. Its faces are by default the children "Front" and "Back".
class FlipTweenBehaviour : public Flippable {
public:
    static constexpr bool NEEDS_RECT = true;
    static void Declare(engine::ComponentSchema& schema);

    /// During a flip, and for the side that is up, it does nothing and never calls back.
    void Flip(bool toFront, bool tween, Action onFinish) override;
    bool IsTweening() const { return sequence_ && sequence_->IsActive(); }
    void Complete();

    engine::Handle<FlipTweenGroup> Group() const { return group_; }
    /// The card is among its group's members while it is active and enabled.
    void SetGroup(engine::Handle<FlipTweenGroup> group) { SetGroup(group, true); }
    /// Without `store` the card goes back to the earlier group when it is next enabled.
    void SetGroup(engine::Handle<FlipTweenGroup> group, bool store);

    void OnCreated() override;
    void OnEnabled() override { SetGroup(group_, false); }
    void OnDisabled() override { SetGroup(nullptr, false); }

    engine::Handle<engine::RectTransform> Front;
    engine::Handle<engine::RectTransform> Back;
    /// Of a whole flip, in scaled seconds.
    float Duration = 1;
    bool IsAtFront = true;

private:
    engine::RectTransform& Face(bool front);
    void PutOnTop(bool front) { Face(front).Owner().SetAsLastSibling(); }

    engine::Handle<FlipTweenGroup> group_;
    engine::Handle<FlipTweenGroup> joined_;
    engine::SequencePtr sequence_;
};

/// Flips its cards together.
class FlipTweenGroup : public Flippable {
public:
    /// Completes the flips in progress first. Calls back once, with the last card that turns; at once if none does.
    void Flip(bool toFront, bool tween, Action onFinish) override;

    void Register(FlipTweenBehaviour& card);
    void Unregister(FlipTweenBehaviour& card);
    int Count() const { return static_cast<int>(flipTweens_.size()); }

private:
    std::vector<engine::Handle<FlipTweenBehaviour>> flipTweens_;
};

}  // namespace pyrrin
