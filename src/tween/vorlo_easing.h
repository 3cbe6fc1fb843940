/*
 * Names the eases twice, once for tween arguments and once for VorloX, and ties both to a curve
 * through their position in the list. EASE_COUNT comes from the list without punch, so it sizes
 * the curve table and the names that VorloX gives out. VorloEasingFunction applies a curve between
 * two values, and the constants of VorloX spell keys of an argument map.
 */
#pragma once

#include <array>
#include <string_view>

namespace pyrrin {

// clang-format off
/// Known as Vorlo::EaseType. The enumerators are spelt as the "easetype" argument names them.
enum class VorloEaseType {
    // The value is an index into the curve table, so a new ease needs the same place here, in both
    // name lists, in EaseType and in CURVES.
    easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint,
    easeInSine, easeOutSine, easeInOutSine, easeInExpo, easeOutExpo, easeInOutExpo,
    easeInCirc, easeOutCirc, easeInOutCirc, linear, spring, easeInBounce, easeOutBounce, easeInOutBounce,
    // Punch stays last: it has no curve, and the names for VorloX are taken from the front of the
    // list up to EASE_COUNT.
    easeInBack, easeOutBack, easeInOutBack, easeInElastic, easeOutElastic, easeInOutElastic, punch,
};

// The argument only picks the overload by its type; its value is not read.
constexpr auto EnumNames(VorloEaseType) {
    return std::array{
        "easeInQuad", "easeOutQuad", "easeInOutQuad", "easeInCubic", "easeOutCubic", "easeInOutCubic",
        "easeInQuart", "easeOutQuart", "easeInOutQuart", "easeInQuint", "easeOutQuint", "easeInOutQuint",
        "easeInSine", "easeOutSine", "easeInOutSine", "easeInExpo", "easeOutExpo", "easeInOutExpo",
        "easeInCirc", "easeOutCirc", "easeInOutCirc", "linear", "spring", "easeInBounce", "easeOutBounce",
        "easeInOutBounce", "easeInBack", "easeOutBack", "easeInOutBack", "easeInElastic", "easeOutElastic",
        "easeInOutElastic", "punch"};
}

/// The same eases without the punch, for VorloX.
enum class EaseType {
    // Same order as VorloEaseType, because Ease() uses this number to look up a name of that enum:
    // EaseInSine is 12 and gives "easeInSine".
    EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine, EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc, Linear, Spring, EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInBack, EaseOutBack, EaseInOutBack, EaseInElastic, EaseOutElastic, EaseInOutElastic,
};

constexpr auto EnumNames(EaseType) {
    // The length of this list sets EASE_COUNT. With a name missing, the initialisers of CURVES
    // would no longer fit.
    return std::array{
        "EaseInQuad", "EaseOutQuad", "EaseInOutQuad", "EaseInCubic", "EaseOutCubic", "EaseInOutCubic",
        "EaseInQuart", "EaseOutQuart", "EaseInOutQuart", "EaseInQuint", "EaseOutQuint", "EaseInOutQuint",
        "EaseInSine", "EaseOutSine", "EaseInOutSine", "EaseInExpo", "EaseOutExpo", "EaseInOutExpo",
        "EaseInCirc", "EaseOutCirc", "EaseInOutCirc", "Linear", "Spring", "EaseInBounce", "EaseOutBounce",
        "EaseInOutBounce", "EaseInBack", "EaseOutBack", "EaseInOutBack", "EaseInElastic", "EaseOutElastic",
        "EaseInOutElastic"};
}
// clang-format on

constexpr std::size_t EASE_COUNT = EnumNames(EaseType{}).size();

/// Only `linear` and `spring` clamp their progress. The exponential eases miss their ends by 1/1024.
struct VorloEasingFunction {
    /// From progress to the share of the way covered.
    float (*curve)(float);

    // Not clamped: from 10 to 20, a curve value of 1.1 gives 21, which is how an ease overshoots.
    float operator()(float start, float end, float value) const { return start + (end - start) * curve(value); }
};

/// Names for callers that build argument maps by hand.
struct VorloX {
    // These are all in lower case, as CleanArgs makes the keys of a launch before they are read.
    static constexpr std::string_view time = "time";
    static constexpr std::string_view speed = "speed";
    static constexpr std::string_view from = "from";
    static constexpr std::string_view to = "to";
    static constexpr std::string_view onStart = "onstart";
    static constexpr std::string_view onStartTarget = "onstarttarget";
    static constexpr std::string_view onStartParams = "onstartparams";
    static constexpr std::string_view onUpdate = "onupdate";
    static constexpr std::string_view onUpdateTarget = "onupdatetarget";
    static constexpr std::string_view onUpdateParams = "onupdateparams";
    static constexpr std::string_view onComplete = "oncomplete";
    static constexpr std::string_view onCompleteTarget = "oncompletetarget";
    static constexpr std::string_view onCompleteParams = "oncompleteparams";
    static constexpr std::string_view ignoreTimescale = "ignoretimescale";
    static constexpr std::string_view easeType = "easetype";

    // Indexed by EaseType, but holding the spelling of VorloEaseType with its small first letter.
    static const std::array<std::string_view, EASE_COUNT> easeTypes;

    /// The text that selects this ease as an "easetype" argument.
    static std::string_view Ease(EaseType type);
};

}  // namespace pyrrin
