#pragma once

#include <cstdint>
#include <vector>

namespace pyrrin {

/// The 48-bit linear congruential generator of the drand48 family. Saves and replays depend on its exact
/// sequence. Not thread-safe.
class Random48 {
public:
    explicit Random48(std::int64_t seed) { SetSeed(seed); }

    void SetSeed(std::int64_t seed);
    /// Unlike SetSeed, takes the value as it stands.
    void SetState(std::uint64_t state);

    std::int32_t Next(int numBits);
    /// Never negative.
    std::int32_t Next();
    /// Next() modulo `n`; for 0 the draw itself.
    std::int32_t Random(std::int32_t n);
    /// `n` distinct values below `m`, in the order drawn.
    std::vector<std::int32_t> SelectNFromM(std::int32_t m, std::int32_t n);

private:
    std::uint64_t seed_ = 0;
};

}  // namespace pyrrin
