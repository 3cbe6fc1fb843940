#include "data/serialize_util.h"

#include <algorithm>

namespace pyrrin {

Value SerializeUtil::BinaryDeserialize(ByteSpan rawBytes) {
    return Fjsn::IsFjsn(rawBytes) ? Fjsn::BinaryDeserialize<StringDictPtr>(rawBytes) : Deserialize(AsText(rawBytes));
}

void SerializeUtil::BinarySerialize(std::string_view filepath, const Value& rawOb) {
    constexpr int CAPACITY = 1024 * 1024;
    if (!rawOb.IsNull() && !filepath.empty()) Fjsn::BinarySerialize(filepath, rawOb, true, CAPACITY);
}

std::string SerializeUtil::Serialize(const Value& o, int indent) {
    constexpr int MAX_INDENT = 256;
    if (indent > MAX_INDENT) Raise(ErrorKind::InvalidArgument, "cannot indent by {} spaces", indent);
    return Serialize(o, std::string(static_cast<std::size_t>(std::max(indent, 0)), ' '));
}

}  // namespace pyrrin
