/*
 * Turns loosely typed tween arguments into enumerators, flags, point lists, and vectors and
 * colours that may be given in part. The enum readers share ReadEnum, which falls back to a
 * default instead of raising. VectorArgument and ColorArgument keep what was given as optional
 * components when constructed, and Resolve later fills the gaps from a value the caller supplies.
 */
#include "tween/kinds/arguments.h"

#include "base/number_text.h"
#include "base/text.h"
#include "platform/console.h"
#include "tween/vorlo_path.h"

namespace pyrrin::tween {
namespace {

using engine::Handle;
using engine::Transform;
using Names = std::span<const char* const>;

// A name yields its index whatever its case, so names must be listed in enumerator order from 0.
// Other text is tried as a number: with World and Self, both "self" and "1" give 1.
std::optional<int> NumberNamed(std::string_view text, Names names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (EqualsIgnoreCase(text, names[i])) return static_cast<int>(i);
    }
    return TryParseNumber<int>(text);
}

template <class Enum>
Enum ReadEnum(const VorloValue* value, Names names, Enum fallback, std::string_view label) {
    // A missing argument is normal and gives the default without a warning.
    if (!value) return fallback;
    std::optional<int> number;
    if (const Enum* enumerator = value->If<Enum>()) number = static_cast<int>(*enumerator);
    if (const auto* text = value->If<std::string>()) number = NumberNamed(*text, names);
    // The range check applies to enumerators and numbers as well as names, so passing a shorter
    // list of names narrows what is accepted in every form.
    if (number && *number >= 0 && *number < std::ssize(names)) return static_cast<Enum>(*number);
    Console::LogWarning(fmt::format("Vorlo: Unsupported {} supplied! Default will be used.", label));
    return fallback;
}

}  // namespace

Vorlo::EaseType ReadEaseType(Vorlo::Args args, bool allowPunch) {
    static constexpr auto NAMES = EnumNames(Vorlo::EaseType{});
    const VorloValue* value = args.Find("easetype");
    // A value of the wrong type gets this warning in addition to the one from ReadEnum, which then
    // returns the default.
    if (value && !value->If<Vorlo::EaseType>() && !value->If<std::string>()) {
        Console::LogWarning("the tween argument 'easetype' is neither an ease nor the name of one");
    }
    // Without allowPunch only the first EASE_COUNT names are passed on, so a later ease is refused
    // even when given as an enumerator.
    return ReadEnum(value, Names(NAMES).first(allowPunch ? NAMES.size() : EASE_COUNT), Vorlo::Defaults::easeType,
                    "easeType");
}

Vorlo::LoopType ReadLoopType(Vorlo::Args args) {
    return ReadEnum(args.Find("looptype"), EnumNames(Vorlo::LoopType{}), Vorlo::LoopType::none, "loopType");
}

Vorlo::NamedValueColor ReadNamedColor(Vorlo::Args args) {
    return ReadEnum(args.Find("namedcolorvalue"), EnumNames(Vorlo::NamedValueColor{}), Vorlo::Defaults::namedColorValue,
                    "namedcolorvalue");
}

engine::Space ReadSpace(Vorlo::Args args) {
    // The order of these names fixes their numbers: World is 0 and Self is 1.
    return ReadEnum(args.Find("space"), std::array{"World", "Self"}, Vorlo::Defaults::space, "space");
}

bool IsLocal(Vorlo::Args args) {
    return args.Get<bool>("islocal").value_or(Vorlo::Defaults::isLocal);
}

bool OrientsToPath(Vorlo::Args args) {
    return args.Get<bool>("orienttopath").value_or(false);
}

bool IncludesChildren(Vorlo::Args args) {
    return args.Get<bool>("includechildren").value_or(true);
}

VorloPoints PointsOf(const VorloValue& path) {
    if (const auto* component = path.If<Handle<VorloPath>>()) return (*component)->nodes;
    if (const auto* transforms = path.If<VorloTransformsPtr>()) return Vorlo::PointsOf(Require(*transforms, "path"));
    return Require(path.As<VorloPointsPtr>("path"), "path");
}

Property Property::Position(bool local) {
    if (local) return {&Transform::LocalPosition, &Transform::SetLocalPosition};
    return {&Transform::Position, &Transform::SetPosition};
}

Property Property::Angles(bool local) {
    if (local) return {&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
    return {&Transform::EulerAngles, &Transform::SetEulerAngles};
}

Property Property::Scale() {
    return {&Transform::LocalScale, &Transform::SetLocalScale};
}

VectorArgument::VectorArgument(Vorlo::Args args, std::string_view key, Property::Getter standsFor) {
    const VorloValue* whole = args.Find(key);
    if (!whole) {
        // The separate components are read only when the whole key is absent; an "x" beside a
        // whole vector has no effect.
        parts_ = {args.Get<float>("x"), args.Get<float>("y"), args.Get<float>("z")};
    } else if (const auto* source = whole->If<Handle<Transform>>(); source && standsFor) {
        source_ = *source;
        standsFor_ = standsFor;
    } else {
        const auto vector = whole->As<Vector3>(key);
        parts_ = {vector.x, vector.y, vector.z};
    }
}

Vector3 VectorArgument::Resolve(Vector3 rest) const {
    // A transform supplies all three components and leaves `rest` unused. Otherwise, with only y
    // given as 5 and a rest of (1, 2, 3), the result is (1, 5, 3).
    if (standsFor_) return ((*source_).*standsFor_)();
    return {parts_[0].value_or(rest.x), parts_[1].value_or(rest.y), parts_[2].value_or(rest.z)};
}

ColorArgument::ColorArgument(Vorlo::Args args) {
    const std::optional<Color> whole = args.Get<Color>("color");
    // A whole colour sets all four components, so the separate keys are not read and Resolve takes
    // nothing from `rest`.
    r_ = whole ? whole->r : args.Get<float>("r");
    g_ = whole ? whole->g : args.Get<float>("g");
    b_ = whole ? whole->b : args.Get<float>("b");
    a_ = whole ? whole->a : args.Get<float>("a");
}

ColorArgument ColorArgument::WithAlpha(Vorlo::Args args) {
    ColorArgument color(args);
    // With neither key present, the alpha read by the constructor stays, so a whole colour with
    // alpha 0.5 keeps it.
    if (const auto alpha = args.Get<float>(args.Contains("amount") ? "amount" : "alpha")) color.a_ = alpha;
    return color;
}

Color ColorArgument::Resolve(Color rest) const {
    return {r_.value_or(rest.r), g_.value_or(rest.g), b_.value_or(rest.b), a_.value_or(rest.a)};
}

}  // namespace pyrrin::tween
