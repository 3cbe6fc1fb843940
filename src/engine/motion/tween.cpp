/*
 * Advances tweens once per frame. TweenRunner calls Run on those that are not steps, and Run calls
 * Play, which repeats PlayPass; a value from either is the time left over after the end, and
 * nullopt means still under way. A sequence calls Play on its steps directly, so leftover time
 * flows on and only the outermost tween goes through Run. Endings clear `active_` first, then
 * release what is held, then notify.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <limits>

#include "engine/motion/tween_runner.h"
#include "engine/motion/tweens.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "platform/console.h"

namespace pyrrin::engine {
namespace {

// In the order of Ease, whose value is the index here.
constexpr std::array EASING_FUNCTIONS{easing::Linear, easing::OutQuad, easing::InSine, easing::OutSine};

// By value: the callback may replace or drop itself.
void Notify(Action callback) {
    if (callback) RunReportingErrors(callback);
}

}  // namespace

TweenPtr Tween::SetEase(Ease ease) {
    CheckIndex(static_cast<int>(ease), EASING_FUNCTIONS.size());
    ease_ = ease;
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int passes) {
    // Any negative count means forever, and 0 becomes 1.
    passes_ = passes < 0 ? FOREVER : std::max(passes, 1);
    return shared_from_this();
}

TweenPtr Tween::SetTarget(Entity& target) {
    target_ = target;
    return shared_from_this();
}

TweenPtr Tween::OnComplete(Action callback) {
    // An ended tween takes no callback, since nothing would let go of it again.
    if (active_) onComplete_ = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnKill(Action callback) {
    if (active_) onKill_ = std::move(callback);
    return shared_from_this();
}

void Tween::Complete(bool withInnerCallbacks) {
    // Endless time finishes the present pass, and Play then stops even when the tween loops
    // forever.
    Run(std::numeric_limits<float>::infinity(), withInnerCallbacks);
}

void Tween::Kill(bool complete) {
    // Callbacks may drop the last other reference, so the tween holds itself until it is done.
    const TweenPtr self = shared_from_this();
    if (complete) Complete();
    Stop();
}

void Tween::Stop() {
    const TweenPtr self = shared_from_this();
    // Makes a second call do nothing, even one from the kill callback.
    if (!std::exchange(active_, false)) return;
    // Callbacks tend to hold the tween they belong to.
    onComplete_ = nullptr;
    // Steps are stopped first, so their kill callbacks run before this one's.
    Release(&Tween::Stop);
    Notify(std::exchange(onKill_, nullptr));
}

void Tween::Abandon() {
    active_ = false;
    onComplete_ = onKill_ = nullptr;
    // Passing Abandon on keeps the steps silent too.
    Release(&Tween::Abandon);
}

bool Tween::HasLostTarget() const {
    return target_ && !*target_;
}

float Tween::Eased(float progress) const {
    // The end is exactly 1, whatever an easing function would round to.
    return progress >= 1 ? 1 : EASING_FUNCTIONS[static_cast<std::size_t>(ease_)](progress);
}

void Tween::Launch() {
    TweenRunner::I().Add(shared_from_this());
}

std::optional<float> Tween::Play(float seconds, bool withCallbacks) {
    while (active_) {
        const std::optional<float> left = PlayPass(seconds, withCallbacks);
        if (!left) return std::nullopt;
        // Three passes of 1 second given 2.5 seconds leave 1.5, then 0.5, and the third is still
        // under way.
        if (std::isinf(seconds) || (passes_ != FOREVER && ++passesDone_ >= passes_)) return left;
        Rewind(false);
        // A pass that takes no time would repeat without end.
        if (!(*left < seconds)) return std::nullopt;
        seconds = *left;
    }
    // A tween that is no longer active takes no time and hands all of it back.
    return seconds;
}

void Tween::Run(float seconds, bool withCallbacks) {
    const TweenPtr self = shared_from_this();
    bool finished = false;
    const bool sound =
        !HasLostTarget() && RunReportingErrors([&] { finished = Play(seconds, withCallbacks).has_value(); });
    // Ends without the completion callback.
    if (!sound) return Kill();
    // A callback may have killed the tween during Play; Stop has then done the rest.
    if (!finished || !std::exchange(active_, false)) return;
    // Steps stay active until the whole sequence ends, so their kill callbacks run here, before
    // its completion callback.
    Release(&Tween::Stop);
    Notify(std::exchange(onComplete_, nullptr));
    Notify(std::exchange(onKill_, nullptr));
}

SequencePtr Sequence::Create() {
    auto sequence = std::make_shared<Sequence>();
    sequence->Launch();
    return sequence;
}

SequencePtr Sequence::Append(const TweenPtr& tween) {
    // Since no step takes further tweens, a sequence can never come to hold itself.
    if (!Require(tween, "tween").active_ || tween->isStep_ || isStep_ || tween.get() == this) {
        Raise(ErrorKind::InvalidOperation, "the tween cannot become a step of this sequence");
    }
    if (const auto* inner = dynamic_cast<const Sequence*>(tween.get())) {
        if (inner->height_ >= MAX_NESTING) Raise(ErrorKind::InvalidOperation, "sequences are nested too deeply");
        // A sequence of plain tweens has height 1, and one that holds it has 2. The limit bounds
        // how deep the calls into steps go.
        height_ = std::max(height_, inner->height_ + 1);
    }
    // From here on Advance skips the tween and then drops it from its list, leaving it to the
    // sequence.
    tween->isStep_ = true;
    return Add({tween, nullptr});
}

SequencePtr Sequence::AppendInterval(float seconds) {
    return Append(Tweens::Delay(seconds));
}

SequencePtr Sequence::AppendCallback(Action callback) {
    return Add({nullptr, std::move(callback)});
}

SequencePtr Sequence::Add(Step step) {
    if (active_) steps_.push_back(std::move(step));
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

std::optional<float> Sequence::PlayPass(float seconds, bool withCallbacks) {
    while (next_ < steps_.size()) {
        // A copy, because a callback may add steps or kill the sequence, which changes `steps_`.
        const Step step = steps_[next_];
        if (step.tween) {
            const std::optional<float> left = step.tween->Play(seconds, withCallbacks);
            if (!left) return std::nullopt;
            seconds = *left;
        }
        // Moves on before the callback, so one that calls Complete does not meet its own step
        // again.
        ++next_;
        if (withCallbacks) Notify(step.tween ? step.tween->onComplete_ : step.callback);
        // A callback may have destroyed a target. Kill empties `steps_`, which ends the loop.
        if (HasLostTarget()) Kill();
    }
    return seconds;
}

void Sequence::Rewind(bool) {
    next_ = 0;
    for (const Step& step : steps_) {
        if (!step.tween) continue;
        // A step with loops of its own plays all of them again on the next pass.
        step.tween->passesDone_ = 0;
        step.tween->Rewind(true);
    }
}

bool Sequence::HasLostTarget() const {
    const auto isLost = [](const Step& step) { return step.tween && step.tween->HasLostTarget(); };
    return Tween::HasLostTarget() || std::any_of(steps_.begin(), steps_.end(), isLost);
}

void Sequence::Release(Ending ending) {
    // The list is emptied first, so a callback that comes back here finds no steps.
    for (const Step& step : std::exchange(steps_, {})) {
        if (step.tween) (*step.tween.*ending)();
    }
}

TweenRunner::TweenRunner() : system_([this] { Advance(); }) {
    World::I().AddSystem(Phase::Sequences, system_);
}

TweenRunner::~TweenRunner() {
    // The world may already be gone at shutdown, and must not be made anew for this.
    if (World* world = World::Existing()) world->RemoveSystem(Phase::Sequences, system_);
    // Repeats for tweens that are added while others let go of what they hold.
    while (!tweens_.empty()) {
        for (const TweenPtr& tween : std::exchange(tweens_, {})) {
            tween->Abandon();
        }
    }
}

std::vector<TweenPtr> TweenRunner::TweensOf(Entity& target) const {
    std::vector<TweenPtr> found;
    for (const TweenPtr& tween : tweens_) {
        // Ended tweens stay in the list until Advance clears it, so they are filtered out here.
        if (tween->active_ && !tween->isStep_ && tween->target_ && tween->target_->Id() == target.Id()) {
            found.push_back(tween);
        }
    }
    return found;
}

void TweenRunner::Advance() {
    const float seconds = Time::DeltaTime();
    // What a callback starts waits for the next frame.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // Reached by index, since a callback can make the list grow and move.
        if (!tweens_[i]->isStep_) tweens_[i]->Run(seconds, true);
    }
    // Nothing is erased during the loop, so the indexes hold.
    std::erase_if(tweens_, [](const TweenPtr& tween) { return !tween->active_ || tween->isStep_; });
}

}  // namespace pyrrin::engine
