/*
 * Round-trips the input through JsonBinary; whether its length is even picks Serialize's flag, so
 * both settings get tried.
 */
#include "data/json_binary.h"

#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pyrrin;
    fuzz::CheckRoundTrip(
        ByteSpan(data, size), [](ByteSpan bytes) { return JsonBinary::Deserialize(bytes); },
        [size](const Value& value) { return JsonBinary::Serialize(value, size % 2 == 0); });
    return 0;
}
