/*
 * Turns JSON text into a FieldValue tree. ParseJsonDocument checks the encoding, lets RapidJSON
 * build its document and hands that to Convert, which copies it recursively into values of its
 * own.
 */
#include "engine/assets/json_document.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>

#include "base/unicode.h"

namespace pyrrin::engine {
namespace {

std::string TextOf(const rapidjson::Value& json) {
    return {json.GetString(), json.GetStringLength()};
}

FieldValue Convert(const rapidjson::Value& json, int& depth) {
    if (json.IsNull()) return {};
    if (json.IsBool()) return {json.GetBool()};
    // Integers are tested first, as IsNumber holds for them too. 9223372036854775808 is one past
    // the int64 range and so becomes a double.
    if (json.IsInt64()) return {json.GetInt64()};
    if (json.IsNumber()) return {json.GetDouble()};
    if (json.IsString()) return {TextOf(json)};

    // The iterative flag spares the parser deep recursion, but this function does recurse, so the
    // nesting is counted through the shared `depth`.
    const NestingGuard guard(depth);
    if (json.IsArray()) {
        FieldValue::List items;
        for (const auto& item : json.GetArray()) items.push_back(Convert(item, depth));
        return {std::move(items)};
    }
    FieldValue::Record members;
    for (const auto& member : json.GetObject()) members.push_back({TextOf(member.name), Convert(member.value, depth)});
    return {std::move(members)};
}

}  // namespace

FieldValue ParseJsonDocument(std::string_view json) {
    // The parser's check of an encoding reads on past a sequence that the end cuts short, so it is done here.
    const std::string text(SkipByteOrderMark(json));
    if (!IsValidUtf8(text)) Raise(ErrorKind::BadData, "the text is not UTF-8");

    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    if (document.HasParseError()) {
        const std::string_view before = std::string_view(text).substr(0, document.GetErrorOffset());
        Raise(ErrorKind::BadData, "line {}: {}", std::count(before.begin(), before.end(), '\n') + 1,
              rapidjson::GetParseError_En(document.GetParseError()));
    }
    int depth = 0;
    return Convert(document, depth);
}

}  // namespace pyrrin::engine
