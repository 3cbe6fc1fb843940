/*
 * Decodes the input as each of three target types and checks that what is accepted survives
 * re-encoding.
 */
#include "data/fjsn.h"

#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pyrrin;
    // Putting the FourCC in front spares the fuzzer from having to discover it.
    Bytes document(Fjsn::FourCC.begin(), Fjsn::FourCC.end());
    document.insert(document.end(), data, data + size);
    const auto encode = [](const Value& value) {
        return Fjsn::BinarySerialize(value, false, 1 << 24).value_or(Bytes());
    };
    for (const ValueType* type : {&TypeOf<Value>(), &TypeOf<StringDictPtr>(), &TypeOf<std::vector<DbasePtr>>()}) {
        fuzz::CheckRoundTrip(
            document, [type](ByteSpan bytes) { return Fjsn::BinaryDeserialize(bytes, *type); }, encode);
    }
    return 0;
}
