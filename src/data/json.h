#pragma once

#include <string>
#include <string_view>

#include "data/value.h"
#include "data/value_type.h"

namespace pyrrin {

/// Standard JSON, as used by configuration files. The text form of records is another dialect: see `JsonText`.
struct Json {
    enum class ObjectType { StringDict, Record };

    /// What an object becomes when nobody asks for a type: at first a StringDict, and a record once a stage has
    /// started.
    static ObjectType DefaultObjectType();
    static void SetDefaultObjectType(ObjectType type);

    /// An integer becomes an int32 where it fits, else an int64 or a uint64; every other number a double. An array
    /// whose elements are all of one kind, nulls aside where that kind can be null, has that element kind. A leading
    /// byte-order mark is skipped. A text of nothing but white space gives null, and a malformed one raises BadData.
    static Value Parse(std::string_view text, ObjectType objects);
    static Value Parse(std::string_view text) { return Parse(text, DefaultObjectType()); }

    /// Parses and then converts as `ValueType::Convert` does: `ParseAs<DbasePtr>`, `ParseAs<std::vector<DbasePtr>>`.
    /// Inside a record all objects are records, whatever the default is.
    template <class T>
    static T ParseAs(std::string_view text) {
        return ValueMapping<T>::From(Parse(text, TypeOf<T>()));
    }
    static Value Parse(std::string_view text, const ValueType& type);

    /// NaN and the infinities are written as null. An opaque object raises, unless it is a UserObject.
    static std::string Write(const Value& value);
    /// One member or element per line, `indent` once per level, and "\n" between lines.
    static std::string WritePretty(const Value& value, std::string_view indent);
};

}  // namespace pyrrin
