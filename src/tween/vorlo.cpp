#include "tween/vorlo.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "platform/console.h"
#include "tween/kinds/arguments.h"
#include "tween/kinds/look_step.h"
#include "tween/kinds/motion.h"
#include "tween/vorlo_root.h"

namespace pyrrin {
namespace {

using engine::Transform;

// Frame times are floats, so those that make up a delay add up to a hair more or less.
constexpr double DELAY_TOLERANCE = 1e-6;

// `live`, when given, replaces the parameter among the arguments and is read at each call.
Action BindCallback(Vorlo::Args args, const std::string& key, const VorloValue* live = nullptr) {
    const VorloValue* callback = args.Find(key);
    if (!callback) return {};
    if (const auto* plain = callback->If<Action>()) return *plain;

    const std::string parameterKey = key + "params";
    const VorloValue parameter = live ? *live : args[parameterKey];
    if (const auto* withFloat = callback->If<VorloFloatCallback>()) {
        const auto number = parameter.As<float>(parameterKey);
        return [call = *withFloat, live, number] { call(live ? *live->If<float>() : number); };
    }
    return [call = callback->As<VorloObjectCallback>(key), live, parameter] { call(live ? *live : parameter); };
}

}  // namespace

Vorlo::Vorlo(engine::SceneObject& owner, VorloDictionary args)
    : transform_(owner.GetTransform()), owner_(owner), arguments_(std::move(args)) {
    id_ = arguments_.Get<int>("id").value_or(0);
    type_ = arguments_.Required<std::string>("type");
    method_ = arguments_.Get<std::string>("method").value_or("");
    name_ = arguments_.Get<std::string>("name");
    time_ = arguments_.Get<float>("time").value_or(Defaults::time);
    delay_ = arguments_.Get<float>("delay").value_or(Defaults::delay);
    speed_ = arguments_.Get<float>("speed");
    useRealTime_ = arguments_.Get<bool>("ignoretimescale").value_or(Defaults::useRealTime);

    const NamedValueColor namedColor = tween::ReadNamedColor(arguments_);
    loopType_ = tween::ReadLoopType(arguments_);
    easeType_ = tween::ReadEaseType(arguments_, type_ == "punch");
    ease_ = GetEasingFunction(easeType_ == EaseType::punch ? EaseType::linear : easeType_);
    const tween::MotionSettings settings{arguments_, method_, tween::IsLocal(arguments_), tween::ReadSpace(arguments_),
                                         namedColor};
    motion_ = tween::MakeMotion(type_, settings);

    const bool canLook = type_ == "move" || type_ == "shake" || type_ == "punch";
    if (canLook && (arguments_.Contains("looktarget") || tween::OrientsToPath(arguments_))) {
        look_ = std::make_unique<tween::LookStep>(arguments_);
    }

    // A child's copy checks the callbacks too, so that a faulty one fails the launch before any tween exists.
    onStart_ = BindCallback(arguments_, "onstart");
    onUpdate_ = BindCallback(arguments_, "onupdate", motion_->CurrentValue());
    onComplete_ = BindCallback(arguments_, "oncomplete");
    if (arguments_.Contains("ischild")) onStart_ = onUpdate_ = onComplete_ = nullptr;
}

Vorlo::~Vorlo() = default;

template <class Work>
void Vorlo::Guarded(const Work& work) {
    if (IsDisposed()) return;
    Transform* transform = transform_.Get();
    if (!transform || !RunReportingErrors([&] { work(*transform); })) Dispose();
}

void Vorlo::Wake() {
    Guarded([this](Transform&) { registered_ ? BeginCycle() : TweenStart(); });
}

void Vorlo::FrameTick(float frameTime) {
    Guarded([&](Transform& transform) {
        if (!IsRunning() || paused_) return;
        if (useRealTime_) {
            const double now = engine::Time::RealTime();
            frameTime = static_cast<float>(now - std::exchange(lastRealTime_, now));
        }
        Step(transform, frameTime);
    });
}

void Vorlo::LateTick() {
    Guarded([this](Transform& transform) {
        if (paused_) return;
        if (phase_ == Phase::Delaying) {
            CountDelay();
            if (delayLeft_ <= DELAY_TOLERANCE) TweenStart();
        }
        if (look_ && IsRunning()) look_->Turn(transform, motion_->Heading());
    });
}

void Vorlo::Tick(float deltaTime) {
    const VorloPtr self = shared_from_this();
    Guarded([&](Transform& transform) {
        if (!IsRunning()) return;
        if (type_ == "shake" && std::exchange(skipsNextTick_, !skipsNextTick_)) return;
        Step(transform, deltaTime);
    });
}

void Vorlo::MakeSureComplete() {
    const VorloPtr self = shared_from_this();
    Guarded([this](Transform& transform) {
        if (IsRunning()) TweenComplete(transform);
    });
}

void Vorlo::Dispose() {
    if (std::exchange(phase_, Phase::Disposed) != Phase::Disposed) VorloRoot::RemoveVorlo(*this);
}

void Vorlo::Retire() {
    phase_ = Phase::Disposed;
    VorloRoot::RemoveVorloInLock(*this);
}

void Vorlo::SetEnabled(bool enabled) {
    if (enabled == Enabled()) return;
    paused_ = !enabled;
    if (paused_) return CountDelay();
    delayCountedInFrame_ = engine::Time::FrameCount();
    if (useRealTime_) lastRealTime_ = engine::Time::RealTime();
}

void Vorlo::BeginCycle() {
    if (!(delay_ > 0)) return TweenStart();
    phase_ = Phase::Delaying;
    delayLeft_ = delay_;
    delayCountedInFrame_ = engine::Time::FrameCount();
    if (!registered_) VorloRoot::StartRoutine(RestartAfter(weak_from_this(), delay_));
}

// No pass counts the delay of a caller-driven tween.
engine::Coroutine Vorlo::RestartAfter(std::weak_ptr<Vorlo> tween, float delay) {
    co_yield engine::Wait{delay};
    if (const VorloPtr self = tween.lock()) self->Wake();
}

void Vorlo::CountDelay() {
    const std::int64_t frame = engine::Time::FrameCount();
    if (std::exchange(delayCountedInFrame_, frame) != frame) delayLeft_ -= engine::Time::DeltaTime();
}

void Vorlo::TweenStart() {
    phase_ = Phase::Idle;
    if (onStart_) onStart_();
    if (!transform_) Dispose();
    if (!IsDisposed() && !std::exchange(hasTargets_, true)) {
        ConflictCheck();
        if (!IsDisposed()) GenerateTargets(*transform_);
    }
    if (IsDisposed()) return;
    phase_ = Phase::Running;
    if (useRealTime_) lastRealTime_ = engine::Time::RealTime();
}

// Of two tweens of one kind, a repeat gives way to the running one and anything else replaces it. Screens are built
// around where this walk stops short: at a value tween, and at the same type with another method.
void Vorlo::ConflictCheck() {
    bool isRepeat = false;
    for (const VorloPtr& other : VorloRoot::Listed(owner_)) {
        if (other->type_ == "value") break;
        if (!other->IsRunning() || other->type_ != type_) continue;
        if (other->method_ != method_) break;
        if (!HasSameArguments(*other)) {
            other->Dispose();
            break;
        }
        isRepeat = true;
    }
    if (isRepeat) Dispose();
}

bool Vorlo::HasSameArguments(const Vorlo& other) const {
    const auto isShared = [&](const VorloDictionary::Entry& entry) {
        const VorloValue* theirs = other.arguments_.Find(entry.first);
        return theirs && (entry.first == "id" || *theirs == entry.second);
    };
    return arguments_.Count() == other.arguments_.Count() &&
           std::all_of(arguments_.begin(), arguments_.end(), isShared);
}

void Vorlo::GenerateTargets(Transform& transform) {
    const tween::Plan plan = motion_->SetUp(transform);
    if (plan.error) {
        Console::LogError(plan.error);
        return Dispose();
    }
    if (plan.distance && speed_) time_ = *plan.distance / *speed_;
    if (plan.duration) time_ = *plan.duration;

    // With this among its arguments, a tween that faces its way is never taken for a repeat.
    if (const std::optional<Vector3> heading = motion_->Heading()) arguments_.Set("looktarget", *heading);
}

// A step shows the progress that the step before it worked out, so the start value gets a frame of its own.
void Vorlo::Step(Transform& transform, float seconds) {
    if (!(reverse_ ? percentage_ > 0 : percentage_ < 1)) return TweenComplete(transform);
    motion_->Apply(transform, {percentage_, ease_});
    if (onUpdate_) onUpdate_();
    runningTime_ += seconds;
    const float share = time_ > 0 ? runningTime_ / time_ : 1;
    percentage_ = reverse_ ? 1 - share : share;
}

void Vorlo::TweenComplete(Transform& transform) {
    phase_ = Phase::Idle;
    percentage_ = percentage_ > 0.5f ? 1 : 0;
    motion_->Apply(transform, {percentage_, ease_});
    if (onUpdate_ && motion_->CurrentValue()) onUpdate_();
    if (!transform_) Dispose();
    if (IsDisposed()) return;

    if (loopType_ == LoopType::none) {
        Retire();
    } else {
        runningTime_ = 0;
        if (loopType_ == LoopType::pingPong) {
            reverse_ = !reverse_;
        } else {
            percentage_ = 0;
            motion_->Apply(*transform_, {percentage_, ease_});
        }
        BeginCycle();
        if (IsDisposed()) return;
    }
    if (onComplete_) onComplete_();
}

}  // namespace pyrrin
