#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "services/random48.h"

namespace pyrrin {

/// Signatures (RSA with PKCS#1 v1.5 padding over MD5) and the byte substitution of saves and scripts. Any thread may
/// use them; the two settings belong to start-up.
struct SecurityUtil {
    /// An RSA key of at least 1024 bits as `<RSAKeyValue>` XML. A null public key means DEFAULT_RSA_PUBLIC_KEY.
    using Key = std::optional<std::string_view>;

    /// The generator that draws the substitution table.
    using BinrRandom = Random48;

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

    /// The file's MD5 as 32 upper-case hexadecimal digits, read a piece at a time. Raises Io.
    static std::string Md5OfFile(std::string_view path);
};

}  // namespace pyrrin
