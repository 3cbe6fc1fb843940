/*
 * Gives scripts typed lookups on a Dbase, plus two plain value conversions, all in one static
 * table. The conversions are bound with Function, while the queries are bound with Extension and
 * take the dbase as their first argument.
 */
#include "data/dbase_extension.h"
#include "script/binder.h"

namespace pyrrin {

// Where Defaults appears it fills the trailing df, so QueryInt called with just dbase and idx
// passes 0. QueryString has no such default: it is two C++ overloads, and Pick selects the
// two-argument and the three-argument form by signature. Formatting is switched off so that a
// binding and its labels can share a line; a new query should keep its Defaults and Args directly
// behind it.
void BindGetters(script::Binder& lua) {
    using Get = DbaseExtension;
    using script::Pick;
    // clang-format off
    lua.Static("DbaseExtension")
        .Function<&Get::Convert2Int>("Convert2Int").Args("v")
        .Function<&Get::Convert2Int64>("Convert2Int64").Args("v")
        .Extension<&Get::Query>("Query").Args("dbase, idx")
        .Extension<&Get::QueryInt>("QueryInt").Defaults(0).Args("dbase, idx, df")
        .Extension<&Get::UncheckQueryInt>("UncheckQueryInt").Defaults(0).Args("dbase, idx, df")
        .Extension<&Get::SafeQueryInt>("SafeQueryInt").Args("dbase, idx")
        .Extension<&Get::QueryInt64>("QueryInt64").Args("dbase, idx")
        .Extension<&Get::QueryLong>("QueryLong").Defaults(0).Args("dbase, idx, df")
        .Extension<&Get::SafeQueryLong>("SafeQueryLong").Args("dbase, idx")
        .Extension<&Get::QueryFloat>("QueryFloat").Defaults(0.0f).Args("dbase, idx, df")
        .Extension<&Get::QueryBoolean>("QueryBoolean").Defaults(false).Args("dbase, idx, df")
        .Extension("QueryString", Pick<Get::Text(const Dbase&, Get::Key)>(&Get::QueryString)).Args("dbase, idx")
        .Extension("QueryString", Pick<Get::Text(const Dbase&, Get::Key, Get::Text)>(&Get::QueryString))
        .Args("dbase, idx, defaultValue")
        .Extension<&Get::QueryDbase>("QueryDbase").Args("dbase, idx")
        .Extension<&Get::QueryIntArray>("QueryIntArray").Args("dbase, idx")
        .Extension<&Get::QueryLongArray>("QueryLongArray").Args("dbase, idx")
        .Extension<&Get::QueryStringArray>("QueryStringArray").Args("dbase, idx")
        .Extension<&Get::QueryDbaseArray>("QueryDbaseArray").Args("dbase, idx")
        .Extension<&Get::QueryIntList>("QueryIntList").Args("dbase, idx")
        .Extension<&Get::QueryStringList>("QueryStringList").Args("dbase, idx")
        .Extension<&Get::QueryDbaseList>("QueryDbaseList").Args("dbase, idx");
    // clang-format on
}

}  // namespace pyrrin
