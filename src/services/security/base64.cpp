#include "services/security/base64.h"

#include <openssl/evp.h>

#include <memory>
#include <new>

namespace pyrrin {
namespace {

/// The library counts in `int`, its output too.
int CheckedLength(std::size_t size) {
    if (size > INT32_MAX / 2) Raise(ErrorKind::Overflow, "{} bytes are too many for Base64", size);
    return static_cast<int>(size);
}

}  // namespace

std::string EncodeBase64(ByteSpan bytes) {
    const int length = CheckedLength(bytes.size());
    // The library adds a NUL.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(text.data(), bytes.data(), length)));
    return std::string(AsText(text));
}

std::optional<Bytes> DecodeBase64(std::string_view text) {
    // The library would stop at a hyphen, as at the end of a PEM block, and call that a success.
    if (text.find('-') != std::string_view::npos) return std::nullopt;
    const int size = CheckedLength(text.size());
    const std::unique_ptr<EVP_ENCODE_CTX, void (*)(EVP_ENCODE_CTX*)> decoder(EVP_ENCODE_CTX_new(), EVP_ENCODE_CTX_free);
    if (!decoder) throw std::bad_alloc();
    EVP_DecodeInit(decoder.get());
    Bytes bytes(text.size() + 3);
    int length = 0, tail = 0;
    if (EVP_DecodeUpdate(decoder.get(), bytes.data(), &length, AsBytes(text).data(), size) < 0 ||
        EVP_DecodeFinal(decoder.get(), bytes.data() + length, &tail) != 1) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(length) + static_cast<std::size_t>(tail));
    return bytes;
}

}  // namespace pyrrin
