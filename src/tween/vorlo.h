#pragma once

#include <span>

#include "base/event.h"
#include "tween/vorlo_dictionary.h"

namespace pyrrin {

namespace engine {
class Texture;
}

namespace tween {
class LookStep;
class Motion;
}  // namespace tween

class CRSpline;
class Vorlo;
using VorloPtr = std::shared_ptr<Vorlo>;

/// One tween of one property of a scene object, and the static calls that launch and control tweens; docs/tweens.md
/// lists the arguments. VorloRoot steps them. Main thread only.
///
/// A launch on a missing target does nothing. One with unreadable arguments raises and leaves nothing behind. An
/// error after that, a callback's included, is reported and disposes the tween. A callback may do anything.
class Vorlo : public std::enable_shared_from_this<Vorlo> {
public:
    using CRSpline = pyrrin::CRSpline;
    using EaseType = VorloEaseType;
    using EasingFunction = VorloEasingFunction;
    using LoopType = VorloLoopType;
    using NamedValueColor = VorloNamedValueColor;
    using VorloDictionary = pyrrin::VorloDictionary;
    using Args = const VorloDictionary&;
    /// What a launch is handed: the caller's own map, which its cleaning changes.
    using Given = VorloArgs;
    using Target = VorloTarget;

    struct Defaults {
        static constexpr float time = 1;
        static constexpr float delay = 0;
        static constexpr NamedValueColor namedColorValue = NamedValueColor::Color;
        static constexpr EaseType easeType = EaseType::easeOutExpo;
        static constexpr bool isLocal = false;
        static constexpr engine::Space space = engine::Space::Self;
        static constexpr Color color{};
        static constexpr float updateTimePercentage = 0.05f;
        static constexpr float updateTime = 0.05f;
        static constexpr float lookAhead = 0.05f;
        static constexpr bool useRealTime = false;
        static constexpr Vector3 up{0, 1, 0};
    };

    /// Hands a float, vector, colour or rectangle to "onupdate" on its way from "from" to "to".
    static void ValueTo(Target target, Given args);

    /// Only waits, and calls back.
    static void CallBackLater(Target target, Given args);

    /// Of a sprite renderer's material, else of a light. Every descendant gets a tween of its own, without callbacks.
    /// All the From forms jump to the given value at once and tween back.
    static void ColorTo(Target target, Given args);
    static void ColorTo(Target target, Color color, float time);
    static void ColorFrom(Target target, Given args);
    static void ColorFrom(Target target, Color color, float time);
    static void FadeTo(Target target, Given args) { ColorTo(target, args); }
    static void FadeTo(Target target, float alpha, float time);
    static void FadeFrom(Target target, Given args) { ColorFrom(target, args); }
    static void FadeFrom(Target target, float alpha, float time);

    static void AudioTo(Target target, Given args);
    static void AudioTo(Target target, float volume, float pitch, float time);
    static void AudioFrom(Target target, Given args);
    static void AudioFrom(Target target, float volume, float pitch, float time);

    /// Readies an audio source and lasts as long as the clip would, but does not play it.
    static void Stab(Target target, Given args);
    static void Stab(Target target, std::shared_ptr<engine::AudioClip> audioclip, float delay);

    static void LookTo(Target target, Given args);
    static void LookTo(Target target, Vector3 looktarget, float time);
    static void LookFrom(Target target, Given args);
    static void LookFrom(Target target, Vector3 looktarget, float time);

    static void MoveTo(Target target, Given args);
    static void MoveTo(Target target, Vector3 position, float time);
    static void MoveFrom(Target target, Given args);
    static void MoveFrom(Target target, Vector3 position, float time);
    static void MoveAdd(Target target, Given args);
    static void MoveAdd(Target target, Vector3 amount, float time);
    static void MoveBy(Target target, Given args);
    static void MoveBy(Target target, Vector3 amount, float time);

    static void ScaleTo(Target target, Given args);
    static void ScaleTo(Target target, Vector3 scale, float time);
    static void ScaleFrom(Target target, Given args);
    static void ScaleFrom(Target target, Vector3 scale, float time);
    static void ScaleAdd(Target target, Given args);
    static void ScaleAdd(Target target, Vector3 amount, float time);
    static void ScaleBy(Target target, Given args);
    static void ScaleBy(Target target, Vector3 amount, float time);

    static void RotateTo(Target target, Given args);
    static void RotateTo(Target target, Vector3 rotation, float time);
    static void RotateFrom(Target target, Given args);
    static void RotateFrom(Target target, Vector3 rotation, float time);
    static void RotateAdd(Target target, Given args);
    static void RotateAdd(Target target, Vector3 amount, float time);

    /// The amount is in full turns.
    static void RotateBy(Target target, Given args);
    static void RotateBy(Target target, Vector3 amount, float time);

    static void ShakePosition(Target target, Given args);
    static void ShakeScale(Target target, Given args);
    static void ShakeScale(Target target, Vector3 amount, float time);
    static void ShakeRotation(Target target, Given args);
    static void ShakeRotation(Target target, Vector3 amount, float time);

    static void PunchPosition(Target target, Given args);
    static void PunchPosition(Target target, Vector3 amount, float time);
    static void PunchRotation(Target target, Given args);
    static void PunchRotation(Target target, Vector3 amount, float time);
    static void PunchScale(Target target, Given args);
    static void PunchScale(Target target, Vector3 amount, float time);

    /// A move that goes nowhere and takes no time.
    static void Init(Target target) { MoveBy(target, {}, 0); }

    /// These start at once, whatever their delay, and are stepped by the caller with Tick. They are not registered:
    /// nothing counts, pauses or stops them. Null for a missing target.
    static VorloPtr MoveToByAni(Target target, Given args);
    static VorloPtr ValueToByAni(Target target, Given args);
    static VorloPtr ShakePositionByAni(Target target, Given args);

    /// The overlay that the camera fades work on. There is none unless the game provides one.
    static Target& CameraFade();
    static void CameraFadeFrom(Given args);
    static void CameraFadeFrom(float amount, float time);
    static void CameraFadeTo(Given args);
    static void CameraFadeTo(float amount, float time);
    static void CameraFadeDepth(int depth);
    static void CameraFadeDestroy();

    /// Of the screen's size.
    static std::shared_ptr<engine::Texture> CameraTexture(Color color);

    /// From alternating keys and values. An odd count is reported and gives nothing.
    static std::optional<VorloDictionary> Hash(std::span<const VorloValue> keysAndValues);

    /// A copy with lower-case keys and floats for all numbers. The given map keeps its keys but holds the floats too.
    /// Raises for a null value and for keys that then collide.
    static VorloDictionary CleanArgs(Given args);

    /// Launches clean arguments that name their "type" and "method".
    static void Launch(Target target, VorloDictionary args);
    static void PreLaunch(Target target, VorloDictionary& args);
    static int GenerateID();

    /// The Update calls are single steps towards a goal, to be made once a frame. They read their keys as given.
    static float FloatUpdate(float current, float target, float speed);
    static Vector2 Vector2Update(Vector2 current, Vector2 target, float speed);
    static Vector3 Vector3Update(Vector3 current, Vector3 target, float speed);
    static Rect RectUpdate(Rect current, Rect target, float speed);
    static void MoveUpdate(Target target, Args args);
    static void MoveUpdate(Target target, Vector3 position, float time);
    static void ScaleUpdate(Target target, Args args);
    static void ScaleUpdate(Target target, Vector3 scale, float time);
    static void RotateUpdate(Target target, Args args);
    static void RotateUpdate(Target target, Vector3 rotation, float time);
    static void LookUpdate(Target target, Args args);
    static void LookUpdate(Target target, Vector3 looktarget, float time);
    static void ColorUpdate(Target target, Args args);
    static void ColorUpdate(Target target, Color color, float time);
    static void FadeUpdate(Target target, Args args);
    static void FadeUpdate(Target target, float alpha, float time);
    static void AudioUpdate(Target target, Args args);
    static void AudioUpdate(Target target, float volume, float pitch, float time);

    /// A `type` selects the tweens whose type followed by their method starts with it, in any letter case: "move",
    /// "moveto". The empty one selects all.
    static void Pause(std::string_view type = {});
    static void Pause(Target target, std::string_view type = {}, bool includechildren = false);
    static void Resume(std::string_view type = {});
    static void Resume(Target target, std::string_view type = {}, bool includechildren = false);
    static void Stop(std::string_view type = {});
    static void Stop(Target target, std::string_view type = {}, bool includechildren = false);
    /// Without a name, those tweens that have none.
    static void StopByName(std::optional<std::string_view> name);
    static void StopByName(Target target, std::optional<std::string_view> name, bool includechildren = false);
    static int Count(std::string_view type = {});

    /// During a pass this still includes the tweens that ended in it.
    static int Count(Target target, std::string_view type = {});

    /// Every registered tween, newest first.
    static std::vector<VorloPtr> Tweens();

    /// The world positions of transforms, for all that follows.
    static VorloPoints PointsOf(const VorloTransforms& path);
    static float PathLength(const VorloPoints& path);

    /// `percent` runs from 0 to 1; beyond that the first or last section is continued. An empty path raises.
    static Vector3 PointOnPath(const VorloPoints& path, float percent);
    static void PutOnPath(engine::Transform& target, const VorloPoints& path, float percent);

    /// Raised for each segment of the Draw calls. The client itself shows none of them.
    static Event<Vector3, Vector3, Color>& OnDebugLine();
    static void DrawLine(const VorloPoints& line, Color color = Defaults::color);
    static void DrawLineGizmos(const VorloPoints& line, Color color = Defaults::color) { DrawLine(line, color); }
    static void DrawPath(const VorloPoints& path, Color color = Defaults::color);
    static void DrawPathGizmos(const VorloPoints& path, Color color = Defaults::color) { DrawPath(path, color); }

    /// Handles are disabled: these report an error for each segment.
    static void DrawLineHandles(const VorloPoints& line, Color color = Defaults::color);
    static void DrawPathHandles(const VorloPoints& path, Color color = Defaults::color);

    /// Raises IndexOutOfRange for `punch`, which has no easing function.
    static EasingFunction GetEasingFunction(EaseType type);

    /// A swing that dies down, and is 0 at both ends.
    static float punch(float amplitude, float value);

    /// Between two angles in degrees, the shorter way round.
    static float clerp(float start, float end, float value);

    /// Reads clean arguments. Tweens come from the calls above.
    Vorlo(engine::SceneObject& owner, VorloDictionary args);
    ~Vorlo();

    /// One step of a caller-driven tween. A shake sits out every second call.
    void Tick(float deltaTime);

    /// Completes the running cycle now, at the end that it is nearer to.
    void MakeSureComplete();

    /// For good: it never starts, steps or calls back again.
    void Dispose();

    /// A tween that is not enabled is paused, in its delay too.
    bool Enabled() const { return !paused_; }
    void SetEnabled(bool enabled);

    Target Owner() const { return owner_; }
    int Id() const { return id_; }
    const std::string& Type() const { return type_; }
    const std::string& Method() const { return method_; }
    const std::optional<std::string>& Name() const { return name_; }
    Args Arguments() const { return arguments_; }
    EaseType GetEaseType() const { return easeType_; }
    LoopType GetLoopType() const { return loopType_; }
    float Time() const { return time_; }
    float Delay() const { return delay_; }
    float Percentage() const { return percentage_; }
    bool IsRunning() const { return phase_ == Phase::Running; }
    bool IsPaused() const { return paused_; }
    bool IsDisposed() const { return phase_ == Phase::Disposed; }

private:
    friend class VorloRoot;

    enum class Phase : std::uint8_t { Idle, Delaying, Running, Disposed };

    static engine::Coroutine RestartAfter(std::weak_ptr<Vorlo> tween, float delay);

    template <class Work>
    void Guarded(const Work& work);

    bool NeedsLateTick() const { return delay_ > 0 || look_; }
    void Wake();
    void FrameTick(float frameTime);
    void LateTick();

    void BeginCycle();
    void CountDelay();
    void TweenStart();
    void ConflictCheck();
    bool HasSameArguments(const Vorlo& other) const;
    void GenerateTargets(engine::Transform& transform);
    void Step(engine::Transform& transform, float seconds);
    void TweenComplete(engine::Transform& transform);
    void Retire();

    // What every step reads comes first, to share a cache line.
    engine::Handle<engine::Transform> transform_;
    std::unique_ptr<tween::Motion> motion_;
    EasingFunction ease_{};
    float runningTime_ = 0;
    float time_ = Defaults::time;
    float percentage_ = 0;
    Phase phase_ = Phase::Idle;
    bool paused_ = false;
    bool reverse_ = false;
    bool useRealTime_ = false;
    Action onUpdate_;

    Action onStart_;
    Action onComplete_;
    std::unique_ptr<tween::LookStep> look_;
    Target owner_;
    VorloDictionary arguments_;
    std::string type_;
    std::string method_;
    std::optional<std::string> name_;
    std::optional<float> speed_;
    int id_ = 0;
    EaseType easeType_ = Defaults::easeType;
    LoopType loopType_ = LoopType::none;
    float delay_ = Defaults::delay;
    double delayLeft_ = 0;
    std::int64_t delayCountedInFrame_ = 0;
    double lastRealTime_ = 0;
    std::uint64_t launchedInPass_ = 0;
    bool registered_ = false;
    bool hasTargets_ = false;
    bool skipsNextTick_ = false;
};

}  // namespace pyrrin
