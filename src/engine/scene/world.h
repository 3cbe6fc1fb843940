#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/singleton.h"
#include "engine/scene/scene_object.h"

namespace pyrrin::engine {

/// The places where the rest of the engine joins a frame, which runs: Input, first starts, physics steps, updates,
/// timed calls, routines, Sequences, late updates, CanvasUpdate, Draw, the GUI pass, Present, destructions and scene
/// loads.
enum class Phase { Input, Sequences, CanvasUpdate, Draw, Present };

/// Owns every scene object and runs the frame. Main thread only.
class World : public Singleton<World, ShutdownPhase::Scenes> {
public:
    /// Seconds since start-up. The default follows SystemClock.
    using Clock = Callback<double()>;

    World();
    ~World();

    /// Runs one frame as long as the clock says, but a third of a second at most.
    void Step();

    /// Runs one frame of this unscaled length. Raises InvalidOperation inside a frame.
    void Step(float seconds);

    void SetClock(Clock clock);
    /// Makes the clock the sum of the frames' unscaled lengths. It keeps its precision over a session of any length,
    /// where Time::UnscaledTime would come to a standstill between frames after a few days.
    void UseFrameClock();

    /// Called in every frame, in the order added; an exception is reported and the next one runs.
    void AddSystem(Phase phase, Action system);
    void RemoveSystem(Phase phase, const Action& system);

    /// The objects at the top of the scene, in order.
    const std::vector<SceneObject*>& Roots() const;

    /// Grows whenever an object or component comes, goes, moves in the hierarchy or is switched on or off: an order
    /// worked out from the hierarchy is good for as long as this stays the same.
    std::uint64_t StructureVersion() const;

    /// At the end of the frame, replaces all that does not survive scene loads by the package's "scenes/NAME.json".
    /// A scene that is missing or faulty is reported, and the present one stays. The last request of a frame wins.
    void LoadScene(std::string name);
    const std::string& SceneName() const;

    /// Each calls the hook on the created components of all active objects.
    void NotifyQuit();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

private:
    friend class Component;
    friend class RectTransform;
    friend class SceneObject;
    friend class TreeBuilder;
    friend struct Time;

    struct State;

    void RunSystems(Phase phase);
    void RunFirstStarts();
    void RunPhysicsSteps();
    void RunHook(FrameHook hook, void (Component::*method)());
    void FinishFrame();
    void SwitchScene(const std::string& name);
    void DestroyRoots(bool includeSurvivors);
    void FreeRetired();
    void NotifyAll(const Callback<void(Component&)>& hook);

    std::unique_ptr<State> state_;
};

}  // namespace pyrrin::engine
