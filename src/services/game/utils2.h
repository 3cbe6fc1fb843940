#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/numeric.h"
#include "data/dbase.h"
#include "services/collections/int_grid.h"

namespace pyrrin {

/// Arithmetic on game values. It wraps on overflow unless it clamps, and a division by 0 gives 0.
/// The templates are for int32 and int64.
struct Utils2 {
    using Key = std::string_view;

    struct SpeedUpData {
        std::optional<std::string> type;
        std::int64_t toTime = 0;  ///< When the speed-up runs out.
        std::int32_t speed = 0;
    };
    using SpeedUpDataPtr = std::shared_ptr<SpeedUpData>;

    /// The sum of all fields.
    static std::int32_t CalcDbaseValue(const Dbase& db);
    /// Adds each field of `added`, which may be null or `target` itself, to that of `target`.
    static void AddIntDbase(Dbase& target, const Dbase* added);
    static void AddInt64Dbase(Dbase& target, const Dbase* added);

    /// Whether every 16-bit unit is a numeric character.
    static bool IsValidNumber(std::string_view text);
    static std::int64_t ConvertTo10(std::string_view base36);

    /// `initValue + addValue`, stopped at `max` going up and at `min` going down. `applied` is written only when it
    /// was stopped, with the change that was made.
    template <class T>
    static T LimitAdd(T& applied, T initValue, T addValue, T max, T min);

    /// basic × percent / ratio, in 64 bits.
    static std::int64_t GetInt64Value(std::int64_t basic, std::int64_t percent, std::int64_t ratio);
    static std::int64_t GetLongValue(std::int64_t basic, std::int32_t percent, std::int32_t ratio) {
        return GetInt64Value(basic, percent, ratio);
    }
    static std::int32_t GetIntValue(std::int64_t basic, std::int32_t percent, std::int32_t ratio) {
        return static_cast<std::int32_t>(GetInt64Value(basic, percent, ratio));
    }

    /// Fragment `index`, counted from 1, of the fragments of `bits` bits that are packed into a field of a record.
    /// Adding and subtracting stop at the ends of a fragment's range. The plain forms store an int64, the others an
    /// int32.
    static std::int32_t GetFragmentValue(const Dbase& db, Key key, int bits, int index);
    static void SetFragmentValue(Dbase& db, Key key, int bits, int index, std::int32_t value);
    static void AddFragmentValue(Dbase& db, Key key, int bits, int index, std::int32_t value);
    static void SubFragmentValue(Dbase& db, Key key, int bits, int index, std::int32_t value);
    static std::int32_t GetFragmentValue32(const Dbase& db, Key key, int bits, int index);
    static void SetFragmentValue32(Dbase& db, Key key, int bits, int index, std::int32_t value);
    static void AddFragmentValue32(Dbase& db, Key key, int bits, int index, std::int32_t value);
    static void SubFragmentValue32(Dbase& db, Key key, int bits, int index, std::int32_t value);

    /// Pours `value` into `total` up to `limit`, adding `unit` to `output` for each multiple of `step` that is
    /// reached. True when there was something to pour and `total` is full.
    template <class T>
    static bool FillStepValue(T limit, std::int32_t step, std::int32_t unit, T& total, T& value, T& output);

    /// The whole periods since `lastTime` in which the same speed-ups are in force: when they end, and at what
    /// speed. Null while less than a period has passed.
    static SpeedUpDataPtr GetSpeedUpValue(std::int64_t lastTime, std::int64_t now, std::int64_t period,
                                          std::span<const SpeedUpDataPtr> datas);

    /// Keys must be distinct integers; a value that is no record becomes null. Both give null for null.
    static IntDictPtr ConvertDbaseToIntDictionary(const Dbase* db);
    static DbasePtr ConvertIntDictionaryToDbase(const IntDict* dictionary);

    /// The element nearest to `index`. An empty array raises.
    template <class T>
    static T SafeGetIndex(std::span<const T> array, int index) {
        return array[CheckIndex(Clamp<std::int64_t>(index, 0, std::ssize(array) - 1), array.size())];
    }

    static JaggedGrid ConvertTwoDimArray(const IntGrid& grid);
    /// Appends the elements from `start` to `end` inclusive, as far as `source` had them at the call.
    static void AddRange(ValueList& target, const ValueList& source, int start, int end);
};

}  // namespace pyrrin
