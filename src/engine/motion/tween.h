#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/callback.h"
#include "engine/motion/easing.h"
#include "engine/scene/handle.h"

namespace pyrrin::engine {

class Sequence;
class Tween;
using SequencePtr = std::shared_ptr<Sequence>;
using TweenPtr = std::shared_ptr<Tween>;

/// A change over scaled time, made by Tweens or Sequence::Create. It plays from the next sequence phase of the frame,
/// whether or not anybody holds it, and is killed when its target is destroyed. An exception from a setter kills it
/// too; that and one from a callback are reported.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    static constexpr int FOREVER = -1;

    virtual ~Tween() = default;

    /// The default is OutQuad. The steps of a sequence each have their own.
    TweenPtr SetEase(Ease ease);

    /// How often it plays in all. A single tween repeats from the value it first started at; the steps of a sequence
    /// read theirs afresh on every pass, so a loop of there and back runs without a jump.
    TweenPtr SetLoops(int passes);

    /// What Tweens::Kill finds it by. A sequence has no target until it is given one.
    TweenPtr SetTarget(Entity& target);

    /// Each replaces the earlier callback. The kill callback runs last, however the tween ends.
    TweenPtr OnComplete(Action callback);
    TweenPtr OnKill(Action callback);

    /// False once it has completed or was killed.
    bool IsActive() const { return active_; }

    /// Jumps to the end of the present pass and completes. The callbacks among a sequence's steps run only when asked
    /// for.
    void Complete(bool withInnerCallbacks = false);

    /// A sequence passes over a step that was killed.
    void Kill(bool complete = false);

protected:
    using Ending = void (Tween::*)();

    /// Gives the time left over when the pass ends within `seconds`.
    virtual std::optional<float> PlayPass(float seconds, bool withCallbacks) = 0;
    virtual void Rewind(bool forgetStart) = 0;
    virtual bool HasLostTarget() const;

    /// Lets go of what it holds, and ends its steps that way.
    virtual void Release(Ending ending) = 0;

    float Eased(float progress) const;

    /// Hands the tween to the frame.
    void Launch();

private:
    friend class Sequence;
    friend class TweenRunner;
    friend struct Tweens;

    std::optional<float> Play(float seconds, bool withCallbacks);
    void Run(float seconds, bool withCallbacks);
    void Stop();
    void Abandon();  // At shutdown, when no callback may run any more.

    std::optional<Handle<Entity>> target_;
    Action onComplete_;
    Action onKill_;
    Ease ease_ = Ease::OutQuad;
    int passes_ = 1;
    int passesDone_ = 0;
    bool active_ = true;
    bool isStep_ = false;
};

/// Tweens, waits and callbacks, one after the other. Time left over from a step goes to the next. The sequence is
/// killed when the target of any step is destroyed.
class Sequence final : public Tween {
public:
    static SequencePtr Create();

    /// The tween stops playing on its own. Raises InvalidOperation when it has ended, is a step already, or this
    /// sequence is one.
    SequencePtr Append(const TweenPtr& tween);
    SequencePtr AppendInterval(float seconds);
    SequencePtr AppendCallback(Action callback);

private:
    struct Step {
        TweenPtr tween;
        Action callback;
    };

    std::optional<float> PlayPass(float seconds, bool withCallbacks) override;
    void Rewind(bool forgetStart) override;
    bool HasLostTarget() const override;
    void Release(Ending ending) override;
    SequencePtr Add(Step step);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int height_ = 1;
};

}  // namespace pyrrin::engine
