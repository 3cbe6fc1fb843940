#include "base/singleton.h"
#include "log/log_mgr.h"
#include "services/security/rsa_key.h"
#include "services/security/security_util.h"

namespace pyrrin {
namespace {

constexpr std::size_t LENGTH_SIZE = 4;
constexpr std::string_view TRAILER_MARK = "QKCC";

struct Settings : Singleton<Settings, ShutdownPhase::Foundation> {
    std::string publicKey;
};

Bytes LengthField(std::size_t length) {
    if (length > UINT32_MAX) Raise(ErrorKind::Overflow, "{} bytes are too many to sign", length);
    Bytes field;
    for (int shift = 24; shift >= 0; shift -= 8) field.push_back(static_cast<std::uint8_t>(length >> shift));
    return field;
}

std::size_t ReadLength(ByteSpan bytes) {
    std::size_t length = 0;
    for (const std::uint8_t byte : Slice(bytes, 0, LENGTH_SIZE)) length = length << 8 | byte;
    return length;
}

Bytes Join(std::initializer_list<ByteSpan> pieces) {
    Bytes joined;
    for (const ByteSpan piece : pieces) joined.insert(joined.end(), piece.begin(), piece.end());
    return joined;
}

}  // namespace

const std::string& SecurityUtil::DEFAULT_RSA_PUBLIC_KEY() {
    return Settings::I().publicKey;
}

void SecurityUtil::SetDefaultRsaPublicKey(std::string key) {
    Settings::I().publicKey = std::move(key);
}

std::optional<Bytes> SecurityUtil::RSASignatureFormatter(std::string_view key, ByteSpan source) {
    std::optional<Bytes> signature;
    RunLoggingErrors([&] { signature = RsaKey(key).Sign(source); });
    return signature;
}

bool SecurityUtil::RSASignatureDeformatter(Key key, ByteSpan source, ByteSpan signature) {
    try {
        return RsaKey(key.value_or(DEFAULT_RSA_PUBLIC_KEY())).Verify(source, signature);
    } catch (const Error&) {
        return false;
    }
}

std::optional<Bytes> SecurityUtil::RSASignatureFormatterEx(std::string_view key, ByteSpan source) {
    const std::optional<Bytes> signature = RSASignatureFormatter(key, source);
    if (!signature) return std::nullopt;
    return Join({source, *signature, LengthField(source.size()), AsBytes(TRAILER_MARK)});
}

bool SecurityUtil::RSASignatureDeformatterEx(Key key, ByteSpan source) {
    constexpr std::size_t TRAILER_SIZE = LENGTH_SIZE + TRAILER_MARK.size();
    if (source.size() < TRAILER_SIZE || !AsText(source).ends_with(TRAILER_MARK)) return false;
    const ByteSpan body = source.first(source.size() - TRAILER_SIZE);
    const std::size_t length = ReadLength(source.last(TRAILER_SIZE));
    return length <= body.size() && RSASignatureDeformatter(key, body.first(length), body.subspan(length));
}

Bytes SecurityUtil::MixedEncrypted(ByteSpan source, std::string_view key) {
    if (source.empty()) Raise(ErrorKind::InvalidArgument, "a signed container cannot be empty");
    const std::optional<Bytes> signature = RSASignatureFormatter(key, source);
    if (!signature) Raise(ErrorKind::InvalidArgument, "cannot sign with this key");
    return Join({LengthField(signature->size()), *signature, BinrEncrypt(source)});
}

std::optional<Bytes> SecurityUtil::MixedDecrypt(ByteSpan dest, bool& verified, Key key) {
    verified = false;
    const std::size_t length = ReadLength(dest);
    const ByteSpan body = dest.subspan(LENGTH_SIZE);
    if (length >= body.size()) return std::nullopt;
    Bytes plain = BinrDecrypt(body.subspan(length));
    verified = RSASignatureDeformatter(key, plain, body.first(length));
    return plain;
}

}  // namespace pyrrin
