/*
 * Times SecurityUtil::BinrDecrypt against a bare table lookup over the same bytes, at 1 MiB and at
 * 64 bytes. The peer takes its table from BinrDecrypt itself, so both bodies apply the same
 * substitution.
 */
#include <numeric>

#include "bench/support/ratio.h"
#include "services/security/security_util.h"

namespace pyrrin::bench {
namespace {

Bytes Counting(std::size_t size) {
    Bytes bytes(size);
    // The byte counter wraps after 255, so 300 bytes end at 43.
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    return bytes;
}

Body Decrypting(std::size_t size) {
    return [size](benchmark::State& state) {
        const Bytes input = Counting(size);
        for (auto _ : state) benchmark::DoNotOptimize(SecurityUtil::BinrDecrypt(input));
    };
}

Body BareLoop(std::size_t size) {
    return [size](benchmark::State& state) {
        const Bytes input = Counting(size);
        // Decrypting the values 0 to 255 in order puts the image of byte b at index b. This is
        // done before the timed loop.
        const Bytes table = SecurityUtil::BinrDecrypt(Counting(256));
        for (auto _ : state) {
            Bytes output(size);
            std::transform(input.begin(), input.end(), output.begin(),
                           [at = table.data()](std::uint8_t b) { return at[b]; });
            benchmark::DoNotOptimize(output);
        }
    };
}

const Ratio large("BinrDecrypt of 1 MiB / bare table loop", Decrypting(1 << 20), BareLoop(1 << 20), AtMost(1.5));

// At this size, drawing the table on each call would cost many times the work itself.
const Ratio small("BinrDecrypt of 64 bytes / bare table loop", Decrypting(64), BareLoop(64), AtMost(1.5));

}  // namespace
}  // namespace pyrrin::bench
