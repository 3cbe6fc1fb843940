#include "data/test_record_codecs.h"

#include <chrono>
#include <functional>

#include "base/number_text.h"
#include "data/json.h"
#include "data/json_binary.h"
#include "data/json_text.h"

namespace pyrrin {
namespace {

std::string AverageTime(int times, const std::function<void()>& action) {
    if (times < 1) Raise(ErrorKind::InvalidArgument, "times must be at least 1, not {}", times);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i) action();
    const std::chrono::duration<float, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    return NumberText(elapsed.count() / static_cast<float>(times)) + "us";
}

void TimeEncoder(std::string_view label, int times, const std::function<std::size_t()>& encode) {
    std::size_t size = 0;
    const std::string average = AverageTime(times, [&] { size = encode(); });
    fmt::print("{:<35}{:<15}{}bytes\n", label, average, size);
}

void TimeDecoder(std::string_view label, int times, const std::function<void()>& decode) {
    fmt::print("{:<35}{}\n", label, AverageTime(times, decode));
}

void TimeBinaryEncoder(std::string_view label, const DbasePtr& db, int times, bool shareString) {
    Bytes buffer(PacketWriter::DEFAULT_CAPACITY);
    TimeEncoder(label, times, [&] {
        PacketWriter writer(buffer);
        JsonBinaryWriter(writer).Encode(db, shareString);
        return writer.ToArray().value().size();
    });
}

void TimeBinaryDecoder(std::string_view label, const DbasePtr& db, int times, bool shareString) {
    PacketWriter writer;
    JsonBinary::Serialize(writer, db, shareString);
    TimeDecoder(label, times, [&] { JsonBinary::Deserialize(writer.GetArray()); });
}

}  // namespace

void TestRecordCodecs::Test(const DbasePtr& db, int times) {
    for (const auto test : {test_ser_bin, test_ser_bin_sharestring, test_ser_json, test_ser_jsontext, test_deser_bin,
                            test_deser_bin_sharestring, test_deser_json, test_deser_jsontext}) {
        test(db, times);
    }
}

void TestRecordCodecs::test_ser_bin(const DbasePtr& db, int times) {
    TimeBinaryEncoder("ser.dbase.binary:", db, times, false);
}

void TestRecordCodecs::test_ser_bin_sharestring(const DbasePtr& db, int times) {
    TimeBinaryEncoder("ser.dbase.binary.sharestring:", db, times, true);
}

void TestRecordCodecs::test_ser_json(const DbasePtr& db, int times) {
    TimeEncoder("ser.dbase.json:", times, [&] { return Json::Write(db).size(); });
}

void TestRecordCodecs::test_ser_jsontext(const DbasePtr& db, int times) {
    TimeEncoder("ser.dbase.jsontext:", times, [&] { return JsonTextWriter().Encode(db).size(); });
}

void TestRecordCodecs::test_deser_bin(const DbasePtr& db, int times) {
    TimeBinaryDecoder("deser.dbase.binary:", db, times, false);
}

void TestRecordCodecs::test_deser_bin_sharestring(const DbasePtr& db, int times) {
    TimeBinaryDecoder("deser.dbase.binary.sharestring:", db, times, true);
}

void TestRecordCodecs::test_deser_json(const DbasePtr& db, int times) {
    // Not the record's own text, whose number suffixes a standard reader refuses.
    const std::string text = Json::Write(db);
    TimeDecoder("deser.dbase.json:", times, [&] { Json::Parse(text, Json::ObjectType::Record); });
}

void TestRecordCodecs::test_deser_jsontext(const DbasePtr& db, int times) {
    const std::string text = Dbase::SaveJson(db);
    TimeDecoder("deser.dbase.jsontext:", times, [&] { JsonTextReader(text).Decode(); });
}

}  // namespace pyrrin
