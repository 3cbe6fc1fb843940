#include <array>
#include <cstdlib>
#include <numeric>

#include "base/numeric.h"
#include "base/singleton.h"
#include "services/security/security_util.h"

namespace pyrrin {
namespace {

constexpr int STATE_BITS = 48;
constexpr std::uint64_t MULTIPLIER = 0x5DEECE66D;
constexpr std::uint64_t ADDEND = 0xB;
constexpr std::uint64_t MASK = (std::uint64_t{1} << STATE_BITS) - 1;
constexpr std::uint64_t DEFAULT_START_STATE = 0x50797272696E;

using Table = std::array<std::uint8_t, 256>;

struct Tables : Singleton<Tables, ShutdownPhase::Foundation> {
    explicit Tables(std::uint64_t startState = DEFAULT_START_STATE) {
        SecurityUtil::BinrRandom random(0);
        // Seeding mixes the multiplier in, and the start state is meant as it stands.
        random.SetSeed(static_cast<std::int64_t>(startState ^ MULTIPLIER));
        const std::vector<std::int32_t> drawn = random.SelectNFromM(256, 256);
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            forward[i] = static_cast<std::uint8_t>(drawn[i]);
            backward[forward[i]] = static_cast<std::uint8_t>(i);
        }
    }

    Table forward{};
    Table backward{};
};

Bytes Substitute(ByteSpan source, const Table& table) {
    Bytes result = ToBytes(source);
    for (std::uint8_t& byte : result) byte = table[byte];
    return result;
}

}  // namespace

void SecurityUtil::BinrRandom::SetSeed(std::int64_t seed) {
    seed_ = (static_cast<std::uint64_t>(seed) ^ MULTIPLIER) & MASK;
}

std::int32_t SecurityUtil::BinrRandom::Next(int numBits) {
    CheckIndex(numBits, STATE_BITS + 1);
    seed_ = (seed_ * MULTIPLIER + ADDEND) & MASK;
    return static_cast<std::int32_t>(seed_ >> (STATE_BITS - numBits));
}

std::int32_t SecurityUtil::BinrRandom::Next() {
    const std::int32_t draw = Next(32);
    return draw == INT32_MIN ? 0 : std::abs(draw);
}

std::int32_t SecurityUtil::BinrRandom::Random(std::int32_t n) {
    return n == 0 ? Next() : Remainder(Next(), n);
}

std::vector<std::int32_t> SecurityUtil::BinrRandom::SelectNFromM(std::int32_t m, std::int32_t n) {
    if (n < 0 || m < n || m > 0xFFFF) Raise(ErrorKind::InvalidArgument, "M >= N && M <= 0xFFFF && N < 0xFFFF");
    std::vector<std::int32_t> pool(static_cast<std::size_t>(m));
    std::iota(pool.begin(), pool.end(), 0);
    for (std::int32_t i = 0; i < n; ++i) std::iter_swap(pool.begin() + i, pool.begin() + i + Random(m - i));
    pool.resize(static_cast<std::size_t>(n));
    return pool;
}

void SecurityUtil::SetBinrStartState(std::uint64_t state) {
    Tables::Replace(std::make_shared<Tables>(state));
}

Bytes SecurityUtil::BinrEncrypt(ByteSpan src) {
    return Substitute(src, Tables::I().forward);
}

Bytes SecurityUtil::BinrDecrypt(ByteSpan src) {
    return Substitute(src, Tables::I().backward);
}

}  // namespace pyrrin
