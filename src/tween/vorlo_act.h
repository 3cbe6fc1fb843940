#pragma once

#include "tween/vorlo.h"

namespace pyrrin {

/// Gathers the arguments of one tween, which Start launches. The factories of VorloUtils make these:
///
///     VorloUtils::ScaleTo(icon, {2, 2, 2}, Vorlo::EaseType::easeOutBack, 0.3f)->Delay(1).OnComplete(done).Start();
///
/// A later entry replaces an earlier one, but an empty callback changes nothing.
class VorloAct : public std::enable_shared_from_this<VorloAct> {
public:
    explicit VorloAct(VorloTarget object) : go(object) {}
    virtual ~VorloAct() = default;

    VorloAct& OnComplete(Action callback);
    VorloAct& OnComplete(VorloObjectCallback callback, VorloValue param);
    VorloAct& OnUpdate(Action callback);
    VorloAct& OnUpdate(VorloObjectCallback callback, VorloValue param);
    VorloAct& OnStart(Action callback);

    virtual void Start();

    /// Stops every tween of the object.
    void Stop() { Vorlo::Stop(go); }

    /// A routine that starts the tween, in place of any completion callback, and ends once it has completed.
    engine::Coroutine Complete();

    VorloDictionary dict;
    VorloTarget go;
};

namespace tween {

/// What the builders of tweens that take time have in common.
template <class Self>
class TimedAct : public VorloAct {
public:
    using VorloAct::VorloAct;

    Self& Delay(float delay) { return With("delay", delay); }
    Self& Loop() { return With("loopType", Vorlo::LoopType::loop); }
    Self& PingPong() { return With("loopType", Vorlo::LoopType::pingPong); }

    template <class... Args>
    Self& OnComplete(Args... args) {
        return static_cast<Self&>(VorloAct::OnComplete(std::move(args)...));
    }
    template <class... Args>
    Self& OnUpdate(Args... args) {
        return static_cast<Self&>(VorloAct::OnUpdate(std::move(args)...));
    }

protected:
    Self& With(std::string_view key, VorloValue value) {
        dict.Set(key, std::move(value));
        return static_cast<Self&>(*this);
    }
};

}  // namespace tween

class VorloMoveTo : public tween::TimedAct<VorloMoveTo> {
public:
    using TimedAct::TimedAct;

    VorloMoveTo& IsWorld() { return With("islocal", false); }
    VorloMoveTo& Speed(float speed) { return With("speed", speed); }
    VorloMoveTo& LookTime(float looktime) { return With("looktime", looktime); }
    VorloMoveTo& LookTarget(engine::Transform& target) { return With("looktarget", engine::Handle(target)); }
    VorloMoveTo& LookTarget(engine::SceneObject& target) { return LookTarget(target.GetTransform()); }
    VorloMoveTo& OrientToPath() { return With("orienttopath", true); }

    /// Whether it jumps onto its path or travels there first.
    VorloMoveTo& Immediate() { return With("moveToPath", false); }
    VorloMoveTo& NoImmediate() { return With("moveToPath", true); }

    void Start() override { Vorlo::MoveTo(go, dict); }
};

class VorloLookTo : public VorloAct {
public:
    using VorloAct::VorloAct;

    void Start() override { Vorlo::LookTo(go, dict); }
};

class VorloLookUpdate : public VorloAct {
public:
    using VorloAct::VorloAct;

    void Start() override { Vorlo::LookUpdate(go, dict); }
};

class VorloRotate : public tween::TimedAct<VorloRotate> {
public:
    VorloRotate(bool by, VorloTarget object) : TimedAct(object), isBy(by) {}

    VorloRotate& EaseType(Vorlo::EaseType type) { return With("easeType", type); }

    void Start() override { isBy ? Vorlo::RotateBy(go, dict) : Vorlo::RotateTo(go, dict); }

    bool isBy;
};

class VorloScaleTo : public tween::TimedAct<VorloScaleTo> {
public:
    using TimedAct::TimedAct;

    void Start() override { Vorlo::ScaleTo(go, dict); }
};

class VorloValueTo : public tween::TimedAct<VorloValueTo> {
public:
    using TimedAct::TimedAct;

    VorloValueTo& EaseType(Vorlo::EaseType type) { return With("easeType", type); }

    void Start() override { Vorlo::ValueTo(go, dict); }
};

class VorloShake : public tween::TimedAct<VorloShake> {
public:
    VorloShake(bool position, VorloTarget object) : TimedAct(object), byPosition(position) {}

    VorloShake& IsWorld() { return With("islocal", false); }

    /// Only tells this shake from others in the conflict check.
    VorloShake& OriginalPos(Vector3 originalPos) { return With("originalPos", originalPos); }

    /// Launches nothing while the game is fast-forwarding at a time scale of 100.
    void Start() override;

    bool byPosition;
};

}  // namespace pyrrin
