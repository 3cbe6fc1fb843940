/*
 * Registers the config readers, the dictionary and list helpers and the GlobalData functions with
 * Lua. BindConfig is the entry point, and both BindReaders and BindShapes add to the same static
 * name, GConfigEx, so a script sees their functions side by side. Where a C++ name is overloaded,
 * each form is registered separately under one Lua name, chosen by its signature. Nothing is read
 * or converted during binding.
 */
#include "resources/config/gconfig_ex.h"
#include "resources/config/global_data.h"
#include "script/binder.h"

namespace pyrrin {
namespace {

using script::Pick;
using Ex = GConfigEx;
using Text = std::string_view;

/// Readers accept a list of columns to omit as their last argument, and ignore it.
template <class Result, class... Args>
struct Reader {
    // READ is a template argument, so each instantiation of Call is a plain function with its own
    // address and needs no capture. Its type is built from Result and Args, which also settles the
    // overload: Reader<StringDictPtr, Text, Text> selects the ReadDictDbase taking two texts,
    // while Reader<StringDictPtr, ConfigPaths, Text> selects the one taking ConfigPaths first.
    template <Result (*READ)(Args...)>
    static Result Call(Args... args, std::optional<std::vector<std::string>> /*omitFields*/) {
        return READ(args...);
    }
};

// The Result given to Reader has to match the C++ return type exactly, or READ does not bind. That
// is why ReadIntListDbase is declared with IntDictPtr, whatever its name suggests. ReadBytes,
// ReadString, ReadDbase and ReadMixedEncBytes are registered directly and so do not get the extra
// omit argument.
void BindReaders(script::Binder& lua) {
    lua.Static("GConfigEx")
        .Constant("CFG_CONVERT_FILE", Ex::CFG_CONVERT_FILE)
        .Function<&Ex::SetCfgConvertDict>("SetCfgConvertDict")
        .CopiesTables()
        .Function("ConvertCfgFile", Pick<std::string(Text)>(&Ex::ConvertCfgFile))
        .Function("ConvertCfgFile", Pick<std::string(Text, Text)>(&Ex::ConvertCfgFile))
        .Function<&Ex::Convert2ContentSet>("Convert2ContentSet")
        .Function<&Ex::ReadBytes>("ReadBytes")
        .Function<&Ex::ReadString>("ReadString")
        .Function<&Ex::ReadDbase>("ReadDbase")
        .Function<&Ex::ReadMixedEncBytes>("ReadMixedEncBytes")
        .Function("ReadListDbase", &Reader<ValueListPtr, Text>::Call<Ex::ReadListDbase>)
        .Function("ReadListDbase", &Reader<ValueListPtr, ConfigPaths>::Call<Ex::ReadListDbase>)
        .Function("ReadDictDbase", &Reader<StringDictPtr, Text, Text>::Call<Ex::ReadDictDbase>)
        .Function("ReadDictDbase", &Reader<StringDictPtr, ConfigPaths, Text>::Call<Ex::ReadDictDbase>)
        .Function("ReadIntDictDbase", &Reader<IntDictPtr, Text, Text>::Call<Ex::ReadIntDictDbase>)
        .Function("ReadIntDictDbase", &Reader<IntDictPtr, ConfigPaths, Text>::Call<Ex::ReadIntDictDbase>)
        .Function("ReadIntListDbase", &Reader<IntDictPtr, ConfigPaths, Text>::Call<Ex::ReadIntListDbase>)
        .Function("ReadIntIntDictDbase", &Reader<IntDictPtr, ConfigPaths, Text, Text>::Call<Ex::ReadIntIntDictDbase>)
        .Function("ReadIntIntIntDictDbase",
                  &Reader<IntDictPtr, ConfigPaths, Text, Text, Text>::Call<Ex::ReadIntIntIntDictDbase>)
        .Function("ReadIntStringDictDbase",
                  &Reader<IntDictPtr, ConfigPaths, Text, Text>::Call<Ex::ReadIntStringDictDbase>)
        .Function("ReadStringStringDictDbase",
                  &Reader<StringDictPtr, ConfigPaths, Text, Text>::Call<Ex::ReadStringStringDictDbase>);
}

// MaxKey, GroupBy, OrderBy and QueryIndexFromDict each have several forms, and a new C++ overload
// stays out of Lua's reach until it gets its own Pick line here. OrderBy returns an int and takes
// its containers as non-const parameters. Three forms take one ValueList by reference, and the
// last takes two IntDict pointers, which can be null.
void BindShapes(script::Binder& lua) {
    lua.Static("GConfigEx")
        .Function<&Ex::MergeStringDictionay>("MergeStringDictionay")
        .Function<&Ex::MergeIntDictionay>("MergeIntDictionay")
        .Function("MaxKey", Pick<int(const ValueList&, Text)>(&Ex::MaxKey))
        .Function("MaxKey", Pick<int(const IntDict&)>(&Ex::MaxKey))
        .Function("GroupBy", Pick<IntDictPtr(const ValueList&, Text)>(&Ex::GroupBy))
        .Function("GroupBy", Pick<IntDictPtr(const IntDict&, Text)>(&Ex::GroupBy))
        .Function("GroupBy", Pick<IntDictPtr(const ValueList&, Text, Text)>(&Ex::GroupBy))
        .Function("GroupBy", Pick<IntDictPtr(const IntDict&, Text, Text)>(&Ex::GroupBy))
        .Function<&Ex::GroupByString>("GroupByString")
        .Function("OrderBy", Pick<int(const ValueList&, Text, ValueList&)>(&Ex::OrderBy))
        .Function("OrderBy", Pick<int(const StringDict&, Text, ValueList&)>(&Ex::OrderBy))
        .Function("OrderBy", Pick<int(const IntDict&, Text, ValueList&)>(&Ex::OrderBy))
        .Function("OrderBy", Pick<int(const IntDict&, Text, IntDict*, IntDict*)>(&Ex::OrderBy))
        .Function<&Ex::Select>("Select")
        .Function("QueryIndexFromDict", Pick<ValueListPtr(const IntDict&, Text)>(&Ex::QueryIndexFromDict))
        .Function("QueryIndexFromDict", Pick<ValueListPtr(const StringDict&, Text)>(&Ex::QueryIndexFromDict))
        .Function<&Ex::Convert2IntDictDbase>("Convert2IntDictDbase")
        .Function<&Ex::Convert2StringDictDbase>("Convert2StringDictDbase")
        .Function<&Ex::ConvertCollectionToList>("ConvertCollectionToList")
        .CopiesTables()
        .Function<&Ex::ProcessIntMapForXXXXX>("ProcessIntMapForXXXXX")
        .Args("rows, cfgs, type2Key, type2Value, primary, secondary, datasAsNO, isNOSupport, statMaxKey, obj")
        .Function("RecordLastLayer", [](const IntDict& rows, Text field, std::optional<Value> /*type*/) {
            // The third argument exists for callers that pass a type. It may be left out, and its
            // value does not reach RecordLastLayer.
            Ex::RecordLastLayer(rows, field);
        });
}

}  // namespace

void BindConfig(script::Binder& lua) {
    BindReaders(lua);
    BindShapes(lua);
    // V goes through a getter and a setter, so a script sees the value at the time of access, not
    // one captured during binding.
    lua.Static("GlobalData")
        .StaticProperty<&GlobalData::V, &GlobalData::SetV>("V")
        .Function<&GlobalData::Query>("Query")
        .Function<&GlobalData::Set>("Set")
        .Function<&GlobalData::RestoreFromProperty>("RestoreFromProperty");
}

}  // namespace pyrrin
