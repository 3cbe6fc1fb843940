#pragma once

#include "tween/vorlo.h"

namespace pyrrin {

/// The one component that steps all registered tweens: once in each frame's updates and once after them, one object
/// after another with all its tweens in launch order. Tweens wait while there is none. Launches and removals during a
/// pass take effect when it ends, and once a tween has been removed in a pass the other tweens of its object sit out
/// the rest of that pass.
class VorloRoot : public engine::Component {
public:
    /// Those launched during the present pass do not count.
    static bool HasVorlos(VorloTarget object);

    /// In the order of their launch.
    static std::vector<VorloPtr> GetVorlos(VorloTarget object);

    /// A tween from clean arguments that has started, and that the caller steps. Null for a missing object.
    static VorloPtr AddVorlo(VorloTarget object, VorloDictionary args);

    /// A registered tween from clean arguments, which has started unless it has a delay. Null for a missing object.
    static VorloPtr AddVorloAndAwake(VorloTarget object, VorloDictionary args);

    /// Runs on the driver; raises NullValue when there is none.
    static engine::RoutineId StartRoutine(engine::Coroutine routine);
    static void StopRoutine(engine::RoutineId id);

    /// Raises InvalidOperation in a second driver, which then drives nothing.
    void OnCreated() override;
    void OnFirstStart() override { TakeOver(); }
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    friend class Vorlo;

    struct State;

    static void RemoveVorlo(Vorlo& tween);

    /// The object's other tweens sit out the next pass when none is running.
    static void RemoveVorloInLock(Vorlo& tween);
    static int LiveCount();
    static const std::vector<VorloPtr>& All();
    static std::span<const VorloPtr> Listed(VorloTarget object);
    static void Unlock(State& state);

    bool TakeOver();

    /// The late pass takes only the tweens that have something to do after the updates.
    template <class Step>
    void UpdateVorlo(bool late, const Step& step);
};

/// Lets files and scripts name VorloRoot and VorloPath.
void RegisterTweenComponents();

}  // namespace pyrrin
