/*
 * Encrypts and decrypts with DES and RSA. The text forms of DES encode text, key and IV with one
 * encoding, pass the bytes through the byte forms to a single routine, and write the cipher text
 * as Base64 or hex; decrypting runs the same path backwards. The default key and IV are state
 * shared by the whole process, while the DES routine works only with the ones it is given. Each
 * RSA call reads its key afresh from the XML.
 */
#include <openssl/err.h>
#include <openssl/evp.h>

#include "base/singleton.h"
#include "services/security/base64.h"
#include "services/security/rsa_key.h"
#include "services/security/security_util.h"
#include "services/text/string_util.h"

namespace pyrrin {
namespace {

constexpr std::size_t DES_SIZE = 8;

struct DesSettings : Singleton<DesSettings, ShutdownPhase::Foundation> {
    std::string key = "mintqrsv";
    std::string iv = "pluxwkjn";
};

enum class Direction { Decrypt, Encrypt };

// Serves both directions. The key and the IV must have exactly eight bytes, which GetKeys ensures
// for the text forms.
Bytes Des(ByteSpan input, ByteSpan key, ByteSpan iv, Direction direction) {
    if (key.size() != DES_SIZE || iv.size() != DES_SIZE) {
        Raise(ErrorKind::InvalidArgument, "a DES key and its IV have {} bytes each", DES_SIZE);
    }
    // Leaves room for one block of padding, so that the output length still fits the library's
    // `int`.
    if (input.size() > INT32_MAX - DES_SIZE) Raise(ErrorKind::Overflow, "{} bytes are too many for DES", input.size());

    // OpenSSL's default provider lacks single DES. Triple DES with one key three times gives the same bytes.
    Bytes tripled;
    // Triple DES encrypts, decrypts and encrypts again; with equal keys the second step undoes the
    // first, and one plain DES pass remains.
    for (int i = 0; i < 3; ++i) tripled.insert(tripled.end(), key.begin(), key.end());

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const int encrypts = direction == Direction::Encrypt;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, tripled.data(), nullptr, encrypts)) {
        Raise(ErrorKind::NotSupported, "DES is not available");
    }
    // Encrypting pads with 1 to 8 bytes, so 5 bytes become 8, and 8 become 16. One extra block is
    // always enough.
    Bytes output(input.size() + DES_SIZE);
    int length = 0, tail = 0;
    // When decrypting, the last block is held back until the final call, which checks its padding.
    // A wrong key therefore usually shows up only there.
    if (!EVP_CipherUpdate(context.get(), output.data(), &length, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + length, &tail)) {
        // The error queue belongs to the thread and outlives this call, so an entry left behind
        // could be taken for the failure of a later one.
        ERR_clear_error();
        Raise(ErrorKind::BadData, "the cipher text is damaged or has another key");
    }
    // Cuts the buffer to what was written; after decrypting, the padding is gone as well.
    output.resize(static_cast<std::size_t>(length) + static_cast<std::size_t>(tail));
    return output;
}

// Cuts a longer key to eight bytes and fills a shorter one with zero bytes, so "abc" in UTF-8
// becomes three bytes and five zeros. Text keys that agree in their first eight bytes are
// therefore the same key.
Bytes GetKeys(std::string_view key, TextEncoding encoding) {
    Bytes bytes = EncodeText(key, encoding);
    bytes.resize(DES_SIZE);
    return bytes;
}

Bytes ReadCipherText(std::string_view text, SecurityUtil::OutputStyle style) {
    if (style == SecurityUtil::OutputStyle::Base64) {
        // Malformed Base64 falls through to the error below, which both styles share. The move
        // avoids a copy, as the bytes lie inside the optional.
        if (std::optional<Bytes> bytes = DecodeBase64(text)) return std::move(*bytes);
    } else if (text.size() % 2 == 0 && text.find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos) {
        return StringUtil::FromHexString(text);
    }
    Raise(ErrorKind::NumberFormat, "the cipher text is malformed");
}

}  // namespace

Bytes SecurityUtil::RSAEncrypt(Key key, ByteSpan bs) {
    // Without a key the default public key is used; decrypting has no such fallback.
    return RsaKey(key.value_or(DEFAULT_RSA_PUBLIC_KEY())).Encrypt(bs);
}

Bytes SecurityUtil::RSADecrypt(Text key, ByteSpan bs) {
    return RsaKey(key).Decrypt(bs);
}

const std::string& SecurityUtil::DEFAULT_KEY() {
    return DesSettings::I().key;
}

const std::string& SecurityUtil::DEFAULT_IV() {
    return DesSettings::I().iv;
}

// References handed out earlier by DEFAULT_KEY and DEFAULT_IV show the new values too.
void SecurityUtil::SetDefaultDesKey(std::string key, std::string iv) {
    DesSettings::I().key = std::move(key);
    DesSettings::I().iv = std::move(iv);
}

Bytes SecurityUtil::DesEncrypt(ByteSpan input, ByteSpan desKey, ByteSpan desIV) {
    return Des(input, desKey, desIV, Direction::Encrypt);
}

Bytes SecurityUtil::DesDecrypt(ByteSpan input, ByteSpan desKey, ByteSpan desIV) {
    return Des(input, desKey, desIV, Direction::Decrypt);
}

std::string SecurityUtil::DesEncrypt(Text text, Text key, Text iv, TextEncoding encoding, OutputStyle style) {
    const Bytes cipher = DesEncrypt(EncodeText(text, encoding), GetKeys(key, encoding), GetKeys(iv, encoding));
    return style == OutputStyle::Base64 ? EncodeBase64(cipher) : StringUtil::ToHexString(cipher);
}

std::string SecurityUtil::DesDecrypt(Text text, Text key, Text iv, std::optional<TextEncoding> encoding,
                                     OutputStyle style) {
    // Without an encoding the result is empty before the cipher text is looked at, so malformed
    // text is not reported here.
    if (!encoding) return {};
    const Bytes plain = DesDecrypt(ReadCipherText(text, style), GetKeys(key, *encoding), GetKeys(iv, *encoding));
    return DecodeText(plain, *encoding);
}

}  // namespace pyrrin
