/*
 * Binds the Vorlo tween library to Lua, including its launches, controls, path functions, easing
 * curves and argument dictionary. Scripts may describe a tween by a plain table, a VorloDictionary
 * or a flat list of keys and values. In these conversions TweenArgument::For turns each value into
 * a VorloValue according to its key. Templates generate the families of functions that differ only
 * in name or value type. BindVorlo opens the Vorlo class once and passes its binder by reference
 * through the helpers, which all add to that one class.
 */
#include <map>

#include "bindings/vorlo_values.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "tween/vorlo_path.h"
#include "tween/vorlo_root.h"

namespace pyrrin {
namespace {

/// A table of arguments, copied.
struct ArgumentTable : VorloDictionary {};

/// Keys and values in turn, up to the end of the call.
struct ArgumentList : std::vector<VorloValue> {};

}  // namespace

// The unnamed namespace is closed before this point because an explicit specialization must be
// declared in a namespace that encloses the template. It also has to come before the first use of
// ArgumentTable in a binding, or the general template would be instantiated instead.
template <>
struct script::Convert<ArgumentTable> {
    // Reports the type of a map from string to any value, so the binder describes and matches this
    // argument as an ordinary table with string keys.
    static constexpr Type TYPE = Convert<std::map<std::string, Value>>::TYPE;

    static ArgumentTable Read(lua_State* lua, int index) {
        ArgumentTable table;
        stack::ReadEntries(lua, index, TYPE, [&](lua_State*) {
            // During the walk the value lies on top of the stack and its key directly below. With
            // a top of 7, the key is read from 6 and the value from 7.
            const int top = stack::Top(lua);
            const std::string key = Convert<std::string>::Read(lua, top - 1);
            // The key takes part in the conversion of its value, so it must be read first. The
            // same Lua value may become a different VorloValue under another key.
            table.Add(key, TweenArgument{lua, top}.For(key));
        });
        return table;
    }
};

template <>
struct script::Convert<ArgumentList> {
    // Shares the type of Rest, which stands for all remaining arguments, so a parameter of this
    // kind has to be the last one in a bound function.
    static constexpr Type TYPE = Convert<Rest<>>::TYPE;

    static ArgumentList Read(lua_State* lua, int index) {
        ArgumentList list;
        // The end is taken once, before the first conversion, so the range covers just the
        // arguments of the call. If index already lies beyond the top, the loop does not run and
        // the list stays empty.
        for (const int last = stack::Top(lua); index <= last; ++index) {
            // An odd size means that a key was stored last and its value comes next. For the
            // arguments "time", 2, "delay", 1, the sizes before each step are 0, 1, 2 and 3, so 2
            // is converted under "time" and 1 under "delay". A key that is not a string gives null
            // here.
            const std::string* key = list.size() % 2 == 1 ? list.back().If<std::string>() : nullptr;
            // Keys themselves, and values whose key is not a string, are converted under an empty
            // name. The pointer refers to an element of the list, so it may be used only before
            // push_back can move the elements. That holds here, since the argument is evaluated
            // before the call.
            list.push_back(TweenArgument{lua, index}.For(key ? *key : ""));
        }
        return list;
    }
};

namespace {

using script::Pick;
using script::TweenArgument;
using Given = Vorlo::Given;
using Target = Vorlo::Target;
using Text = std::string_view;
using Name = std::optional<std::string_view>;
using VorloBinder = script::ClassBinder<Vorlo>;

// Serves both the index assignment and the Set method, so dict.key = value and dict:Set(key,
// value) convert values in the same way.
void SetArgument(VorloDictionary& self, Text key, TweenArgument value) {
    self.Set(key, value.For(key));
}

// Supplies the loop behind pairs. The closure captures a copy of the dictionary instead of a
// reference, so it does not depend on self staying alive, and it is mutable because next advances
// on each call.
script::Iterator<std::string, VorloValue> Entries(const VorloDictionary& self) {
    return [entries = self, next = 0]() mutable -> std::optional<VorloDictionary::Entry> {
        // An empty optional ends the iteration. For an empty dictionary that happens on the first
        // call, as next and Count are both 0.
        if (next == entries.Count()) return std::nullopt;
        return entries.begin()[next++];
    };
}

// Works on the general binder rather than on the Vorlo class binder, because the enums, the
// dictionary and the tables of constants are registered as entries of their own, some with dotted
// names.
void BindArguments(script::Binder& lua) {
    lua.Enum<Vorlo::EaseType>("Vorlo.EaseType");
    lua.Enum<Vorlo::LoopType>("Vorlo.LoopType");
    lua.Enum<Vorlo::NamedValueColor>("Vorlo.NamedValueColor");
    lua.Enum<EaseType>("EaseType");

    // From accepts a table by way of ArgumentTable, so its values have already been converted by
    // key when the dictionary is built from it. Add, Set and index assignment use the same
    // conversion, which keeps a dictionary filled step by step consistent with one made from a
    // table. SetCb takes a callback and is picked by signature.
    lua.Class<VorloDictionary>("Vorlo.VorloDictionary")
        .Note("A plain table serves wherever one of these is taken.")
        .Constructor<>()
        .Constructor<int>()
        .Args("capacity")
        .Constructor<const VorloDictionary&>()
        .Args("other")
        .From([](ArgumentTable table) { return VorloDictionary(std::move(table)); })
        .Indexer([](const VorloDictionary& self, Text key) { return self[key]; }, SetArgument)
        .Pairs(Entries)
        .Property<&VorloDictionary::Count>("Count")
        .Method("Add",
                [](VorloDictionary& self, std::string key, TweenArgument value) { self.Add(key, value.For(key)); })
        .Args("key, value")
        .Method("Set", SetArgument)
        .Args("key, value")
        .Method("SetCb", Pick<void(Text, VorloObjectCallback)>(&VorloDictionary::SetCb))
        .Args("key, callback")
        .Method<&VorloDictionary::Contains>("Contains")
        .Args("key")
        .Method<&VorloDictionary::Remove>("Remove")
        .Args("key")
        .Method<&VorloDictionary::SetVector3Array>("SetVector3Array")
        .Args("key, points")
        .Method<&VorloDictionary::SetLoopType>("SetLoopType")
        .Args("type")
        .Method<&VorloDictionary::SetEaseType>("SetEaseType")
        .Args("type")
        .Method<&VorloDictionary::SetNamedValueColor>("SetNamedValueColor")
        .Args("name");

    // These entries are constants without setters, so scripts can look up the defaults under these
    // names but not change them here.
    lua.Static("Vorlo.Defaults")
        .Constant("time", Vorlo::Defaults::time)
        .Constant("delay", Vorlo::Defaults::delay)
        .Constant("namedColorValue", Vorlo::Defaults::namedColorValue)
        .Constant("easeType", Vorlo::Defaults::easeType)
        .Constant("isLocal", Vorlo::Defaults::isLocal)
        .Constant("space", Vorlo::Defaults::space)
        .Constant("color", Vorlo::Defaults::color)
        .Constant("updateTimePercentage", Vorlo::Defaults::updateTimePercentage)
        .Constant("updateTime", Vorlo::Defaults::updateTime)
        .Constant("lookAhead", Vorlo::Defaults::lookAhead)
        .Constant("useRealTime", Vorlo::Defaults::useRealTime)
        .Constant("up", Vorlo::Defaults::up);

    // The constants give scripts the names of VorloX instead of literal strings or values.
    // easeTypes builds a new vector at each read, so changes that a script makes to the returned
    // list do not reach the C++ array.
    lua.Static("VorloX")
        .Constant("time", VorloX::time)
        .Constant("speed", VorloX::speed)
        .Constant("from", VorloX::from)
        .Constant("to", VorloX::to)
        .Constant("onStart", VorloX::onStart)
        .Constant("onStartTarget", VorloX::onStartTarget)
        .Constant("onStartParams", VorloX::onStartParams)
        .Constant("onUpdate", VorloX::onUpdate)
        .Constant("onUpdateTarget", VorloX::onUpdateTarget)
        .Constant("onUpdateParams", VorloX::onUpdateParams)
        .Constant("onComplete", VorloX::onComplete)
        .Constant("onCompleteTarget", VorloX::onCompleteTarget)
        .Constant("onCompleteParams", VorloX::onCompleteParams)
        .Constant("ignoreTimescale", VorloX::ignoreTimescale)
        .Constant("easeType", VorloX::easeType)
        .StaticProperty("easeTypes",
                        [] { return std::vector<std::string>(VorloX::easeTypes.begin(), VorloX::easeTypes.end()); })
        .Function<&VorloX::Ease>("Ease")
        .Args("type");
}

// Binds one operation in its two forms, a target with an argument table and a target with separate
// values. Values lists the parameter types between the target and the final float, so one Color
// describes (target, color, time) and two floats describe (target, volume, pitch, time).
template <class... Values>
struct BothForms {
    // The caller passes the same overloaded name twice. Arguments is deduced from the
    // two-parameter overload, while Values is already fixed by the class, which selects the other.
    // Values sits on the class because a pack followed by a further parameter could not be deduced
    // here.
    template <class Arguments>
    static void Bind(VorloBinder& vorlo, Text name, void (*withArguments)(Target, Arguments),
                     void (*withValues)(Target, Values..., float), Text valueNames) {
        // A launch on a missing target makes no tween, but a follow step works on its target at once.
        const auto declare = [&](auto form, std::string parameters) {
            // Both forms go under the same script name and are told apart by their arguments. The
            // modifiers that follow belong to the function just declared, so they must come before
            // the next declaration.
            vorlo.Function(name, form).Args(parameters);
            // The type of the argument table decides for both forms, as the form with plain values
            // carries no mark of its own. Only when that type is Given is a destroyed target
            // accepted as nil.
            if constexpr (std::is_same_v<Arguments, Given>) vorlo.DestroyedAsNil();
        };
        declare(withArguments, "target, args");
        // The caller names only the values, and the target is put in front: "color, time" becomes
        // "target, color, time".
        declare(withValues, fmt::format("target, {}", valueNames));
    }
};

// Builds a dictionary from alternating keys and values. When Vorlo::Hash rejects the list and
// returns an empty optional, the script receives nil. Otherwise the result is moved into a shared
// object.
std::shared_ptr<VorloDictionary> Hash(ArgumentList keysAndValues) {
    std::optional<VorloDictionary> args = Vorlo::Hash(keysAndValues);
    return args ? std::make_shared<VorloDictionary>(std::move(*args)) : nullptr;
}

void BindLaunches(VorloBinder& vorlo) {
    // Each line registers two overloads. The text at the end must name as many values as the
    // template arguments plus the closing float, because it is used only for the parameter names
    // and nothing here checks it against the types.
    BothForms<Color>::Bind(vorlo, "ColorTo", Vorlo::ColorTo, Vorlo::ColorTo, "color, time");
    BothForms<Color>::Bind(vorlo, "ColorFrom", Vorlo::ColorFrom, Vorlo::ColorFrom, "color, time");
    BothForms<Color>::Bind(vorlo, "ColorUpdate", Vorlo::ColorUpdate, Vorlo::ColorUpdate, "color, time");
    BothForms<float>::Bind(vorlo, "FadeTo", Vorlo::FadeTo, Vorlo::FadeTo, "alpha, time");
    BothForms<float>::Bind(vorlo, "FadeFrom", Vorlo::FadeFrom, Vorlo::FadeFrom, "alpha, time");
    BothForms<float>::Bind(vorlo, "FadeUpdate", Vorlo::FadeUpdate, Vorlo::FadeUpdate, "alpha, time");
    BothForms<Vector3>::Bind(vorlo, "LookTo", Vorlo::LookTo, Vorlo::LookTo, "looktarget, time");
    BothForms<Vector3>::Bind(vorlo, "LookFrom", Vorlo::LookFrom, Vorlo::LookFrom, "looktarget, time");
    BothForms<Vector3>::Bind(vorlo, "LookUpdate", Vorlo::LookUpdate, Vorlo::LookUpdate, "looktarget, time");
    BothForms<Vector3>::Bind(vorlo, "MoveTo", Vorlo::MoveTo, Vorlo::MoveTo, "position, time");
    BothForms<Vector3>::Bind(vorlo, "MoveFrom", Vorlo::MoveFrom, Vorlo::MoveFrom, "position, time");
    BothForms<Vector3>::Bind(vorlo, "MoveUpdate", Vorlo::MoveUpdate, Vorlo::MoveUpdate, "position, time");
    BothForms<Vector3>::Bind(vorlo, "ScaleTo", Vorlo::ScaleTo, Vorlo::ScaleTo, "scale, time");
    BothForms<Vector3>::Bind(vorlo, "ScaleFrom", Vorlo::ScaleFrom, Vorlo::ScaleFrom, "scale, time");
    BothForms<Vector3>::Bind(vorlo, "ScaleUpdate", Vorlo::ScaleUpdate, Vorlo::ScaleUpdate, "scale, time");
    BothForms<Vector3>::Bind(vorlo, "RotateTo", Vorlo::RotateTo, Vorlo::RotateTo, "rotation, time");
    BothForms<Vector3>::Bind(vorlo, "RotateFrom", Vorlo::RotateFrom, Vorlo::RotateFrom, "rotation, time");
    BothForms<Vector3>::Bind(vorlo, "RotateUpdate", Vorlo::RotateUpdate, Vorlo::RotateUpdate, "rotation, time");
    BothForms<Vector3>::Bind(vorlo, "MoveAdd", Vorlo::MoveAdd, Vorlo::MoveAdd, "amount, time");
    BothForms<Vector3>::Bind(vorlo, "MoveBy", Vorlo::MoveBy, Vorlo::MoveBy, "amount, time");
    BothForms<Vector3>::Bind(vorlo, "ScaleAdd", Vorlo::ScaleAdd, Vorlo::ScaleAdd, "amount, time");
    BothForms<Vector3>::Bind(vorlo, "ScaleBy", Vorlo::ScaleBy, Vorlo::ScaleBy, "amount, time");
    BothForms<Vector3>::Bind(vorlo, "RotateAdd", Vorlo::RotateAdd, Vorlo::RotateAdd, "amount, time");
    BothForms<Vector3>::Bind(vorlo, "RotateBy", Vorlo::RotateBy, Vorlo::RotateBy, "amount, time");
    BothForms<Vector3>::Bind(vorlo, "ShakeScale", Vorlo::ShakeScale, Vorlo::ShakeScale, "amount, time");
    BothForms<Vector3>::Bind(vorlo, "ShakeRotation", Vorlo::ShakeRotation, Vorlo::ShakeRotation, "amount, time");
    BothForms<Vector3>::Bind(vorlo, "PunchPosition", Vorlo::PunchPosition, Vorlo::PunchPosition, "amount, time");
    BothForms<Vector3>::Bind(vorlo, "PunchRotation", Vorlo::PunchRotation, Vorlo::PunchRotation, "amount, time");
    BothForms<Vector3>::Bind(vorlo, "PunchScale", Vorlo::PunchScale, Vorlo::PunchScale, "amount, time");
    // The audio calls take two values before the time, so the template has two float arguments and
    // the text has three names.
    BothForms<float, float>::Bind(vorlo, "AudioTo", Vorlo::AudioTo, Vorlo::AudioTo, "volume, pitch, time");
    BothForms<float, float>::Bind(vorlo, "AudioFrom", Vorlo::AudioFrom, Vorlo::AudioFrom, "volume, pitch, time");
    BothForms<float, float>::Bind(vorlo, "AudioUpdate", Vorlo::AudioUpdate, Vorlo::AudioUpdate, "volume, pitch, time");
    // The closing float is a delay here and not a duration. Its type is the same, so only the
    // parameter name tells a script writer the difference.
    BothForms<engine::AudioClipPtr>::Bind(vorlo, "Stab", Vorlo::Stab, Vorlo::Stab, "audioclip, delay");
    // These operations have no pair of forms that fits BothForms, so they are declared one by one.
    // Entries that launch on a target are marked DestroyedAsNil, while the camera fades take no
    // target and do without it. Launch first passes its arguments through CleanArgs, so a script
    // need not do so itself. Assigning cameraFade writes through the returned reference and
    // replaces the current overlay for everyone.
    vorlo.Function<&Vorlo::ValueTo>("ValueTo")
        .DestroyedAsNil()
        .Args("target, args")
        .Function<&Vorlo::CallBackLater>("CallBackLater")
        .DestroyedAsNil()
        .Args("target, args")
        .Function<&Vorlo::ShakePosition>("ShakePosition")
        .DestroyedAsNil()
        .Args("target, args")
        .Function<&Vorlo::MoveToByAni>("MoveToByAni")
        .DestroyedAsNil()
        .Args("target, args")
        .Function<&Vorlo::ValueToByAni>("ValueToByAni")
        .DestroyedAsNil()
        .Args("target, args")
        .Function<&Vorlo::ShakePositionByAni>("ShakePositionByAni")
        .DestroyedAsNil()
        .Args("target, args")
        .Function<&Vorlo::Init>("Init")
        .DestroyedAsNil()
        .Args("target")
        .Function("CameraFadeFrom", Pick<void(Given)>(&Vorlo::CameraFadeFrom))
        .Args("args")
        .Function("CameraFadeFrom", Pick<void(float, float)>(&Vorlo::CameraFadeFrom))
        .Args("amount, time")
        .Function("CameraFadeTo", Pick<void(Given)>(&Vorlo::CameraFadeTo))
        .Args("args")
        .Function("CameraFadeTo", Pick<void(float, float)>(&Vorlo::CameraFadeTo))
        .Args("amount, time")
        .Function<&Vorlo::CameraFadeDepth>("CameraFadeDepth")
        .Args("depth")
        .Function<&Vorlo::CameraFadeDestroy>("CameraFadeDestroy")
        .Function<&Vorlo::CameraTexture>("CameraTexture")
        .Args("color")
        .Function<&Vorlo::FloatUpdate>("FloatUpdate")
        .Args("current, target, speed")
        .Function<&Vorlo::Vector2Update>("Vector2Update")
        .Args("current, target, speed")
        .Function<&Vorlo::Vector3Update>("Vector3Update")
        .Args("current, target, speed")
        .Function<&Vorlo::RectUpdate>("RectUpdate")
        .Args("current, target, speed")
        .StaticProperty(
            "cameraFade", [] { return Vorlo::CameraFade(); }, [](Target overlay) { Vorlo::CameraFade() = overlay; })
        .Function("Hash", Hash)
        .Args("keysAndValues")
        .Function<&Vorlo::CleanArgs>("CleanArgs")
        .Args("args")
        .Function("Launch", [](Target target, Given args) { Vorlo::Launch(target, Vorlo::CleanArgs(args)); })
        .DestroyedAsNil()
        .Args("target, args")
        .Note("The arguments name their \"type\" and \"method\".")
        .Function<&Vorlo::GenerateID>("GenerateID");
}

// Registers a control in three forms: for all tweens, for one target with a type, and for one
// target with only the flag for children. The two template parameters have different function
// types, so passing the same overloaded name for both selects the right overload for each.
template <void (*EVERYWHERE)(Text), void (*ON_TARGET)(Target, Text, bool)>
void BindControl(VorloBinder& vorlo, Text name) {
    // Omitted arguments become an empty type and false, so Pause(target) runs ON_TARGET(target,
    // "", false). The last form lets a script write Pause(target, true), which runs
    // ON_TARGET(target, "", true) without a placeholder for the type.
    vorlo.Function(name, EVERYWHERE)
        .Defaults(Text())
        .Args("type")
        .Function(name, ON_TARGET)
        .Defaults(Text(), false)
        .DestroyedAsNil()
        .Args("target, type, includechildren")
        .Function(name, [](Target target, bool includechildren) { ON_TARGET(target, {}, includechildren); })
        .DestroyedAsNil()
        .Args("target, includechildren");
}

void BindControls(VorloBinder& vorlo) {
    BindControl<Vorlo::Pause, Vorlo::Pause>(vorlo, "Pause");
    BindControl<Vorlo::Resume, Vorlo::Resume>(vorlo, "Resume");
    BindControl<Vorlo::Stop, Vorlo::Stop>(vorlo, "Stop");
    // In the form with a target only includechildren has a default, so the name must be given
    // there, if only as nil. The entries from owner onwards describe a single tween. Among these
    // properties only enabled can be assigned, as the others have getters alone.
    vorlo.Function("StopByName", Pick<void(Name)>(&Vorlo::StopByName))
        .Args("name")
        .Note("Without a name, the tweens that have none.")
        .Function("StopByName", Pick<void(Target, Name, bool)>(&Vorlo::StopByName))
        .Defaults(false)
        .DestroyedAsNil()
        .Args("target, name, includechildren")
        .Function("Count", Pick<int(Text)>(&Vorlo::Count))
        .Defaults(Text())
        .Args("type")
        .Function("Count", Pick<int(Target, Text)>(&Vorlo::Count))
        .Defaults(Text())
        .DestroyedAsNil()
        .Args("target, type")
        .Function<&Vorlo::Tweens>("Tweens")
        .Note("Every registered tween, newest first.")
        .Property<&Vorlo::Owner>("owner")
        .Property<&Vorlo::Id>("id")
        .Property<&Vorlo::Type>("type")
        .Property<&Vorlo::Method>("method")
        .Property<&Vorlo::Name>("name")
        .Property<&Vorlo::GetEaseType>("easeType")
        .Property<&Vorlo::GetLoopType>("loopType")
        .Property<&Vorlo::Time>("time")
        .Property<&Vorlo::Delay>("delay")
        .Property<&Vorlo::Percentage>("percentage")
        .Property<&Vorlo::IsRunning>("isRunning")
        .Property<&Vorlo::IsPaused>("isPaused")
        .Property<&Vorlo::Enabled, &Vorlo::SetEnabled>("enabled")
        .Method<&Vorlo::Tick>("Tick")
        .Args("deltaTime")
        .Method<&Vorlo::MakeSureComplete>("MakeSureComplete")
        .Method<&Vorlo::Dispose>("Dispose");
}

// DRAW has the type of the overload for points, which selects that overload from the name given.
// The second script form accepts transforms and converts them with PointsOf, so both forms end in
// the same drawing function.
template <void (*DRAW)(const VorloPoints&, Color)>
void BindDrawing(VorloBinder& vorlo, Text name) {
    // The default colour is declared separately for each form, since a default applies only to the
    // function before it. Both use Vorlo::Defaults::color.
    vorlo.Function(name, DRAW)
        .Defaults(Vorlo::Defaults::color)
        .Args("points, color")
        .Function(name, [](const VorloTransforms& points, Color color) { DRAW(Vorlo::PointsOf(points), color); })
        .Defaults(Vorlo::Defaults::color)
        .Args("transforms, color");
}

// Placed may be any type with a GetTransform method. The template is used for SceneObject and
// Transform, which gives PutOnPath four forms: two kinds of target, each with points or
// transforms.
template <class Placed>
void BindPutOnPath(VorloBinder& vorlo) {
    vorlo
        .Function("PutOnPath", [](Placed& target, const VorloPoints& path,
                                  float percent) { Vorlo::PutOnPath(target.GetTransform(), path, percent); })
        .Args("target, points, percent")
        .Function("PutOnPath",
                  [](Placed& target, const VorloTransforms& path, float percent) {
                      // The transforms are turned into points again at every call and nothing is
                      // cached. A script that calls this each frame with the same long path can
                      // convert it once and use the form for points.
                      Vorlo::PutOnPath(target.GetTransform(), Vorlo::PointsOf(path), percent);
                  })
        .Args("target, transforms, percent");
}

// The functions on paths come in pairs, one for points and one for transforms. The latter only add
// the conversion through PointsOf, so a change to the calculation belongs in the function for
// points.
void BindPaths(VorloBinder& vorlo) {
    vorlo.Function<&Vorlo::PathLength>("PathLength")
        .Args("points")
        .Function("PathLength", [](const VorloTransforms& path) { return Vorlo::PathLength(Vorlo::PointsOf(path)); })
        .Args("transforms")
        .Function<&Vorlo::PointOnPath>("PointOnPath")
        .Args("points, percent")
        .Function("PointOnPath", [](const VorloTransforms& path,
                                    float percent) { return Vorlo::PointOnPath(Vorlo::PointsOf(path), percent); })
        .Args("transforms, percent")
        .StaticProperty<&Vorlo::OnDebugLine>("OnDebugLine");
    BindPutOnPath<engine::SceneObject>(vorlo);
    BindPutOnPath<engine::Transform>(vorlo);
    BindDrawing<Vorlo::DrawLine>(vorlo, "DrawLine");
    BindDrawing<Vorlo::DrawLineGizmos>(vorlo, "DrawLineGizmos");
    BindDrawing<Vorlo::DrawLineHandles>(vorlo, "DrawLineHandles");
    BindDrawing<Vorlo::DrawPath>(vorlo, "DrawPath");
    BindDrawing<Vorlo::DrawPathGizmos>(vorlo, "DrawPathGizmos");
    BindDrawing<Vorlo::DrawPathHandles>(vorlo, "DrawPathHandles");
}

// Gives each easing curve a function of its own, as the binder needs a distinct callable for every
// name. INDEX is both the position in VorloX::easeTypes and the numeric value of Vorlo::EaseType,
// so the two must keep the same order or a name would run another curve.
template <std::size_t INDEX>
float Eased(float start, float end, float value) {
    return Vorlo::GetEasingFunction(static_cast<Vorlo::EaseType>(INDEX))(start, end, value);
}

template <std::size_t... INDEX>
void BindEases(VorloBinder& vorlo, std::index_sequence<INDEX...>) {
    (vorlo.Function(VorloX::easeTypes[INDEX], Eased<INDEX>).Args("from, to, value"), ...);
    // punch takes an amplitude and a value, so it does not fit the three-parameter shape of Eased.
    // It is bound directly, as is clerp.
    vorlo.Function<&Vorlo::punch>("punch")
        .Args("amplitude, value")
        .Function<&Vorlo::clerp>("clerp")
        .Args("from, to, value");
}

}  // namespace

void BindVorlo(script::Binder& lua) {
    // One binder for the class is shared by the four helpers below. They take it by reference, so
    // overloads and members from all of them collect under the single name Vorlo.
    VorloBinder vorlo = lua.Class<Vorlo>("Vorlo");
    BindLaunches(vorlo);
    BindControls(vorlo);
    BindPaths(vorlo);
    // EASE_COUNT sets how many curves are bound. Every index below it must be valid both in
    // VorloX::easeTypes and as a Vorlo::EaseType.
    BindEases(vorlo, std::make_index_sequence<EASE_COUNT>());
    BindArguments(lua);

    // Both functions are called on the class with an object as argument, not on a VorloRoot
    // instance. A destroyed object is accepted as nil, so a script can ask about one without
    // checking it first.
    lua.Class<VorloRoot, engine::Component>("VorloRoot")
        .Function<&VorloRoot::HasVorlos>("HasVorlos")
        .DestroyedAsNil()
        .Args("object")
        .Function<&VorloRoot::GetVorlos>("GetVorlos")
        .DestroyedAsNil()
        .Args("object");
    // Paths are looked up by name through the class, so a script needs no reference to the
    // component that holds them. Only DrawSelected is called on an instance.
    lua.Class<VorloPath, engine::Component>("VorloPath")
        .Function<&VorloPath::GetPath>("GetPath")
        .Args("name")
        .Function<&VorloPath::GetPathReversed>("GetPathReversed")
        .Args("name")
        .Method<&VorloPath::DrawSelected>("DrawSelected");
}

}  // namespace pyrrin
