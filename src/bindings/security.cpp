/*
 * Registers compression, encryption, signature and digest functions with the script binder. Most
 * of the code adapts C++ signatures to what a script can pass and receive: AddForRange adds a form
 * for part of the data, AddDes adds one pair of cipher functions for each set of arguments, and
 * small wrappers deal with nil, output parameters and variable argument lists. BindSecurity is the
 * entry point and registers the compression functions first.
 */
#include "script/binder.h"
#include "services/bytes_util.h"
#include "services/compress_util.h"
#include "services/security/security_util.h"

namespace pyrrin {
namespace {

using script::Pick;
using Style = SecurityUtil::OutputStyle;
using Text = std::string_view;
using StaticClass = script::ClassBinder<void>;

/// The forms for all the bytes and for a range of them.
template <auto FUNCTION>
void AddForRange(StaticClass target, Text name) {
    // Both forms share one name and differ in the number of arguments.
    target.Function(name, FUNCTION).Args("data");
    // FUNCTION is a template argument, so the lambda needs no capture. With offset 2 and count 3
    // it works on bytes 2, 3 and 4.
    target.Function(name, [](ByteSpan data, int offset, int count) { return FUNCTION(Slice(data, offset, count)); })
        .Args("data, offset, count");
}

/// The forms of both ciphers that take these arguments between the text and the style.
template <class... Middle>
void AddDes(StaticClass security, Text names) {
    // Middle is expanded between the text and the style: an empty pack gives (text, style), and
    // Text with TextEncoding gives (text, key, encoding, style). The names are written by hand and
    // must follow the same order, as nothing here compares them with the types.
    security
        .Function("DesEncrypt", [](Text text, Middle... middle,
                                   Style style) { return SecurityUtil::DesEncrypt(text, middle..., style); })
        .Args(names);
    security
        .Function("DesDecrypt", [](Text text, Middle... middle,
                                   Style style) { return SecurityUtil::DesDecrypt(text, middle..., style); })
        .Args(names);
}

// Nil gives nil back without calling FUNCTION, while an empty string still reaches it. IsEncrypted
// below differs in that it answers false for nil.
template <Bytes (*FUNCTION)(ByteSpan)>
std::optional<Bytes> PassingNil(std::optional<ByteSpan> bytes) {
    return bytes ? std::optional(FUNCTION(*bytes)) : std::nullopt;
}

// Turns the output parameter into a second result. The call ends before the pair is built, so
// verified is already set by then. The payload is returned even when verified is false.
std::pair<std::optional<Bytes>, bool> MixedDecrypt(ByteSpan dest, SecurityUtil::Key key) {
    bool verified = false;
    std::optional<Bytes> payload = SecurityUtil::MixedDecrypt(dest, verified, key);
    return {std::move(payload), verified};
}

// Takes any number of arguments and turns each into a FormatArg, in the order given.
std::string MakeCheckSum(const script::Rest<>& args) {
    return SecurityUtil::MakeCheckSum(std::vector<FormatArg>(args.begin(), args.end()));
}

// AddForRange receives the binder by value, so one binder serves all the calls. For EscapeBom a
// nil path becomes an empty one.
void BindCompression(script::Binder& lua) {
    const StaticClass compress = lua.Static("CompressUtil");
    AddForRange<&CompressUtil::DeflateCompress>(compress, "DeflateCompress");
    AddForRange<&CompressUtil::DeflateDecompress>(compress, "DeflateDecompress");
    AddForRange<&CompressUtil::GZipCompress>(compress, "GZipCompress");
    AddForRange<&CompressUtil::GZipDecompress>(compress, "GZipDecompress");
    AddForRange<&CompressUtil::ArchiveGZipCompress>(compress, "ArchiveGZipCompress");
    AddForRange<&CompressUtil::ArchiveGZipDecompress>(compress, "ArchiveGZipDecompress");
    lua.Static("BytesUtil")
        .Function("EscapeBom", [](std::optional<Text> path,
                                  Bytes bytes) { return BytesUtil::EscapeBom(path.value_or(""), std::move(bytes)); })
        .Args("path, bytes");
}

}  // namespace

void BindSecurity(script::Binder& lua) {
    BindCompression(lua);
    StaticClass security = lua.Static("SecurityUtil");
    // Registered ahead of the text forms of DesEncrypt and DesDecrypt, which take a Style as their
    // last argument.
    lua.Enum<Style>("SecurityUtil.OutputStyle", {{"Base64", Style::Base64}, {"Hex16Str", Style::Hex16Str}});
    // clang-format off
    security.Note("Keys are RSAKeyValue XML. A nil public key means the one that verifies the scripts.")
        .Function<&SecurityUtil::BinrEncrypt>("BinrEncrypt").Args("src")
        .Function<&SecurityUtil::BinrDecrypt>("BinrDecrypt").Args("src")
        .Function<&SecurityUtil::MixedEncrypted>("MixedEncrypted").Args("source, key")
        .Function<&MixedDecrypt>("MixedDecrypt").Args("dest, key")
        .Note("Gives the payload, which must not be trusted unless the second result is true.")
        .Function<&SecurityUtil::RSASignatureFormatter>("RSASignatureFormatter").Args("key, source")
        .Function<&SecurityUtil::RSASignatureDeformatter>("RSASignatureDeformatter").Args("key, source, signature")
        .Function<&SecurityUtil::RSASignatureFormatterEx>("RSASignatureFormatterEx").Args("key, source")
        .Function<&SecurityUtil::RSASignatureDeformatterEx>("RSASignatureDeformatterEx").Args("key, source")
        .Function<&SecurityUtil::RSAEncrypt>("RSAEncrypt").Args("key, bs")
        .Function<&SecurityUtil::RSADecrypt>("RSADecrypt").Args("key, bs")
        .Function("DesEncrypt", Pick<Bytes(ByteSpan, ByteSpan, ByteSpan)>(&SecurityUtil::DesEncrypt)).Args("data, key, iv")
        .Function("DesDecrypt", Pick<Bytes(ByteSpan, ByteSpan, ByteSpan)>(&SecurityUtil::DesDecrypt)).Args("data, key, iv")
        .Function("Md5", Pick<std::string(Text, Text)>(&SecurityUtil::Md5)).Args("text, encodingName")
        .Function("Md5", Pick<std::string(Text, TextEncoding)>(&SecurityUtil::Md5)).Args("text, encoding")
        .Note("With an encoding it gives 32 hexadecimal digits, without one the 16 bytes.")
        .Function<&MakeCheckSum>("MakeCheckSum").Args("args")
        .Function<&SecurityUtil::VerifyDigest>("VerifyDigest").Args("digest, data")
        .Function("VerifyDigest", [](std::uint32_t digest, ByteSpan data, int offset, int count) {
            // Written out by hand because the digest comes before the data, which does not fit the
            // argument order of AddForRange.
            return SecurityUtil::VerifyDigest(digest, Slice(data, offset, count));
        }).Args("digest, data, offset, count")
        .Function<&PassingNil<SecurityUtil::TextEncrypt>>("TextEncrypt").Args("bytes")
        .Function<&PassingNil<SecurityUtil::TextUnencrypt>>("TextUnencrypt").Args("bytes")
        .Function("IsEncrypted", [](std::optional<ByteSpan> bytes) { return bytes && SecurityUtil::IsEncrypted(*bytes); })
        .Args("bytes");
    // clang-format on
    AddForRange<Pick<Bytes(ByteSpan)>(&SecurityUtil::Md5)>(security, "Md5");
    AddForRange<&SecurityUtil::CalculateDigest>(security, "CalculateDigest");
    // Some forms have the same number of arguments and are told apart by type alone: with three,
    // the second is either an encoding or a key, and with four the third is either an encoding or
    // an iv.
    AddDes<>(security, "text, style");
    AddDes<TextEncoding>(security, "text, encoding, style");
    AddDes<Text>(security, "text, key, style");
    AddDes<Text, TextEncoding>(security, "text, key, encoding, style");
    AddDes<Text, Text>(security, "text, key, iv, style");
    AddDes<Text, Text, TextEncoding>(security, "text, key, iv, encoding, style");
}

}  // namespace pyrrin
