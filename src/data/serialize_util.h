#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"
#include "data/fjsn.h"
#include "data/json.h"

namespace pyrrin {

/// One door to FJSN documents and standard JSON. Empty input gives null, or T's empty value.
struct SerializeUtil {
    /// The root of an FJSN document must be a dictionary and becomes a StringDict. Other bytes are read as JSON.
    static Value BinaryDeserialize(ByteSpan rawBytes);

    template <class T>
    static T BinaryDeserialize(ByteSpan rawBytes) {
        return Fjsn::IsFjsn(rawBytes) ? Fjsn::BinaryDeserialize<T>(rawBytes) : Deserialize<T>(AsText(rawBytes));
    }

    /// Writes an FJSN file of at most 1 MiB, leaving default values out. Does nothing for null or an empty path.
    static void BinarySerialize(std::string_view filepath, const Value& rawOb);

    static Value Deserialize(std::string_view txt) { return Json::Parse(txt); }

    template <class T>
    static T Deserialize(std::string_view txt) {
        return Json::ParseAs<T>(txt);
    }

    static std::string Serialize(const Value& o) { return Json::Write(o); }
    /// Indents by that many spaces.
    static std::string Serialize(const Value& o, int indent);
    static std::string Serialize(const Value& o, std::string_view indent) { return Json::WritePretty(o, indent); }
};

}  // namespace pyrrin
