/*
 * Times the project's table codecs against RapidJSON and msgpack on one generated table. Encoding
 * and Decoding wrap plain functions into benchmark bodies that build the table, and for decoding
 * its encoded form, ahead of the timed loop, so that only the codec is measured. The entries at
 * the end pair two such bodies, either a codec with another library or a codec at 50,000 rows with
 * itself at 5,000.
 */
#include <msgpack.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "bench/support/ratio.h"
#include "data/fjsn.h"
#include "data/json.h"
#include "data/json_binary.h"
#include "data/json_text.h"

// Every decoder's time includes freeing what it built.

namespace pyrrin::bench {
namespace {

// The default size of a table; the scaling entries pass ten times as many, and an int column such
// as price (at most 49,999 * 37 = 1,849,963) still fits.
constexpr int ROWS = 5000;

/// Like a configuration table: ten columns of integers, fractions, flags and short and long texts.
Value MakeTable(int rowCount) {
    std::vector<DbasePtr> rows;
    for (int i = 0; i < rowCount; ++i) {
        // The ids stay distinct while the other columns mostly cycle: row 5,003 has id 105003, but
        // the name item_3 and level 83 again. A larger table therefore repeats texts instead of
        // bringing new ones.
        rows.push_back(Dbase::New({
            {"id", 100000 + i},
            {"name", fmt::format("item_{}", i % 5000)},
            {"level", i % 120},
            {"price", i * 37},
            {"expires", std::int64_t{1700000000000} + i},
            {"rate", 0.01 * (i % 997)},
            {"weight", 0.25 + i % 40},
            {"stackable", i % 3 == 0},
            {"icon", fmt::format("ui/icons/items/{}.png", i % 400)},
            {"desc", fmt::format("使用后恢复{}点生命", i % 900)},
        }));
    }
    return ValueList::ArrayOf(rows);
}

template <class Action>
void Repeat(benchmark::State& state, Action action) {
    // The result is a temporary that dies at the end of this statement, inside the iteration,
    // which is how the cost of freeing it gets into the time.
    for (auto _ : state) benchmark::DoNotOptimize(action());
}

Bytes EncodeBinary(const Value& table) {
    return JsonBinary::Serialize(table, true);
}

Bytes EncodeFjsn(const Value& table) {
    // Unwrapped here so that the bodies below see plain Bytes, as they do from EncodeBinary.
    return Fjsn::BinarySerialize(table, false, 1 << 26).value();
}

template <class Encode>
Body Encoding(Encode encode, int rows = ROWS) {
    // Captures by copy, because the body runs long after this function has returned.
    return [=](benchmark::State& state) {
        const Value table = MakeTable(rows);
        Repeat(state, [&] { return encode(table); });
    };
}

template <class Encode, class Decode>
Body Decoding(Encode encode, Decode decode, int rows = ROWS) {
    return [=](benchmark::State& state) {
        // The type follows the encoder: a string, Bytes or an msgpack buffer. The table itself is
        // a temporary and is gone before the timing starts.
        const auto encoded = encode(MakeTable(rows));
        Repeat(state, [&] { return decode(encoded); });
    };
}

Body BinaryDecoding(int rows = ROWS) {
    return Decoding(
        EncodeBinary, [](ByteSpan bytes) { return JsonBinary::Deserialize(bytes); }, rows);
}

Body FjsnDecoding(int rows = ROWS) {
    return Decoding(
        EncodeFjsn, [](ByteSpan bytes) { return Fjsn::BinaryDeserialize<ValueListPtr>(bytes); }, rows);
}

Body TextDecoding(int rows = ROWS) {
    return Decoding(JsonText::Serialize, JsonText::Deserialize<Value>, rows);
}

rapidjson::Document ParseDom(const std::string& text) {
    rapidjson::Document document;
    // Parse copies the strings into the document's own allocator, so the result does not refer to
    // the text and can be returned alone.
    document.Parse(text.c_str());
    return document;
}

void WriteDom(benchmark::State& state) {
    // The document is built once, outside the timing; the loop measures only the walk over it and
    // the writing.
    const rapidjson::Document document = ParseDom(Json::Write(MakeTable(ROWS)));
    Repeat(state, [&] {
        // A new buffer for each iteration, so its growth is timed too. Only the size is returned,
        // which is enough to keep the work from being optimised away.
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        return buffer.GetSize();
    });
}

msgpack::sbuffer PackTable(const Value& table) {
    msgpack::sbuffer buffer;
    msgpack::packer packer(buffer);
    // In msgpack the element count precedes the elements, so arrays and maps are announced with
    // their size before the loops fill them. Packing more or fewer entries than announced would
    // corrupt the rest of the buffer.
    packer.pack_array(static_cast<std::uint32_t>(table.ListRef().Count()));
    for (const Value& row : table.ListRef()) {
        packer.pack_map(static_cast<std::uint32_t>(row.RecordRef().Count()));
        for (const auto& [key, value] : row.RecordRef()) {
            packer.pack(key.View());
            switch (value.Kind()) {
            case ValueKind::String: packer.pack(value.Text().View()); break;
            case ValueKind::Double: packer.pack(value.As<double>()); break;
            case ValueKind::Bool: packer.pack(value.As<bool>()); break;
            // The integer columns, id, level, price and expires, all end here. A new column of
            // another kind would too, so it needs a case of its own.
            default: packer.pack(value.ToInt64());
            }
        }
    }
    return buffer;
}

// The handle owns the zone in which the unpacked objects live, so dropping it is the freeing that
// the decode time includes.
msgpack::object_handle Unpack(const msgpack::sbuffer& buffer) {
    return msgpack::unpack(buffer.data(), buffer.size());
}

Value ParseStandard(std::string_view text) {
    // Asks for records, the same kind of row that MakeTable builds.
    return Json::Parse(text, Json::ObjectType::Record);
}

// Both serve as a baseline in several entries, so they are defined ahead of the array whose
// initialisation reads them.
const Body domParsing = Decoding(Json::Write, ParseDom);
const Body msgpackUnpacking = Decoding(PackTable, Unpack);

// Linear work gives a ratio of 10 for ten times the rows, so the limit of 12 leaves a fifth for
// noise and cache effects, while quadratic work would come near 100. Entries without a limit only
// report their ratio.
const Ratio rows[] = {
    {"JsonBinary decode / RapidJSON DOM parse", BinaryDecoding(), domParsing, AtMost(1)},
    {"FJSN decode / RapidJSON DOM parse", FjsnDecoding(), domParsing, AtMost(1)},
    {"JsonText decode / RapidJSON DOM parse", TextDecoding(), domParsing, AtMost(2)},
    {"standard JSON into records / RapidJSON DOM parse", Decoding(Json::Write, ParseStandard), domParsing},
    {"msgpack unpack / RapidJSON DOM parse", msgpackUnpacking, domParsing},
    {"JsonBinary decode / msgpack unpack", BinaryDecoding(), msgpackUnpacking, AtMost(1.5)},
    {"JsonBinary encode / RapidJSON writer", Encoding(EncodeBinary), WriteDom, AtMost(1)},
    {"JsonText encode / RapidJSON writer", Encoding(JsonText::Serialize), WriteDom, AtMost(2)},
    {"msgpack pack / RapidJSON writer", Encoding(PackTable), WriteDom},
    {"JsonBinary decode, 10 times the rows", BinaryDecoding(10 * ROWS), BinaryDecoding(), AtMost(12)},
    {"FJSN decode, 10 times the rows", FjsnDecoding(10 * ROWS), FjsnDecoding(), AtMost(12)},
    {"JsonText decode, 10 times the rows", TextDecoding(10 * ROWS), TextDecoding(), AtMost(12)},
    {"JsonBinary encode, 10 times the rows", Encoding(EncodeBinary, 10 * ROWS), Encoding(EncodeBinary), AtMost(12)},
    {"JsonText encode, 10 times the rows", Encoding(JsonText::Serialize, 10 * ROWS), Encoding(JsonText::Serialize),
     AtMost(12)},
};

}  // namespace
}  // namespace pyrrin::bench
