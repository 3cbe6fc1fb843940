/*
 * Registers general helpers for scripts: random numbers, sorting, geometry, path names, strings
 * and type lookup. Many entries bind C++ functions directly. The rest go through small adapters
 * that decide what nil means, since the C++ side often takes a plain value where a script may pass
 * nothing. Depending on the function, nil is passed back, replaced by an empty value or answered
 * with a fixed result. BindUtilities runs the five groups, which share no state apart from the
 * binder.
 */
#include "base/ordered_map.h"
#include "script/binder.h"
#include "script/type_util.h"
#include "services/math_utils.h"
#include "services/paths/asset_path.h"
#include "services/quick_sort_x.h"
#include "services/random_ex.h"
#include "services/text/pretty_print.h"
#include "services/text/string_util.h"

namespace pyrrin {
namespace {

using script::Pick;
using Text = std::string_view;
using ValueInfo = QuickSortX::ValueInfo;

// Next has three forms told apart by the number of arguments. Select has five, told apart by
// argument types and count: a range, integer weights, floating-point weights, records with the key
// that holds the weight, and a map from key to weight.
void BindRandom(script::Binder& lua) {
    // clang-format off
    lua.Class<RandomEx>("RandomEx")
        .Constructor<std::int64_t>().Args("seed")
        .Singleton()
        .Method<&RandomEx::SetSeed>("SetSeed").Args("seed")
        .Method<&RandomEx::GetSeed>("GetSeed")
        .Method("Next", Pick<int()>(&RandomEx::Next))
        .Method("Next", Pick<int(int)>(&RandomEx::Next)).Args("n")
        .Method("Next", Pick<int(int, int)>(&RandomEx::Next)).Args("start, stop").Note("The higher end is left out.")
        .Method<&RandomEx::NextEven>("NextEven").Args("start, stop")
        .Method<&RandomEx::NextOdd>("NextOdd").Args("start, stop")
        .Method<&RandomEx::NextIndexFrom>("NextIndexFrom").Args("weights, sum")
        .Method("Select", [](RandomEx& self, int start, int stop) { return self.Select(start, stop); }).Args("start, stop")
        .Method("Select", [](RandomEx& self, const std::optional<std::vector<int>>& weights, int total) {
            // Nil weights give -1, the same answer as a failed pick, and the generator is not
            // called, so its sequence does not advance.
            return weights ? self.Select(*weights, total) : -1;
        }).Args("weights, totalWeight")
        .Method("Select", [](RandomEx& self, std::span<const double> weights, int total) {
            return self.Select(weights, total);
        }).Args("weights, totalWeight")
        .Method("Select", [](RandomEx& self, std::span<const DbasePtr> records, Text key, int total) {
            // The weight of each record is found under key, so one list of records can be drawn
            // from by different columns.
            return self.Select(records, key, total);
        }).Args("records, key, totalWeight")
        .Method("Select", [](RandomEx& self, const std::optional<OrderedMap<int, Value>>& weights, bool sorted) {
            // The map form returns a key rather than a position, so nil weights give 0 here and
            // not the -1 of the list form. sorted is false when the script leaves it out.
            return weights ? self.Select(*weights, sorted) : 0;
        }).Defaults(false).Args("weightsByKey, sorted")
        .Note("A range includes both ends. A pick by weight gives an index from 0, or -1; from a map, a key or 0.")
        .Method<&RandomEx::SelectNFromM>("SelectNFromM").Args("m, n")
        .Method<&RandomEx::SelectItem<Value>>("SelectItem").Args("items")
        .Method<&RandomEx::SelectItems<Value>>("SelectItems").Args("items, n")
        .Method<&RandomEx::ResortList<Value>>("ResortList").Args("items");
    // clang-format on
}

using Comparison = Callback<double(const Value&, const Value&)>;
using ScoreGetter = Callback<std::uint64_t(const Value&)>;

/// The form that lets nil stand for a list. Whatever is a list fits the other form better.
template <class Function>
void SortAbsent(const Value& list, const Function&, bool) {
    // Nil counts as a list with nothing to sort and returns quietly. Any other value that reaches
    // this overload raises an error that names a list as the expected kind, so a wrong argument is
    // not mistaken for an empty one.
    if (!list.IsNull()) list.RaiseWrongKind(ValueKind::List);
}

// SortX and the scoring form of _QuickSortX each have a second entry made from SortAbsent that
// handles nil. The comparison returns a double, so a script may answer with a fraction: -0.5 still
// counts as negative, where a conversion to an integer would make it 0 and lose the order.
void BindSorts(script::Binder& lua) {
    // clang-format off
    lua.Static("QuickSortX")
        .Function<&QuickSortX::SortX<ValueList, Comparison>>("SortX").Args("values, comparison, ascend")
        .Function<&SortAbsent<Comparison>>("SortX").Args("none, comparison, ascend")
        .Note("comparison(a, b) gives a negative number when a goes first.")
        .Function("_QuickSortX", [](ValueList& list, const ScoreGetter& scoreGetter, bool ascend) {
            // The lambda fixes the argument types, as QuickSortX_ is overloaded. Each score is an
            // unsigned 64-bit number, so a score getter has to supply values in that range.
            QuickSortX::QuickSortX_(list, scoreGetter, ascend);
        }).Args("list, scoreGetter, ascend")
        .Function<&SortAbsent<ScoreGetter>>("_QuickSortX").Args("none, scoreGetter, ascend")
        .Function("_QuickSortX", [](std::span<ValueInfo> values, int left, int right, bool ascend) {
            // This form sorts the part of the array marked by left and right, using ValueInfo
            // entries that already hold their compare values. It calls no script function.
            QuickSortX::QuickSortX_(values, left, right, ascend);
        }).Args("values, left, right, ascend")
        .Function<&QuickSortX::RearrangeByValues>("RearrangeByValues").Args("values, source, dest");
    // Pairs a position with its compare value, which lets a script sort the pairs and then use
    // RearrangeByValues to apply the resulting order to its data.
    lua.Struct<ValueInfo>("QuickSortX.ValueInfo")
        .Constructor<std::int32_t, std::uint64_t>().Args("index, compareValue")
        .Field<&ValueInfo::index>("index")
        .Field<&ValueInfo::compareValue>("compareValue")
        .Function<&ValueInfo::Compare>("Compare").Args("lhs, rhs");
    // clang-format on
}

// The comparison functions have no default for epsilon, so a script states its tolerance in each
// call.
void BindMath(script::Binder& lua) {
    // clang-format off
    lua.Static("MathUtils")
        .Function<&MathUtils::CompareFloat>("CompareFloat").Args("a, b, epsilon")
        .Function<&MathUtils::CompareVector2>("CompareVector2").Args("a, b, epsilon")
        .Function<&MathUtils::CompareVector3>("CompareVector3").Args("a, b, epsilon")
        .Function<&MathUtils::MoreFloat>("MoreFloat").Args("a, b, epsilon")
        .Function<&MathUtils::LessFloat>("LessFloat").Args("a, b, epsilon")
        .Function<&MathUtils::Distance>("Distance").Args("a, b")
        .Function<&MathUtils::NearestSegment>("NearestSegment").Args("a, b, c")
        .Function<&MathUtils::NearestRect>("NearestRect").Args("rect, c")
        .Function<&MathUtils::IntersectTowardsRect>("IntersectTowardsRect").Args("rect, point")
        .Function<&MathUtils::ClampInt>("ClampInt").Args("n, min, max")
        .Function<&MathUtils::RectContains>("RectContains").Args("pos, size, pt");
    // clang-format on
}

// Wraps a function on text so that nil in gives nil out. FUNCTION is a template argument, which
// makes every instantiation a plain function that can itself be handed to the binder as a template
// argument.
template <auto FUNCTION>
std::optional<std::string> PassingNil(std::optional<Text> text) {
    // Only nil stops here. An empty string is a value and still goes to FUNCTION, which decides
    // what to return for it.
    if (!text) return std::nullopt;
    return FUNCTION(*text);
}

// Only the operations on names: scripts get at files through File and GFile.
void BindPaths(script::Binder& lua) {
    // clang-format off
    lua.Static("AssetPath")
        .Function<&AssetPath::Combine>("Combine").Args("path1, path2")
        .Function<&PassingNil<AssetPath::GetFileName>>("GetFileName").Args("path")
        .Function<&PassingNil<AssetPath::GetDirectoryName>>("GetDirectoryName").Args("path")
        .Function<&PassingNil<AssetPath::GetFileNameWithoutExtension>>("GetFileNameWithoutExtension").Args("path")
        .Function<&PassingNil<AssetPath::GetExtension>>("GetExtension").Args("path")
        .Function<&AssetPath::GetBundleName>("GetBundleName").Args("isSpriteAtlas, assetPath")
        .Function<&AssetPath::SetBundleHashes>("SetBundleHashes").Args("hashes")
        .Function<&AssetPath::GetBundleHash>("GetBundleHash").Args("bundleName");
    // The functions of one path go through PassingNil. GetRelativePath takes two paths and is
    // bound directly, so its handling of nil is whatever its own parameter types allow.
    lua.Static("PathUtil")
        .Function<&PassingNil<PathUtil::NormalisePath>>("NormalisePath").Args("path")
        .Function<&PathUtil::GetRelativePath>("GetRelativePath").Args("root, path")
        .Function<&PassingNil<PathUtil::CheckAndNormalizeFileName>>("CheckAndNormalizeFileName").Args("name")
        .Function<&PassingNil<PathUtil::CheckAndNormalizePathName>>("CheckAndNormalizePathName").Args("name");
    // clang-format on
}

using Texts = std::vector<std::optional<std::string>>;

// Nil is accepted at three levels. A nil list gives nil, a nil separator joins with nothing in
// between, and single elements may be nil because the vector holds optional strings, which
// StringUtil then has to deal with.
std::optional<std::string> ImplodeString(const std::optional<Texts>& texts, std::optional<Text> separator) {
    return texts ? StringUtil::ImplodeString(*texts, separator.value_or("")) : std::nullopt;
}

std::string FormatString(Text format, const script::Rest<>& args) {
    // The arguments after the format arrive as one pack of any length. Each is converted to a
    // FormatArg while the vector is built, and with no extra arguments the vector is empty.
    return StringUtil::FormatString(format, std::vector<FormatArg>(args.begin(), args.end()));
}

// PrettyPrint writes into a string supplied by the caller. Scripts cannot pass such a buffer, so
// each call starts with a fresh one and returns it.
std::string Print(const Value& value) {
    std::string text;
    PrettyPrint::Print(text, value);
    return text;
}

void BindTexts(script::Binder& lua) {
    // clang-format off
    lua.Static("StringUtil")
        .Function<&FormatString>("FormatString").Args("format, args")
        .Function<&ImplodeString>("ImplodeString").Args("texts, separator")
        .Function("ToHexString", [](std::optional<ByteSpan> bytes) {
            // Nil bytes are treated as an empty span, so the script gets a string back even then.
            // FromHexString differs in that it returns nil for nil.
            return StringUtil::ToHexString(bytes.value_or(ByteSpan()));
        }).Args("bytes")
        .Function("FromHexString", [](std::optional<Text> text) {
            // The result is wrapped in std::optional because both branches of the conditional need
            // a common type, and nullopt alone does not supply one.
            return text ? std::optional(StringUtil::FromHexString(*text)) : std::nullopt;
        }).Args("text");
    lua.Static("PrettyPrint").Function<&Print>("Print").CopiesTables().Args("value");
    // A nil type name is looked up as an empty name, so GetType itself determines the answer.
    lua.Static("TypeUtil")
        .Function("GetType", [](std::optional<Text> name) { return script::TypeUtil::GetType(name.value_or("")); })
        .Args("typeName")
        .Function<&script::TypeUtil::GetNameSpaceTypes>("GetNameSpaceTypes").Args("spaceName");
    // clang-format on
}

}  // namespace

// The groups register separate names and do not build on each other, so their order carries no
// meaning.
void BindUtilities(script::Binder& lua) {
    BindRandom(lua);
    BindSorts(lua);
    BindMath(lua);
    BindPaths(lua);
    BindTexts(lua);
}

}  // namespace pyrrin
