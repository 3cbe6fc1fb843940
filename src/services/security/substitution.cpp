#include <array>

#include "base/singleton.h"
#include "services/security/security_util.h"

namespace pyrrin {
namespace {

constexpr std::uint64_t DEFAULT_START_STATE = 0x50797272696E;
constexpr std::string_view TEXT_MARK = "ENC0";

using Table = std::array<std::uint8_t, 256>;

struct Tables : Singleton<Tables, ShutdownPhase::Foundation> {
    explicit Tables(std::uint64_t startState = DEFAULT_START_STATE) {
        SecurityUtil::BinrRandom random(0);
        random.SetState(startState);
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
    // One pass from the source into the result, eight bytes a step: a loop of one byte a step is held back by its own
    // bookkeeping and by where its few instructions happen to lie.
    constexpr std::size_t STEP = 8;
    Bytes result(source.size());
    const std::uint8_t* in = source.data();
    std::uint8_t* out = result.data();
    const std::size_t whole = source.size() - source.size() % STEP;
    for (std::size_t i = 0; i < whole; i += STEP) {
        for (std::size_t k = 0; k < STEP; ++k) out[i + k] = table[in[i + k]];
    }
    for (std::size_t i = whole; i < source.size(); ++i) out[i] = table[in[i]];
    return result;
}

Bytes AppendComplement(Bytes result, ByteSpan source) {
    result.reserve(result.size() + source.size());
    for (const std::uint8_t byte : source) result.push_back(static_cast<std::uint8_t>(~byte));
    return result;
}

}  // namespace

void SecurityUtil::SetBinrStartState(std::uint64_t state) {
    Tables::Replace(std::make_shared<Tables>(state));
}

Bytes SecurityUtil::BinrEncrypt(ByteSpan src) {
    return Substitute(src, Tables::I().forward);
}

Bytes SecurityUtil::BinrDecrypt(ByteSpan src) {
    return Substitute(src, Tables::I().backward);
}

Bytes SecurityUtil::TextEncrypt(ByteSpan unencryptBytes) {
    return AppendComplement(ToBytes(TEXT_MARK), unencryptBytes);
}

Bytes SecurityUtil::TextUnencrypt(ByteSpan encryptBytes) {
    if (!IsEncrypted(encryptBytes)) return ToBytes(encryptBytes);
    return AppendComplement({}, encryptBytes.subspan(TEXT_MARK.size()));
}

bool SecurityUtil::IsEncrypted(ByteSpan rawBytes) {
    return AsText(rawBytes).starts_with(TEXT_MARK);
}

}  // namespace pyrrin
