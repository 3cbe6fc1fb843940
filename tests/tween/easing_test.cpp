/*
 * Checks easing functions in two ways. A loop walks a table of expected values, and its index
 * serves as the enumerator too, so the rows must stand in the order of the ease enumeration. For
 * each row it compares the printed name, then fetches the function once and samples it at fixed
 * progress values. Two last checks look at progress beyond the end.
 */
#include <gtest/gtest.h>

#include "tween/vorlo.h"

namespace pyrrin::test {
namespace {

TEST(VorloEasing, EveryEaseFollowsItsEquation) {
    // Two samples lie on each side of 0.5, so both halves of the in-out eases are covered. The six
    // columns of shares below follow this order.
    constexpr float PROGRESS[] = {0, 0.2f, 0.45f, 0.8f, 0.95f, 1};
    // Worked out in double precision from each ease's own equation, without mirroring.
    constexpr struct {
        // Compared with the text made from the enumerator, so a row out of place fails by name
        // before its numbers confuse anyone.
        std::string_view name;
        // The part of the way from start to end. It may leave the range 0 to 1, as the back and
        // elastic eases do, and the expo eases miss an exact end: easeInExpo starts at 0.000977,
        // which is 2 to the power -10.
        double shares[6];
    } EASES[EASE_COUNT] = {
        {"easeInQuad", {0, 0.04, 0.2025, 0.64, 0.9025, 1}},
        {"easeOutQuad", {0, 0.36, 0.6975, 0.96, 0.9975, 1}},
        {"easeInOutQuad", {0, 0.08, 0.405, 0.92, 0.995, 1}},
        {"easeInCubic", {0, 0.008, 0.091125, 0.512, 0.857375, 1}},
        {"easeOutCubic", {0, 0.488, 0.833625, 0.992, 0.999875, 1}},
        {"easeInOutCubic", {0, 0.032, 0.3645, 0.968, 0.9995, 1}},
        {"easeInQuart", {0, 0.0016, 0.041006, 0.4096, 0.814506, 1}},
        {"easeOutQuart", {0, 0.5904, 0.908494, 0.9984, 0.999994, 1}},
        {"easeInOutQuart", {0, 0.0128, 0.32805, 0.9872, 0.99995, 1}},
        {"easeInQuint", {0, 0.00032, 0.018453, 0.32768, 0.773781, 1}},
        {"easeOutQuint", {0, 0.67232, 0.949672, 0.99968, 1, 1}},
        {"easeInOutQuint", {0, 0.00512, 0.295245, 0.99488, 0.999995, 1}},
        {"easeInSine", {0, 0.048943, 0.239594, 0.690983, 0.921541, 1}},
        {"easeOutSine", {0, 0.309017, 0.649448, 0.951057, 0.996917, 1}},
        {"easeInOutSine", {0, 0.095492, 0.421783, 0.904508, 0.993844, 1}},
        {"easeInExpo", {0.000977, 0.003906, 0.022097, 0.25, 0.707107, 1}},
        {"easeOutExpo", {0, 0.75, 0.955806, 0.996094, 0.998619, 0.999023}},
        {"easeInOutExpo", {0.000488, 0.007812, 0.25, 0.992188, 0.999023, 0.999512}},
        {"easeInCirc", {0, 0.020204, 0.106971, 0.4, 0.68775, 1}},
        {"easeOutCirc", {0, 0.6, 0.835165, 0.979796, 0.998749, 1}},
        {"easeInOutCirc", {0, 0.041742, 0.282055, 0.958258, 0.997494, 1}},
        {"linear", {0, 0.2, 0.45, 0.8, 0.95, 1}},
        {"spring", {0, 0.5573, 1.00035, 0.972358, 1.00795, 1}},
        {"easeInBounce", {0, 0.06, 0.249844, 0.6975, 0.981094, 1}},
        {"easeOutBounce", {0, 0.3025, 0.818906, 0.94, 0.984531, 1}},
        {"easeInOutBounce", {0, 0.11375, 0.462188, 0.88625, 0.994062, 1}},
        {"easeInBack", {0, -0.046451, -0.098388, 0.294198, 0.780591, 1}},
        {"easeOutBack", {0, 0.705802, 1.06525, 1.04645, 1.00392, 1}},
        {"easeInOutBack", {0, -0.092556, 0.259406, 1.09256, 1.01118, 1}},
        {"easeInElastic", {0, -0.001953, 0.011049, -0.125, 0.353553, 1}},
        {"easeOutElastic", {0, 1.125, 1.04419, 1.00195, 0.999309, 1}},
        {"easeInOutElastic", {0, 0.007812, -0.125, 0.992188, 0.999023, 1}},
    };
    for (std::size_t i = 0; i < EASE_COUNT; ++i) {
        EXPECT_EQ(VorloX::Ease(static_cast<EaseType>(i)), EASES[i].name);
        const auto ease = Vorlo::GetEasingFunction(static_cast<Vorlo::EaseType>(i));
        for (std::size_t at = 0; at < std::size(PROGRESS); ++at) {
            // The start of 3 is not zero, so an ease that forgets to add it fails. For easeInQuad
            // at 0.2 the share is 0.04 and the result 3 + 2 * 0.04 = 3.08.
            EXPECT_NEAR(ease(3, 5, PROGRESS[at]), 3 + 2 * EASES[i].shares[at], 1e-5)
                << EASES[i].name << " at " << PROGRESS[at];
        }
    }
    // Past the end, linear stays at the end value of 1, while easeInQuad runs on along its curve
    // to 2 * 2 = 4.
    EXPECT_EQ(Vorlo::GetEasingFunction(Vorlo::EaseType::linear)(0, 1, 2), 1);
    EXPECT_EQ(Vorlo::GetEasingFunction(Vorlo::EaseType::easeInQuad)(0, 1, 2), 4);
}

}  // namespace
}  // namespace pyrrin::test
