#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/format.h"
#include "base/text_encoding.h"
#include "services/random48.h"

namespace pyrrin {

/// Signatures (RSA with PKCS#1 v1.5 padding over MD5), ciphers, digests and scrambles; docs/formats/signed_files.md has
/// the byte layouts. Any thread may use them; the settings belong to start-up. Use Slice to work on a part of an array.
struct SecurityUtil {
    /// An RSA key of at least 1024 bits as `<RSAKeyValue>` XML. A null public key means DEFAULT_RSA_PUBLIC_KEY.
    using Key = std::optional<std::string_view>;

    using Text = std::string_view;

    /// How cipher bytes are written. The hexadecimal digits are upper-case, but either case is read.
    enum class OutputStyle { Base64, Hex16Str };

    /// A running CRC-32 as in gzip and PNG, whatever the name suggests.
    class Alder32 {
    public:
        void Init() { value_ = 0; }
        void UpdateByte(std::uint8_t b) { Update({&b, 1}); }
        void Update(ByteSpan data);
        /// Updates may go on afterwards.
        std::uint32_t GetDigest() const { return value_; }

    private:
        std::uint32_t value_ = 0;
    };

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
    /// Raises InvalidArgument when the key cannot sign, and for an empty source, which could not be read back.
    static Bytes MixedEncrypted(ByteSpan source, std::string_view key);

    /// The payload, or null when there is none. It must not be trusted unless `verified` is set. Fewer than four
    /// bytes raise IndexOutOfRange.
    static std::optional<Bytes> MixedDecrypt(ByteSpan dest, bool& verified, Key key);

    /// One block, of at most the key's length less 11 bytes. Failures raise InvalidArgument.
    static Bytes RSAEncrypt(Key key, ByteSpan bs);
    static Bytes RSADecrypt(Text key, ByteSpan bs);

    /// For the DES forms that are given no key.
    static const std::string& DEFAULT_KEY();
    static const std::string& DEFAULT_IV();
    static void SetDefaultDesKey(std::string key, std::string iv);

    /// DES in ECB mode with PKCS#7 padding: a format that peers speak, and no protection for a secret. Key and IV are
    /// 8 bytes each, though the IV has no effect. A cut block or wrong padding raises BadData.
    static Bytes DesEncrypt(ByteSpan input, ByteSpan desKey, ByteSpan desIV);
    static Bytes DesDecrypt(ByteSpan input, ByteSpan desKey, ByteSpan desIV);

    /// The key is encoded like the text, by default as UTF-8, and then cut or padded with zeros to 8 bytes.
    static std::string DesEncrypt(Text text, Text key, Text iv, TextEncoding encoding, OutputStyle style);
    static std::string DesEncrypt(Text text, Text key, Text iv, OutputStyle style) {
        return DesEncrypt(text, key, iv, TextEncoding::Utf8, style);
    }
    static std::string DesEncrypt(Text text, Text key, TextEncoding encoding, OutputStyle style) {
        return DesEncrypt(text, key, key, encoding, style);
    }
    static std::string DesEncrypt(Text text, Text key, OutputStyle style) { return DesEncrypt(text, key, key, style); }
    static std::string DesEncrypt(Text text, TextEncoding encoding, OutputStyle style) {
        return DesEncrypt(text, DEFAULT_KEY(), DEFAULT_IV(), encoding, style);
    }
    static std::string DesEncrypt(Text text, OutputStyle style) { return DesEncrypt(text, TextEncoding::Utf8, style); }

    /// Malformed cipher text raises NumberFormat or BadData. A null encoding gives the empty text.
    static std::string DesDecrypt(Text text, Text key, Text iv, std::optional<TextEncoding> encoding,
                                  OutputStyle style);
    static std::string DesDecrypt(Text text, Text key, Text iv, OutputStyle style) {
        return DesDecrypt(text, key, iv, TextEncoding::Utf8, style);
    }
    static std::string DesDecrypt(Text text, Text key, std::optional<TextEncoding> encoding, OutputStyle style) {
        return DesDecrypt(text, key, key, encoding, style);
    }
    static std::string DesDecrypt(Text text, Text key, OutputStyle style) { return DesDecrypt(text, key, key, style); }
    static std::string DesDecrypt(Text text, std::optional<TextEncoding> encoding, OutputStyle style) {
        return DesDecrypt(text, DEFAULT_KEY(), DEFAULT_IV(), encoding, style);
    }
    static std::string DesDecrypt(Text text, OutputStyle style) { return DesDecrypt(text, TextEncoding::Utf8, style); }

    /// Bytes give the 16 bytes of the digest, texts its 32 upper-case hexadecimal digits.
    static Bytes Md5(ByteSpan input);
    static std::string Md5(Text input, TextEncoding encoding);
    /// The empty text when no encoding has that name.
    static std::string Md5(Text input, Text encodeType);
    /// Reads a piece at a time. Raises Io.
    static std::string Md5OfFile(Text path);
    /// The MD5 text of the values' text forms joined by '#'.
    static std::string MakeCheckSum(FormatArgs args);

    /// CRC-32.
    static std::uint32_t CalculateDigest(ByteSpan data);
    static bool VerifyDigest(std::uint32_t digest, ByteSpan data) { return digest == CalculateDigest(data); }

    /// "ENC0" and then the complement of every byte. What lacks that mark comes out of TextUnencrypt unchanged.
    static Bytes TextEncrypt(ByteSpan unencryptBytes);
    static Bytes TextUnencrypt(ByteSpan encryptBytes);
    static bool IsEncrypted(ByteSpan rawBytes);
};

}  // namespace pyrrin
