/*
 * Stateless helpers that add up and merge records, pack several small numbers into one field, cap
 * additions, work out periods and convert containers. Record fields are read as integers, changed
 * and written back, with Fragment doing so for packed numbers through MathBits. Sums that must be
 * compared with a limit are formed in 128 bits, while the Wrap functions let an overflow wrap
 * round.
 */
#include "services/game/utils2.h"

#include <algorithm>

#include "base/number_text.h"
#include "base/unicode.h"
#include "data/dbase_extension.h"
#include "services/game/math_bits.h"
#include "services/text/radix36_util.h"

namespace pyrrin {
namespace {

using std::int32_t;
using std::int64_t;
using Wide = __int128;

// `type_identity_t` keeps `b` out of the deduction, so T comes from `a` alone and an int32 divisor
// can go with an int64.
template <class T>
T Quotient(T a, std::type_identity_t<T> b) {
    return b == 0 ? 0 : Divide(a, b);
}

// A divisor of 0 leaves `a` whole.
template <class T>
T Rest(T a, std::type_identity_t<T> b) {
    return b == 0 ? a : Remainder(a, b);
}

template <class T>
T QueryInteger(const Dbase& db, std::string_view key) {
    return static_cast<T>(DbaseExtension::QueryInt64(db, key));
}

template <class T>
void AddFields(Dbase& target, const Dbase* added) {
    if (!added) return;
    // Runs over a copy, since `added` may be `target` itself, which Set changes during the loop.
    // In that case each field doubles.
    for (const auto& [key, value] : Dbase(*added)) {
        target.Set(key, WrapAdd(static_cast<T>(DbaseExtension::Convert2Int64(value)), QueryInteger<T>(target, key)));
    }
}

template <class T>
struct Fragment {
    std::string_view key;
    int bits;
    int index;

    // With 4 bits, fragment 3 starts at bit 8. Index 0 gives a negative start, which MathBits
    // refuses unless the fragment has no bits.
    int64_t Start() const { return bits * (index - int64_t{1}); }

    T Get(const Dbase& db) const { return MathBits::GetField(QueryInteger<T>(db, key), Start(), bits); }

    void Set(Dbase& db, T value) const {
        db.Set(key, MathBits::SetField(QueryInteger<T>(db, key), Start(), bits, value));
    }

    void Add(Dbase& db, int64_t amount) const {
        // A fragment as wide as T can read back negative; the unsigned type puts it in the range
        // from 0 up, like the narrower ones.
        const Wide current = static_cast<std::make_unsigned_t<T>>(Get(db));
        // For 4 bits this is 15, so 12 plus 7 stops at 15 and 12 minus 20 at 0. Get has already
        // raised for a width beyond T, and max keeps the shift valid for a negative one.
        const Wide highest = (Wide{1} << std::max(bits, 0)) - 1;
        Set(db, static_cast<T>(Clamp<Wide>(current + amount, 0, highest)));
    }
};

}  // namespace

int32_t Utils2::CalcDbaseValue(const Dbase& db) {
    int32_t sum = 0;
    for (const SharedString& key : db.Keys()) sum = WrapAdd(sum, DbaseExtension::QueryInt(db, key));
    return sum;
}

void Utils2::AddIntDbase(Dbase& target, const Dbase* added) {
    AddFields<int32_t>(target, added);
}

void Utils2::AddInt64Dbase(Dbase& target, const Dbase* added) {
    AddFields<int64_t>(target, added);
}

bool Utils2::IsValidNumber(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    // An empty text passes, as no unit fails the test.
    return std::all_of(units.begin(), units.end(), IsNumber);
}

int64_t Utils2::ConvertTo10(std::string_view base36) {
    return Radix36Util::ConvertTo10(base36);
}

// Going from 90 by 20 with a maximum of 100 returns 100 and sets `applied` to 10. When the sum
// fits, `applied` keeps what the caller put there.
template <class T>
T Utils2::LimitAdd(T& applied, T initValue, T addValue, T max, T min) {
    // A value already at or above the maximum is not pulled down to it: 120 with a maximum of 100
    // stays 120.
    if (addValue >= 0 && initValue >= max) {
        applied = 0;
        return initValue;
    }
    const Wide sum = Wide{initValue} + addValue;
    if (addValue >= 0 ? sum <= max : sum >= min) return static_cast<T>(sum);
    const T limit = addValue >= 0 ? max : min;
    applied = WrapSub(limit, initValue);
    return limit;
}

// The template's body is in this source file, so other files can link only to the two forms
// instantiated here.
template int32_t Utils2::LimitAdd(int32_t&, int32_t, int32_t, int32_t, int32_t);
template int64_t Utils2::LimitAdd(int64_t&, int64_t, int64_t, int64_t, int64_t);

int64_t Utils2::GetInt64Value(int64_t basic, int64_t percent, int64_t ratio) {
    // The product wraps before the division, so it has to fit in 64 bits for a true result.
    return Quotient(WrapMul(basic, percent), ratio);
}

int32_t Utils2::GetFragmentValue(const Dbase& db, Key key, int bits, int index) {
    return static_cast<int32_t>(Fragment<int64_t>{key, bits, index}.Get(db));
}

void Utils2::SetFragmentValue(Dbase& db, Key key, int bits, int index, int32_t value) {
    Fragment<int64_t>{key, bits, index}.Set(db, value);
}

void Utils2::AddFragmentValue(Dbase& db, Key key, int bits, int index, int32_t value) {
    Fragment<int64_t>{key, bits, index}.Add(db, value);
}

void Utils2::SubFragmentValue(Dbase& db, Key key, int bits, int index, int32_t value) {
    // Widened before the negation, because the lowest int32 has no positive counterpart in 32
    // bits.
    Fragment<int64_t>{key, bits, index}.Add(db, -int64_t{value});
}

int32_t Utils2::GetFragmentValue32(const Dbase& db, Key key, int bits, int index) {
    return Fragment<int32_t>{key, bits, index}.Get(db);
}

void Utils2::SetFragmentValue32(Dbase& db, Key key, int bits, int index, int32_t value) {
    Fragment<int32_t>{key, bits, index}.Set(db, value);
}

void Utils2::AddFragmentValue32(Dbase& db, Key key, int bits, int index, int32_t value) {
    Fragment<int32_t>{key, bits, index}.Add(db, value);
}

void Utils2::SubFragmentValue32(Dbase& db, Key key, int bits, int index, int32_t value) {
    Fragment<int32_t>{key, bits, index}.Add(db, -int64_t{value});
}

// With a total of 8, limit 12, step 5, unit 2 and value 7, 4 are poured. The 3 left over from the
// last step and these 4 make 7, which is one step, so `output` grows by 2. The total becomes 12,
// `value` keeps 3 for the next call, and the result is true.
template <class T>
bool Utils2::FillStepValue(T limit, int32_t step, int32_t unit, T& total, T& value, T& output) {
    if (value <= 0) return false;
    if (total >= limit) return true;

    const T poured = static_cast<T>(std::min(Wide{value}, Wide{limit} - total));
    const T steps = Quotient(WrapAdd(Rest(total, step), poured), step);
    output = WrapAdd(output, WrapMul(steps, unit));
    total += poured;
    value -= poured;
    return total >= limit;
}

template bool Utils2::FillStepValue(int32_t, int32_t, int32_t, int32_t&, int32_t&, int32_t&);
template bool Utils2::FillStepValue(int64_t, int32_t, int32_t, int64_t&, int64_t&, int64_t&);

// Take a last time of 100, a period of 10, now 157 and a speed-up of 2 until 135. The periods up
// to 130 run at speed 2, so the result is 130 and 2. A further call from 130 finds the speed-up
// too short for the next period and gives 150 at speed 0.
Utils2::SpeedUpDataPtr Utils2::GetSpeedUpValue(int64_t lastTime, int64_t now, int64_t period,
                                               std::span<const SpeedUpDataPtr> datas) {
    const int64_t firstPeriodEnd = WrapAdd(lastTime, period);
    if (now < firstPeriodEnd) return nullptr;

    int64_t until = now;
    int32_t speed = 0;
    for (const SpeedUpDataPtr& data : datas) {
        // A speed-up that ends within the first period covers no whole one, and would otherwise
        // pull `until` below that period's end.
        if (Require(data, "a speed-up").toTime < firstPeriodEnd) continue;
        until = std::min(until, data->toTime);
        speed = WrapAdd(speed, data->speed);
    }
    const int64_t lastPeriodEnd = WrapSub(until, Rest(WrapSub(until, lastTime), period));
    return std::make_shared<SpeedUpData>(SpeedUpData{"result", lastPeriodEnd, speed});
}

IntDictPtr Utils2::ConvertDbaseToIntDictionary(const Dbase* db) {
    if (!db) return nullptr;
    auto dictionary = std::make_shared<IntDict>();
    for (const auto& [key, value] : *db) dictionary->Add(ParseNumber<int32_t>(key), value.IsRecord() ? value : Value());
    return dictionary;
}

DbasePtr Utils2::ConvertIntDictionaryToDbase(const IntDict* dictionary) {
    if (!dictionary) return nullptr;
    DbasePtr db = Dbase::New();
    for (const auto& [key, value] : *dictionary) db->Add(std::to_string(key), value);
    return db;
}

JaggedGrid Utils2::ConvertTwoDimArray(const IntGrid& grid) {
    JaggedGrid jagged(grid.Width());
    for (int x = 0; x < grid.Width(); ++x) {
        // The outer index is x, so each inner array is one column.
        for (int y = 0; y < grid.Height(); ++y) jagged[x].push_back(grid.Get(x, y));
    }
    return jagged;
}

void Utils2::AddRange(ValueList& target, const ValueList& source, int start, int end) {
    // Fixed before the loop, which would not end if `target` were `source` and the count were read
    // anew.
    const int last = std::min(end, source.Count() - 1);
    for (int i = start; i <= last; ++i) target.Add(source[i]);
}

}  // namespace pyrrin
