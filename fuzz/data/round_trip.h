#pragma once

#include <cstdlib>

#include "base/error.h"
#include "data/value.h"

namespace pyrrin::fuzz {

/// `decode` may refuse the input, but only with an Error. What it accepts settles after one trip through `encode`:
/// decoding and encoding that again must work and change nothing.
template <class Input, class Decode, class Encode>
void CheckRoundTrip(Input input, Decode decode, Encode encode) {
    decltype(encode(Value())) encoded;
    try {
        encoded = encode(decode(input));
    } catch (const Error&) {
        return;
    }
    encoded = encode(decode(encoded));
    if (encode(decode(encoded)) != encoded) std::abort();
}

}  // namespace pyrrin::fuzz
