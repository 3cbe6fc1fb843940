/*
 * Writes a text report that sets results of the fixed-point functions beside those of the standard
 * library and adds timings. Run prints a heading for each group and calls the group's Report
 * function, which appends its lines to the shared log through Print. Nothing is asserted: a wrong
 * result shows up just as two numbers that differ, so someone has to read the text. Timings all
 * pass through Cost, and those of Float functions through FixedCost as well.
 */
#include "fixed/test_fixed_float.h"

#include <array>
#include <cmath>
#include <numbers>

#include "base/file.h"
#include "base/format.h"
#include "fixed/float.h"
#include "platform/system_clock.h"

namespace pyrrin {
namespace {

// Cost reports whole milliseconds, so the cheap functions get a hundred times as many calls to
// show a figure above zero.
constexpr int SERIES_CALLS = 10000;
constexpr int CHEAP_CALLS = 1000000;
// In degrees. From -180 to 180 inclusive this makes 21 lines per function.
constexpr int ANGLE_STEP = 18;

// Plain function pointers, so the lambdas stored here cannot capture anything.
struct Function {
    std::string_view name;
    Float (*fixed)(Float);
    // Null where an entry has no double counterpart to call. Check it before use where a table
    // mixes both kinds.
    double (*reference)(double) = nullptr;
};

// The two sides take different units: `fixed` gets degrees and `reference` radians. The caller
// converts.
constexpr Function SIN{"sin", [](Float a) { return Float::Sin(a); }, [](double x) { return std::sin(x); }};
constexpr Function COS{"cos", [](Float a) { return Float::Cos(a); }, [](double x) { return std::cos(x); }};
constexpr Function TAN{"tan", [](Float a) { return Float::Tan(a); }, [](double x) { return std::tan(x); }};
constexpr Function ASIN{"arcsin", [](Float s) { return Float::Asin(s); }, [](double x) { return std::asin(x); }};
constexpr Function ACOS{"arccos", [](Float c) { return Float::Acos(c); }, [](double x) { return std::acos(x); }};

template <class... Args>
void Print(std::string& log, std::string_view format, const Args&... args) {
    log += Format(format, args...) + '\n';
}

/// Whole milliseconds. The volatile accesses keep the optimiser from hoisting or dropping the calls.
template <class Operation>
std::int64_t Cost(int calls, double argument, Operation operation) {
    const volatile double input = argument;
    [[maybe_unused]] volatile double output = 0;
    const auto start = SystemClock::I().MonotonicTime();
    for (int i = 0; i < calls; ++i) output = operation(input);
    // The cast truncates, so 1.9 ms is reported as 1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(SystemClock::I().MonotonicTime() - start).count();
}

// Each call also converts the argument from double and the result back, and the figure includes
// both conversions.
std::int64_t FixedCost(int calls, double argument, Float (*function)(Float)) {
    return Cost(calls, argument, [function](double x) { return function(Float::New(x)).db_value(); });
}

// Times the loop and its volatile accesses with no work inside, an overhead that the other timings
// contain too.
std::int64_t EmptyLoopCost() {
    return Cost(SERIES_CALLS, 0, [](double x) { return x; });
}

void ReportTrigonometry(std::string& log) {
    // The fast variants share the references of the normal ones, so their lines can be compared
    // directly.
    const std::array functions = {
        SIN,
        COS,
        TAN,
        Function{"fast sin", [](Float a) { return Float::FastSin(a); }, SIN.reference},
        Function{"fast cos", Float::FastCos, COS.reference},
        Function{"fast tan", Float::FastTan, TAN.reference},
    };
    for (const auto& [name, fixed, reference] : functions) {
        for (int angle = -180; angle <= 180; angle += ANGLE_STEP) {
            // The factor turns degrees into radians for the reference: 180 becomes about
            // 3.1415927.
            Print(log, "{0}  angle={1}, Math={2}, Float={3}", name, angle, reference(angle * 6.2831853 / 360),
                  fixed(Float::New(angle)).db_value());
        }
        // All five are 30 degrees plus whole turns (390 = 30 + 360, -690 = 30 - 720), so their
        // results should agree. A difference points at how large or negative angles are brought
        // into range.
        for (const int angle : {30, 390, 750, -330, -690}) {
            Print(log, "{0} loop: angle={1}, FixedFloat={2}", name, angle, fixed(Float::New(angle)).db_value());
        }
    }
    for (const Function& function : functions) {
        // 432 is 72 degrees past a full turn, so the timing covers an angle that lies outside one
        // turn.
        Print(log, "{0} performance: count={1} double={2}, FixedFloat={3}", function.name, SERIES_CALLS,
              EmptyLoopCost(), FixedCost(SERIES_CALLS, 432, function.fixed));
    }
}

void ReportInverseTrigonometry(std::string& log) {
    for (const auto& [inverse, forward] : {std::pair(ASIN, SIN), {ACOS, COS}}) {
        for (int angle = -180; angle <= 180; angle += ANGLE_STEP) {
            // Taking the input from the forward function keeps it within -1 to 1, where the
            // inverse is defined. The angle itself need not come back: 126 and 54 degrees have the
            // same sine, so arcsin gives about 0.942 radians for both.
            const double value = forward.reference(angle / 180.0 * std::numbers::pi);
            Print(log, "{0}  {1}val={2}, Math={3}, Float={4}", inverse.name, forward.name, value,
                  inverse.reference(value), inverse.fixed(Float::New(value)).db_value());
        }
    }

    // A stretch of arctangent inputs: `lines` values from `first` on, `step` apart, and one
    // argument, `timed`, for the timing.
    struct Band {
        std::string_view name;
        double first, step;
        int lines;
        double timed;
    };
    // The last input is first + (lines - 1) * step: about 0.9, 10, 100 and 1900. Change `lines`
    // and `step` together to keep a band within its name.
    constexpr std::array BANDS = {
        Band{"| tanval | < 1", -1, 0.1, 20, 0.675},
        Band{"tanval > 1 and tanval < 10", 1, 0.5, 19, 1.536},
        Band{"tanval > 10 and tanval < 100", 10, 5, 19, 20},
        Band{"tanval > 100", 100, 100, 19, 200},
    };
    for (const Band& band : BANDS) {
        Float t = Float::New(band.first);
        for (int line = 0; line < band.lines; ++line, t = t + band.step) {
            // The reference gets the value `t` really holds, so rounding that builds up from
            // adding the step is not mistaken for an error of Atan.
            Print(log, "arctan tanval={0}, Math={1}, FixedFloat={2}", t.db_value(), std::atan(t.db_value()),
                  Float::Atan(t).db_value());
        }
    }

    for (const Function& function : {ASIN, ACOS}) {
        Print(log, "{0} performance: count={1}, Math={2}, FixedFloat={3}", function.name, SERIES_CALLS, EmptyLoopCost(),
              FixedCost(SERIES_CALLS, 0.707, function.fixed));
    }
    for (const Band& band : BANDS) {
        Print(log, "arctan performance: count={0}, {1}, cost={2}", SERIES_CALLS, band.name,
              FixedCost(SERIES_CALLS, band.timed, [](Float t) { return Float::Atan(t); }));
    }
}

void ReportRounding(std::string& log) {
    // Takes Floats only and turns each into a double for the format.
    const auto print = [&log](std::string_view format, auto... values) { Print(log, format, values.db_value()...); };
    const auto triple = [](double a, double b, double c) {
        return std::array{Float::New(a), Float::New(b), Float::New(c)};
    };
    // Shared by the result lines and the timings below, which pick the entries by position.
    const std::array roundings = {Function{"floor", Float::Floor}, Function{"ceil", Float::Ceil},
                                  Function{"frac", Float::Frac}};

    for (const double input : {0.0, 0.12345, 234.0, 123.456, -0.12345, -234.0, -123.456}) {
        print("abs input={0}, output={1}", Float::New(input), Float::Abs(Float::New(input)));
    }
    for (const Function& function : roundings) {
        // Negative fractions tell floor from truncation: the floor of -0.12345 is -1, while
        // truncation gives 0.
        for (const double input : {-123.456, 123.456, 0.12345, -0.12345, 0.0}) {
            Print(log, "{0} input={1}, output={2}", function.name, Float::New(input).db_value(),
                  function.fixed(Float::New(input)).db_value());
        }
    }
    // In exact arithmetic the midpoint of -2.4 and 2.4 is 0, and 0.3 of the way from 1.2 to 2.4 is
    // 1.56.
    for (const auto& [from, to, t] :
         {triple(-2.4, 2.4, 0.5), triple(1.2, 2.4, 0.3), triple(-2.4, 2.4, 0.5), triple(-1.2, 0, 0.5)}) {
        print("Lerp from={0}, to={1}, t={2}, result={3}", from, to, t, Float::Lerp(from, to, t));
    }
    // Each input lies outside its range: 0.34 is below 0.35, 1.21 above 1.2 and -2 below -1.5.
    // Note that Clamp takes the high bound before the low one.
    for (const auto& [high, low, input] : {triple(1.2, 0.35, 0.34), triple(1.2, 0.35, 1.21), triple(-0.5, -1.5, -2)}) {
        print("Clamp high={0}, low={1}, input={2}, output={3}", high, low, input, Float::Clamp(input, high, low));
    }

    for (const Function& function : {
             Function{"abs", Float::Abs},
             roundings[0],
             roundings[1],
             roundings[2],
             Function{"lerp", [](Float t) { return Float::Lerp(-Float::unit, Float::unit, t); }},
             Function{"clamp", [](Float f) { return Float::Clamp(f, Float::unit, -Float::unit); }},
         }) {
        Print(log, "{0} performance: count={1}, cost={2}", function.name, CHEAP_CALLS,
              FixedCost(CHEAP_CALLS, 0.5, function.fixed));
    }
}

void ReportPowers(std::string& log) {
    using Pair = std::pair<double, double>;
    // Taken from Float rather than the standard library, so both sides start from the same rounded
    // e.
    const double e = Float::E.db_value();

    for (const double x : {123456.789, 0.123}) {
        Print(log, "sqrt input={0}, Math={1}, FixedPoint={2}", x, std::sqrt(x), Float::Sqrt(Float::New(x)).db_value());
    }
    // `x` adds up as a double and is converted afresh for each line, so Float's rounding does not
    // accumulate. The last input is about 12.9.
    for (double x = -12.5; Float::New(x) < 13; x += 0.2) {
        Print(log, "Exp input={0}, Math={1}, FixedPoint={2}", x, std::exp(x), Float::Exp(Float::New(x)).db_value());
    }
    // Covers bases above and below 1, each with a positive and a negative exponent, and then
    // fractional exponents.
    for (const auto& [x, y] : {Pair{e, 12}, {e, -12}, {0.34, 12}, {0.34, -12}, {12, 0.34}, {12, -0.34}}) {
        Print(log, "Pow input={0} and {1}, Math={2}, FixedPoint={3}", x, y, std::pow(x, y),
              Float::Pow(Float::New(x), Float::New(y)).db_value());
    }
    for (const double x : {e, 1 / e, 1234.567, 0.1234}) {
        Print(log, "Log(e, x) input={0}, Math={1}, FixedPoint={2}", x, std::log(x),
              Float::LogE(Float::New(x)).db_value());
    }
    // The base comes first. Log(4, 1234.3) is about 5.13, and the last pair swaps the two, which
    // gives the reciprocal.
    for (const auto& [x, y] : {Pair{0.3, 12.3}, {4, 1234.3}, {12.3, 0.3}, {1234.3, 4}}) {
        Print(log, "Log(x, y) input={0} and {1}, Math={2}, FixedPoint={3}", x, y, std::log(y) / std::log(x),
              Float::Log(Float::New(x), Float::New(y)).db_value());
    }
    for (const double x : {1234.567, 0.01234}) {
        Print(log, "Log(10, x) input={0}, Math={1}, FixedPoint={2}", x, std::log10(x),
              Float::Log10(Float::New(x)).db_value());
    }

    constexpr double FIRST = 2.34;
    // Being constexpr lets the lambdas below read it without a capture, which they need to convert
    // to function pointers.
    constexpr double SECOND = 4.23;
    for (const auto& [name, fixed, reference] : {
             Function{"exp", [](Float x) { return Float::Exp(x); }},
             Function{"pow", [](Float x) { return Float::Pow(x, Float::New(SECOND)); },
                      [](double x) { return std::pow(x, SECOND); }},
             Function{"LogE", [](Float x) { return Float::LogE(x); }},
             Function{"Log10", [](Float x) { return Float::Log10(x); }},
             Function{"Log", [](Float x) { return Float::Log(x, Float::New(SECOND)); },
                      [](double x) { return std::log(SECOND) / std::log(x); }},
         }) {
        // Some entries have no reference, and calling a null pointer is undefined, so those get
        // the empty loop's time instead.
        Print(log, "{0} performance! count={1} Math Cost={2} FixedFloat cost={3}", name, SERIES_CALLS,
              reference ? Cost(SERIES_CALLS, FIRST, reference) : EmptyLoopCost(),
              FixedCost(SERIES_CALLS, FIRST, fixed));
    }
}

}  // namespace

void TestFixedFloat::Run() {
    Print(log, "---------------- 算术运算测试 ---------------");
    Print(log, "---------------- 三角函数测试 ---------------");
    ReportTrigonometry(log);
    Print(log, "---------------- 反三角函数测试 -------------");
    ReportInverseTrigonometry(log);
    Print(log, "---------------- 功能函数测试 ---------------");
    ReportRounding(log);
    Print(log, "---------------- 测试高阶数学函数 -----------");
    ReportPowers(log);
}

// Writes what `log` holds at this moment, so call Run first.
void TestFixedFloat::LogToFile(std::string_view path) const {
    WriteFileAtomically(path, AsBytes(log));
}

}  // namespace pyrrin
