/*
 * Starts the tweens. A launch copies the caller's arguments into a map with lower-case keys, adds
 * a type and, where the kind needs one, a method, and lets PreLaunch add an id and a target before
 * VorloRoot takes over. The From launches first put the object at the given start and make its
 * former state the goal, so they run as ordinary tweens to a goal. The ByAni launches return the
 * tween that AddVorlo gives; the others go through AddVorloAndAwake. The id counter and the camera
 * fade object are shared through State.
 */
#include "base/singleton.h"
#include "base/unicode.h"
#include "engine/app/screen.h"
#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "platform/console.h"
#include "tween/cr_spline.h"
#include "tween/kinds/arguments.h"
#include "tween/kinds/audio.h"
#include "tween/kinds/color.h"
#include "tween/kinds/look_step.h"
#include "tween/vorlo_root.h"

namespace pyrrin {
namespace {

using engine::Transform;
using tween::Property;
using tween::VectorArgument;

struct State : Singleton<State> {
    int sid = 1;
    VorloTarget cameraFade;
};

VorloDictionary Prepared(Vorlo::Given given, const char* type, const char* method = nullptr) {
    VorloDictionary args = Vorlo::CleanArgs(given);
    // Set replaces what the caller gave under these keys, so the arguments cannot change the kind
    // of tween.
    args.Set("type", type);
    if (method) args.Set("method", method);
    return args;
}

VorloDictionary PreparedLinear(Vorlo::Given given, const char* type, const char* method = nullptr) {
    VorloDictionary args = Prepared(given, type, method);
    // Linear only if the caller chose no ease.
    args.SetIfAbsent("easetype", Vorlo::EaseType::linear);
    return args;
}

VorloDictionary PrePunch(Vorlo::Given given, const char* method) {
    VorloDictionary args = Prepared(given, "punch", method);
    // Set, not SetIfAbsent: an ease from the caller is overridden.
    args.Set("easetype", Vorlo::EaseType::punch);
    return args;
}

const Transform* TransformAt(Vorlo::Args args, std::string_view key) {
    const VorloValue* value = args.Find(key);
    // Gives null for a missing key as well as for a value of another type, such as a Vector3 goal.
    const auto* transform = value ? value->If<engine::Handle<Transform>>() : nullptr;
    return transform ? transform->Get() : nullptr;
}

// A second launch towards the same transform then counts as a repeat only if that has stayed as it was.
void PinPlacement(VorloDictionary& args, const Transform& goal) {
    // One of these keys held the transform itself, which is replaced by its numbers here.
    args.Set("position", goal.Position());
    args.Set("rotation", goal.EulerAngles());
    args.Set("scale", goal.LocalScale());
}

VorloDictionary PreMoveTo(Vorlo::Given given) {
    VorloDictionary args = Prepared(given, "move", "to");
    // A rectangle is left as it is and read when the tween starts, by which time layout may have moved it.
    const Transform* goal = TransformAt(args, "position");
    // Compares the exact type, so a class derived from Transform does not pass.
    if (goal && typeid(*goal) == typeid(Transform)) PinPlacement(args, *goal);
    return args;
}

VorloDictionary PreScaleOrRotateTo(Vorlo::Given given, const char* type, std::string_view key) {
    VorloDictionary args = Prepared(given, type, "to");
    // A path goes first; with one, a transform under the key is not pinned.
    if (const auto path = args.Get<VorloPointsPtr>("path")) {
        // With an array of its own, the tween replaces one that is running along the same path.
        args.SetVector3Array("path", **path);
    } else if (const Transform* goal = TransformAt(args, key)) {
        PinPlacement(args, *goal);
    }
    return args;
}

bool HasValueKeys(Vorlo::Args args) {
    return args.Contains("onupdate") && args.Contains("from") && args.Contains("to");
}

// Only `from` decides; the type of `to` is not checked.
const char* ValueMethod(const VorloValue& from) {
    if (from.If<Vector2>()) return "vector2";
    if (from.If<Vector3>()) return "vector3";
    if (from.If<Rect>()) return "rect";
    // Ints and doubles end up here too, as CleanArgs has made floats of them.
    if (from.If<float>()) return "float";
    if (from.If<Color>()) return "color";
    Raise(ErrorKind::InvalidArgument,
          "Vorlo Error: ValueTo() only works with interpolating Vector3s, Vector2s, floats, ints, Rects and Colors!");
}

VorloDictionary PreValueTo(VorloDictionary args) {
    args.Set("method", ValueMethod(args["from"]));
    return args;
}

VorloPtr LaunchByAni(VorloTarget target, VorloDictionary args) {
    // Runs before the move below, as the id and the target have to be in the map that is handed
    // over.
    Vorlo::PreLaunch(target, args);
    return VorloRoot::AddVorlo(target, std::move(args));
}

// Puts the object at `start`, and makes where it was the goal.
void JumpTo(Transform& transform, Property property, const VectorArgument& start, VorloDictionary& args,
            std::string_view goalKey) {
    // Read first, because the next line overwrites it. An object at 5 launched from 0 jumps to 0
    // and gets 5 as its goal.
    const Vector3 former = property.Get(transform);
    property.Set(transform, start.Resolve(former));
    args.Set(goalKey, former);
}

void JumpToPath(Transform& transform, Property position, VorloDictionary& args) {
    VorloPoints points = tween::PointsOf(args["path"]);
    if (points.empty()) Raise(ErrorKind::InvalidArgument, "MoveFrom needs a path with a first point");
    // The former place ends the path and has to be read before the jump. A path A, B for an object
    // at C becomes A, B, C.
    if (!CRSpline::Coincide(points.back(), transform.Position())) points.push_back(position.Get(transform));
    position.Set(transform, points.front());
    args.SetVector3Array("path", std::move(points));
}

void LaunchOnChildren(engine::SceneObject& parent, VorloDictionary args, void (*launch)(VorloTarget, Vorlo::Given)) {
    if (!tween::IncludesChildren(args)) return;
    // The map is a copy, so the mark does not reach the parent's own tween. The child's launch
    // calls this function again, which carries it down to grandchildren.
    args.Set("ischild", true);
    // No callback of a child's tween runs, so nothing changes the list meanwhile.
    for (engine::SceneObject* child : parent.Children()) launch(child, args);
}

bool HasCameraFade() {
    if (Vorlo::CameraFade()) return true;
    Console::LogError(
        "Vorlo Error: You must first add a camera fade object with CameraFadeAdd() before atttempting to use camera "
        "fading.");
    return false;
}

}  // namespace

std::optional<VorloDictionary> Vorlo::Hash(std::span<const VorloValue> keysAndValues) {
    // Keys and values alternate, so four values make two entries; an odd count leaves a key
    // without a value.
    if (keysAndValues.size() % 2 != 0) {
        Console::LogError("Tween Error: Hash requires an even number of arguments!");
        return std::nullopt;
    }
    VorloDictionary args(static_cast<int>(keysAndValues.size() / 2));
    for (std::size_t i = 0; i < keysAndValues.size(); i += 2) {
        const auto* key = keysAndValues[i].If<std::string>();
        // A wrong key raises, while an odd count above only logs and gives nothing.
        if (!key) Raise(ErrorKind::InvalidCast, "the key of a tween argument must be a string");
        args.Add(*key, keysAndValues[i + 1]);
    }
    return args;
}

VorloDictionary Vorlo::CleanArgs(Given args) {
    // Callers that keep their map see the numbers as the tween reads them. Set replaces in place, so the walk goes on.
    for (const auto& [key, value] : *args) {
        // An int 2 becomes 2.0f in the caller's own map, not just in the copy.
        if (value.If<int>() || value.If<double>()) args->Set(key, value.As<float>(key));
    }
    constexpr int KEYS_OF_A_LAUNCH = 4;
    // Room for what is added later: MoveAdd, for one, gets type, method, id and target.
    VorloDictionary clean(args->Count() + KEYS_OF_A_LAUNCH);
    for (const auto& [key, value] : *args) {
        if (value.IsNull()) Raise(ErrorKind::NullValue, "the tween argument '{}' is null", key);
        clean.Add(ToLower(key), value);
    }
    return clean;
}

int Vorlo::GenerateID() {
    int& sid = State::I().sid;
    // Returns the old number and stores the next: the first call gives 1 and leaves 2.
    return std::exchange(sid, WrapAdd(sid, 1));
}

void Vorlo::PreLaunch(Target target, VorloDictionary& args) {
    // A fresh id even when the caller uses one map for several launches, since each launch works
    // on its own copy.
    args.Set("id", GenerateID());
    // A target given in the arguments wins over the object.
    args.SetIfAbsent("target", target);
}

void Vorlo::Launch(Target target, VorloDictionary args) {
    PreLaunch(target, args);
    VorloRoot::AddVorloAndAwake(target, std::move(args));
}

void Vorlo::ValueTo(Target target, Given args) {
    VorloDictionary prepared = PreparedLinear(args, "value");
    // The keys are checked before PreValueTo, which reads `from` without asking.
    if (HasValueKeys(prepared)) return Launch(target, PreValueTo(std::move(prepared)));
    Console::LogError(
        "Vorlo Error: ValueTo() requires an 'onupdate' callback function and a 'from' and 'to' property.  The supplied "
        "'onupdate' callback must accept a single argument that is the same type as the supplied 'from' and 'to' "
        "properties!");
}

VorloPtr Vorlo::ValueToByAni(Target target, Given args) {
    VorloDictionary prepared = PreparedLinear(args, "value");
    // Raises where ValueTo logs, so a returned pointer always comes from AddVorlo.
    if (!HasValueKeys(prepared)) Raise(ErrorKind::InvalidArgument, "ValueTo needs args: onupdated, from, to");
    return LaunchByAni(target, PreValueTo(std::move(prepared)));
}

VorloPtr Vorlo::MoveToByAni(Target target, Given args) {
    return LaunchByAni(target, PreMoveTo(args));
}

VorloPtr Vorlo::ShakePositionByAni(Target target, Given args) {
    return LaunchByAni(target, Prepared(args, "shake", "position"));
}

void Vorlo::CallBackLater(Target target, Given args) {
    VorloDictionary prepared = Prepared(args, "callback");
    if (!prepared.Contains("oncomplete"))
        return Console::LogError("Vorlo Error: CallBackLater() requires 'onComplete'");
    // Without a target of its own, the callback goes to the object the launch is for.
    prepared.SetIfAbsent("oncompletetarget", target);
    Launch(target, std::move(prepared));
}

void Vorlo::ColorTo(Target target, Given args) {
    if (!target) return;
    VorloDictionary prepared = PreparedLinear(args, "color", "to");
    // The children go first and get a copy, since the next line moves the map away.
    LaunchOnChildren(*target, prepared, ColorTo);
    Launch(target, std::move(prepared));
}

void Vorlo::ColorFrom(Target target, Given args) {
    if (!target) return;
    VorloDictionary prepared = PreparedLinear(args, "color", "to");
    // Has to come before the colour keys are rewritten: each child needs the start colour from
    // them, and takes its own former colour as the goal.
    LaunchOnChildren(*target, prepared, ColorFrom);

    const tween::ObjectColor color(*target);
    const Color former = color.Get();
    color.Set(tween::ColorArgument::WithAlpha(prepared).Resolve(former));
    // These described the start. The goal is the former colour alone.
    prepared.Remove("amount");
    prepared.Remove("alpha");
    prepared.Set("color", former);
    Launch(target, std::move(prepared));
}

void Vorlo::AudioTo(Target target, Given args) {
    Launch(target, PreparedLinear(args, "audio", "to"));
}

void Vorlo::AudioFrom(Target target, Given args) {
    if (!target) return;
    VorloDictionary prepared = PreparedLinear(args, "audio", "to");
    // Built from the start values before volume and pitch are replaced by the goal below.
    const tween::AudioArguments start(prepared);
    engine::AudioSource* source = start.Source(*target);
    if (!source) return Console::LogError("Vorlo Error: AudioFrom requires an AudioSource.");

    // The present levels become the goal, so they are read before SetLevels changes them.
    prepared.Set("volume", source->Volume());
    prepared.Set("pitch", source->Pitch());
    tween::AudioArguments::SetLevels(*source, start.Resolve(tween::AudioArguments::Levels(*source)));
    Launch(target, std::move(prepared));
}

void Vorlo::Stab(Target target, Given args) {
    Launch(target, Prepared(args, "stab"));
}

void Vorlo::LookTo(Target target, Given args) {
    VorloDictionary prepared = Prepared(args, "look", "to");
    if (const Transform* goal = TransformAt(prepared, "looktarget")) {
        // The "looktarget" key keeps the transform; the numbers next to it record where that was
        // at launch.
        prepared.Set("position", goal->Position());
        prepared.Set("rotation", goal->EulerAngles());
    }
    Launch(target, std::move(prepared));
}

void Vorlo::LookFrom(Target target, Given args) {
    if (!target) return;
    // Runs as a rotation back to the former angles, not as a look tween.
    VorloDictionary prepared = Prepared(args, "rotate", "to");
    const tween::LookStep look(prepared);
    Transform& transform = target->GetTransform();
    prepared.Set("rotation", transform.EulerAngles());
    transform.SetEulerAngles(look.AnglesFacing(transform, Require(look.Target(), "looktarget")));
    Launch(target, std::move(prepared));
}

void Vorlo::MoveTo(Target target, Given args) {
    Launch(target, PreMoveTo(args));
}

void Vorlo::MoveFrom(Target target, Given args) {
    if (!target) return;
    VorloDictionary prepared = Prepared(args, "move", "to");
    const Property position = Property::Position(tween::IsLocal(prepared));
    if (prepared.Contains("path")) {
        JumpToPath(target->GetTransform(), position, prepared);
    } else {
        // The start is made from the position argument before JumpTo replaces that with the goal.
        JumpTo(target->GetTransform(), position, VectorArgument::Position(prepared), prepared, "position");
    }
    Launch(target, std::move(prepared));
}

void Vorlo::ScaleTo(Target target, Given args) {
    Launch(target, PreScaleOrRotateTo(args, "scale", "scale"));
}

void Vorlo::ScaleFrom(Target target, Given args) {
    if (!target) return;
    VorloDictionary prepared = Prepared(args, "scale", "to");
    JumpTo(target->GetTransform(), Property::Scale(), VectorArgument::Scale(prepared), prepared, "scale");
    Launch(target, std::move(prepared));
}

void Vorlo::RotateTo(Target target, Given args) {
    Launch(target, PreScaleOrRotateTo(args, "rotate", "rotation"));
}

void Vorlo::RotateFrom(Target target, Given args) {
    if (!target) return;
    VorloDictionary prepared = Prepared(args, "rotate", "to");
    const Property angles = Property::Angles(tween::IsLocal(prepared));
    JumpTo(target->GetTransform(), angles, VectorArgument::Rotation(prepared), prepared, "rotation");
    Launch(target, std::move(prepared));
}

// The add and by launches hand the arguments on without touching the object; only the method tells
// the two apart.
void Vorlo::MoveAdd(Target target, Given args) {
    Launch(target, Prepared(args, "move", "add"));
}

void Vorlo::MoveBy(Target target, Given args) {
    Launch(target, Prepared(args, "move", "by"));
}

void Vorlo::ScaleAdd(Target target, Given args) {
    Launch(target, Prepared(args, "scale", "add"));
}

void Vorlo::ScaleBy(Target target, Given args) {
    Launch(target, Prepared(args, "scale", "by"));
}

void Vorlo::RotateAdd(Target target, Given args) {
    Launch(target, Prepared(args, "rotate", "add"));
}

void Vorlo::RotateBy(Target target, Given args) {
    Launch(target, Prepared(args, "rotate", "by"));
}

// For a shake or a punch, the method names what is moved, not how a goal is reached.
void Vorlo::ShakePosition(Target target, Given args) {
    Launch(target, Prepared(args, "shake", "position"));
}

void Vorlo::ShakeScale(Target target, Given args) {
    Launch(target, Prepared(args, "shake", "scale"));
}

void Vorlo::ShakeRotation(Target target, Given args) {
    Launch(target, Prepared(args, "shake", "rotation"));
}

void Vorlo::PunchPosition(Target target, Given args) {
    Launch(target, PrePunch(args, "position"));
}

void Vorlo::PunchRotation(Target target, Given args) {
    Launch(target, PrePunch(args, "rotation"));
}

void Vorlo::PunchScale(Target target, Given args) {
    Launch(target, PrePunch(args, "scale"));
}

Vorlo::Target& Vorlo::CameraFade() {
    // Returned by reference, so assigning to CameraFade() sets the shared object.
    return State::I().cameraFade;
}

void Vorlo::CameraFadeFrom(Given args) {
    if (HasCameraFade()) ColorFrom(CameraFade(), args);
}

void Vorlo::CameraFadeTo(Given args) {
    if (HasCameraFade()) ColorTo(CameraFade(), args);
}

void Vorlo::CameraFadeDepth(int depth) {
    if (!CameraFade()) return;
    Transform& overlay = CameraFade()->GetTransform();
    // x and y stay; only z takes the depth.
    overlay.SetPosition(ToVector3(ToVector2(overlay.Position()), static_cast<float>(depth)));
}

void Vorlo::CameraFadeDestroy() {
    if (CameraFade()) CameraFade()->Destroy();
}

engine::TexturePtr Vorlo::CameraTexture(Color color) {
    // Sized once, from the screen as it is at the time of the call.
    return std::make_shared<engine::Texture>(engine::Screen::Width(), engine::Screen::Height(), ToColor32(color));
}

}  // namespace pyrrin
