#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace pyrrin {

/// Signatures (RSA with PKCS#1 v1.5 padding over MD5) and the byte substitution of saves and scripts. Any thread may
/// use them; the two settings belong to start-up.
struct SecurityUtil {
    /// An RSA key of at least 1024 bits as `<RSAKeyValue>` XML. A null public key means DEFAULT_RSA_PUBLIC_KEY.
    using Key = std::optional<std::string_view>;

    /// The 48-bit linear congruential generator that draws the substitution table.
    class BinrRandom {
    public:
        explicit BinrRandom(std::int32_t seed) { SetSeed(seed); }

        void SetSeed(std::int64_t seed);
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

    /// Empty until it is set, and then every check with it fails.
    static const std::string& DEFAULT_RSA_PUBLIC_KEY();
    static void SetDefaultRsaPublicKey(std::string key);

    /// The generator's start state. What was written under one cannot be read under another.
    static void SetBinrStartState(std::uint64_t state);

    static Bytes BinrEncrypt(ByteSpan src);
    static Bytes BinrDecrypt(ByteSpan src);

    /// A failure is logged and gives null.
    static std::optional<Bytes> RSASignatureFormatter(std::string_view key, ByteSpan source);
    /// False for every failure.
    static bool RSASignatureDeformatter(Key key, ByteSpan source, ByteSpan signature);

    /// The same pair for a file of the data, its signature, the data's length (32 bits, big-endian) and "QKCC".
    static std::optional<Bytes> RSASignatureFormatterEx(std::string_view key, ByteSpan source);
    static bool RSASignatureDeformatterEx(Key key, ByteSpan source);

    /// The signature's length (32 bits, big-endian), the signature of `source`, and `source` substituted.
    /// Raises InvalidArgument when the key cannot sign.
    static Bytes MixedEncrypted(ByteSpan source, std::string_view key);

    /// The payload, or null when there is none. It must not be trusted unless `verified` is set. Fewer than four
    /// bytes raise IndexOutOfRange.
    static std::optional<Bytes> MixedDecrypt(ByteSpan dest, bool& verified, Key key);
};

}  // namespace pyrrin
