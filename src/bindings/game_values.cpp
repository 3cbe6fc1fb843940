/*
 * Exposes number helpers, bit-field access, an integer grid and path finding to scripts.
 * BindGameValues is the entry point and calls BindUtils2 for the largest group. Two Utils2
 * functions go through local wrappers that turn in-out arguments into multiple return values,
 * while the rest are bound directly. The names passed to Args follow the C++ parameter order, so a
 * changed signature needs its label changed too.
 */
#include "script/binder.h"
#include "services/game/bit_operation.h"
#include "services/game/math_bits.h"
#include "services/game/multi_red_pot.h"
#include "services/game/utils2.h"
#include "services/game/uutils.h"
#include "services/path_finding/path_finder.h"

namespace pyrrin {
namespace {

using script::Pick;
using std::int64_t;

// Returns the result together with the final value of applied. Since applied is a by-value copy,
// anything the inner call writes to it would be lost to the script if it were not handed back as
// the second element.
std::pair<int64_t, int64_t> LimitAdd(int64_t applied, int64_t initValue, int64_t addValue, int64_t max, int64_t min) {
    // Called in its own statement so that applied is read for the pair after the call has had its
    // chance to change it.
    const int64_t result = Utils2::LimitAdd(applied, initValue, addValue, max, min);
    return {result, applied};
}

// Gives back the flag and then total, value and output, in the same order as the parameters. These
// three are local copies, so the caller's own variables stay as they were and a script must take
// the new values from the tuple. The inputs limit, step and unit are not returned.
std::tuple<bool, int64_t, int64_t, int64_t> FillStepValue(int64_t limit, int step, int unit, int64_t total,
                                                          int64_t value, int64_t output) {
    // Must run before the tuple is built, because the three values returned after the flag are
    // read from the variables passed here.
    const bool full = Utils2::FillStepValue(limit, step, unit, total, value, output);
    return {full, total, value, output};
}

// Binds Utils2 as a static table and its nested SpeedUpData as a separate class under a dotted
// name.
void BindUtils2(script::Binder& lua) {
    using SpeedUpData = Utils2::SpeedUpData;

    // LimitAdd and FillStepValue are written without the Utils2 prefix, so they bind the wrappers
    // above and not the Utils2 members of the same name. Adding the prefix would bypass the tuple
    // returns that the two Note texts describe. SafeGetIndex is a template and has to be given a
    // concrete type, here Value, before its address can be taken.
    lua.Static("Utils2")
        .Function<&Utils2::CalcDbaseValue>("CalcDbaseValue")
        .Function<&Utils2::AddIntDbase>("AddIntDbase")
        .Args("target, added")
        .Function<&Utils2::AddInt64Dbase>("AddInt64Dbase")
        .Args("target, added")
        .Function<&Utils2::IsValidNumber>("IsValidNumber")
        .Function<&Utils2::ConvertTo10>("ConvertTo10")
        .Function<&Utils2::GetInt64Value>("GetInt64Value")
        .Args("basic, percent, ratio")
        .Function<&Utils2::GetIntValue>("GetIntValue")
        .Args("basic, percent, ratio")
        .Function<&Utils2::GetLongValue>("GetLongValue")
        .Args("basic, percent, ratio")
        .Function<&Utils2::GetFragmentValue>("GetFragmentValue")
        .Args("db, key, bits, index")
        .Function<&Utils2::SetFragmentValue>("SetFragmentValue")
        .Args("db, key, bits, index, value")
        .Function<&Utils2::AddFragmentValue>("AddFragmentValue")
        .Args("db, key, bits, index, value")
        .Function<&Utils2::SubFragmentValue>("SubFragmentValue")
        .Args("db, key, bits, index, value")
        .Function<&Utils2::GetFragmentValue32>("GetFragmentValue32")
        .Args("db, key, bits, index")
        .Function<&Utils2::SetFragmentValue32>("SetFragmentValue32")
        .Args("db, key, bits, index, value")
        .Function<&Utils2::AddFragmentValue32>("AddFragmentValue32")
        .Args("db, key, bits, index, value")
        .Function<&Utils2::SubFragmentValue32>("SubFragmentValue32")
        .Args("db, key, bits, index, value")
        .Function<&Utils2::GetSpeedUpValue>("GetSpeedUpValue")
        .Args("lastTime, now, period, datas")
        .Function<&Utils2::ConvertDbaseToIntDictionary>("ConvertDbaseToIntDictionary")
        .Function<&Utils2::ConvertIntDictionaryToDbase>("ConvertIntDictionaryToDbase")
        .Function<&Utils2::ConvertTwoDimArray>("ConvertTwoDimArray")
        .Function<&Utils2::AddRange>("AddRange")
        .Args("target, source, start, last")
        .Function<&Utils2::SafeGetIndex<Value>>("SafeGetIndex")
        .Args("array, index")
        .Function<&LimitAdd>("LimitAdd")
        .Args("applied, initValue, addValue, max, min")
        .Note("Gives the new value and `applied`.")
        .Function<&FillStepValue>("FillStepValue")
        .Args("limit, step, unit, total, value, output")
        .Note("Also gives `total`, `value` and `output`.");
    // The constructor is a lambda returning a shared_ptr, so each call from a script creates its
    // own shared object. Its type argument is optional and may be absent, while toTime and speed
    // are required.
    lua.Class<SpeedUpData>("Utils2.SpeedUpData")
        .Constructor([](std::optional<std::string> type, int64_t toTime, int speed) {
            // The values are matched by position: type, toTime, speed. The string is moved because
            // the by-value parameter is not used again.
            return std::make_shared<SpeedUpData>(SpeedUpData{std::move(type), toTime, speed});
        })
        .Args("type, toTime, speed")
        .Field<&SpeedUpData::type>("type")
        .Field<&SpeedUpData::toTime>("toTime")
        .Field<&SpeedUpData::speed>("speed");
}

}  // namespace

// Entry point for this group; the calls register separate script names.
void BindGameValues(script::Binder& lua) {
    BindUtils2(lua);
    lua.Static("UUtils").Function<&UUtils::Eval>("Eval");
    // ExistBit is overloaded in C++, so Pick spells out the signature wanted. One form takes a
    // single int and the other a span of ints, and both keep the same script name. Both picks are
    // const, so a lookup cannot go through a non-const overload.
    lua.Class<MultiRedPot>("MultiRedPot")
        .Constructor<int>()
        .Method<&MultiRedPot::SetBits>("SetBits")
        .Args("bit, redPot")
        .Method("ExistBit", Pick<bool(int) const>(&MultiRedPot::ExistBit))
        .Method("ExistBit", Pick<bool(std::span<const int>) const>(&MultiRedPot::ExistBit));
    // Reading and writing come in pairs for int and long fields. Each pair uses the same source,
    // start and bits order, and the setters take the new value last.
    lua.Static("MathBits")
        .Function<&MathBits::GetFieldIntValue>("GetFieldIntValue")
        .Args("source, start, bits")
        .Function<&MathBits::SetFieldIntValue>("SetFieldIntValue")
        .Args("source, start, bits, value")
        .Function<&MathBits::GetFieldLongValue>("GetFieldLongValue")
        .Args("source, start, bits")
        .Function<&MathBits::SetFieldLongValue>("SetFieldLongValue")
        .Args("source, start, bits, value")
        .Function<&MathBits::TotalOne>("TotalOne")
        .Function<&MathBits::GetTotalFlagBits>("GetTotalFlagBits");
    lua.Class<BitOperation>("BitOperation")
        .Constructor<int, int, int64_t>()
        .Args("bitLenth, bits, seed")
        .Method<&BitOperation::CheckBit>("CheckBit");

    // The single default belongs to the last constructor parameter, fill. A script that passes 4
    // and 3 gets width 4, height 3 and fill 0; width and height must be given.
    lua.Class<IntGrid>("IntGrid")
        .Constructor<int, int, int>()
        .Args("width, height, fill")
        .Defaults(0)
        .Property<&IntGrid::Width>("Width")
        .Property<&IntGrid::Height>("Height")
        .Method<&IntGrid::Get>("Get")
        .Args("x, y")
        .Method<&IntGrid::Set>("Set")
        .Args("x, y, value");
    // Both searches take the start and end coordinates in the same order and differ in the map
    // they accept: FindPaths takes jagged and FindPaths2 takes grid.
    lua.Static("PathFinder")
        .Function<&PathFinder::Convert2TwoDimArray>("Convert2TwoDimArray")
        .Function<&PathFinder::FindPaths>("FindPaths")
        .Args("fromx, fromy, tox, toy, jagged")
        .Function<&PathFinder::FindPaths2>("FindPaths2")
        .Args("fromx, fromy, tox, toy, grid");
}

}  // namespace pyrrin
