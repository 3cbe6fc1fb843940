/*
 * Builds an OpenSSL key from the Base64 numbers in an XML text, and signs, verifies, encrypts and
 * decrypts with it. The constructor collects the numbers as named parameters and keeps the
 * finished key; each operation then sets up a context of its own around that key. Failures clear
 * the library's error queue and raise, except in Verify, where they count as an invalid signature.
 */
#include "services/security/rsa_key.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include "base/text.h"
#include "services/security/base64.h"

namespace pyrrin {
namespace {

constexpr std::size_t MAX_XML_SIZE = 64 << 10;

// Pairs each XML element with the library's name for the same number. Elements that are absent are
// skipped, so a public key can bring just the first two.
constexpr std::pair<std::string_view, const char*> PARTS[] = {
    {"Modulus", OSSL_PKEY_PARAM_RSA_N},    {"Exponent", OSSL_PKEY_PARAM_RSA_E},
    {"D", OSSL_PKEY_PARAM_RSA_D},          {"P", OSSL_PKEY_PARAM_RSA_FACTOR1},
    {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2},    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1},
    {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2}, {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1},
};

// `what` completes the sentence of the message. The error queue is cleared first, so that no entry
// is left for a later call on this thread.
void Check(bool ok, std::string_view what) {
    if (ok) return;
    ERR_clear_error();
    Raise(ErrorKind::InvalidArgument, "the RSA key {}", what);
}

// Raises on null, so callers can use the result without testing it, and pairs the object with the
// function that frees it.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*)) {
    Check(object != nullptr, "cannot be set up");
    return {object, release};
}

/// Empty when there is no such element.
std::string_view ElementText(std::string_view xml, std::string_view name) {
    // The brackets are part of the search, so looking for `<P>` does not stop at `<DP>`.
    const std::string open = fmt::format("<{}>", name);
    const std::size_t start = xml.find(open);
    if (start == std::string_view::npos) return {};
    xml.remove_prefix(start + open.size());
    // The text ends at the next tag, or at the end of the input when none follows.
    return Trim(xml.substr(0, xml.find('<')));
}

auto ReadNumber(std::string_view base64) {
    const std::optional<Bytes> bytes = DecodeBase64(base64);
    Check(bytes.has_value(), "holds malformed Base64");
    // Reads the bytes with the highest first. The length limit on the XML keeps the size within
    // `int`, and the number is wiped when it is freed.
    return Own(BN_bin2bn(bytes->data(), static_cast<int>(bytes->size()), nullptr), BN_clear_free);
}

/// PKCS#1 v1.5 is the library's default padding.
Bytes TransformBlock(EVP_PKEY* key, ByteSpan input, decltype(EVP_PKEY_encrypt_init) start,
                     decltype(EVP_PKEY_encrypt) transform, std::string_view failure) {
    const auto context = Own(EVP_PKEY_CTX_new(key, nullptr), EVP_PKEY_CTX_free);
    Bytes output(static_cast<std::size_t>(EVP_PKEY_get_size(key)));
    std::size_t length = output.size();
    // Input longer than the key is refused before the library sees it. `length` goes in as the
    // room available and comes back as the bytes written: a 1024-bit key has room for 128, and
    // decrypting yields at most 117 of them.
    Check(input.size() <= length && start(context.get()) == 1 &&
              transform(context.get(), output.data(), &length, input.data(), input.size()) == 1,
          failure);
    output.resize(length);
    return output;
}

}  // namespace

RsaKey::RsaKey(std::string_view xml) {
    Check(xml.size() <= MAX_XML_SIZE, "is too long");
    const auto builder = Own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    // The builder keeps only pointers to the numbers until the parameters are made, so they must
    // live at least that long. Growth of the vector moves the owners, not the numbers.
    std::vector<decltype(ReadNumber(xml))> numbers;
    for (const auto& [element, parameter] : PARTS) {
        const std::string_view text = ElementText(xml, element);
        if (text.empty()) continue;
        numbers.push_back(ReadNumber(text));
        Check(OSSL_PARAM_BLD_push_BN(builder.get(), parameter, numbers.back().get()) == 1, "cannot be set up");
    }
    const auto parameters = Own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const auto context = Own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    Check(EVP_PKEY_fromdata_init(context.get()) == 1 &&
              EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_KEYPAIR, parameters.get()) == 1,
          "is malformed");
    // Owned before the size check, so a key that is too short is still freed when the check
    // raises.
    key_.reset(key, EVP_PKEY_free);
    Check(EVP_PKEY_get_bits(key) >= MIN_BITS, "is too short");
}

Bytes RsaKey::Sign(ByteSpan data) const {
    const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Bytes signature(static_cast<std::size_t>(EVP_PKEY_get_size(key_.get())));
    std::size_t length = signature.size();
    Check(EVP_DigestSignInit(context.get(), nullptr, EVP_md5(), nullptr, key_.get()) == 1 &&
              EVP_DigestSign(context.get(), signature.data(), &length, data.data(), data.size()) == 1,
          "cannot sign");
    // Needs no trimming, since an RSA signature is as long as the key: 128 bytes for 1024 bits.
    return signature;
}

bool RsaKey::Verify(ByteSpan data, ByteSpan signature) const {
    const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // The library gives 0 for a mismatch and may give a negative value for other errors, so only 1
    // counts as valid.
    const bool valid =
        EVP_DigestVerifyInit(context.get(), nullptr, EVP_md5(), nullptr, key_.get()) == 1 &&
        EVP_DigestVerify(context.get(), signature.data(), signature.size(), data.data(), data.size()) == 1;
    // A mismatch is an ordinary answer here, but it can still leave entries in the error queue.
    ERR_clear_error();
    return valid;
}

Bytes RsaKey::Encrypt(ByteSpan data) const {
    return TransformBlock(key_.get(), data, EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, "cannot encrypt so many bytes");
}

Bytes RsaKey::Decrypt(ByteSpan block) const {
    return TransformBlock(key_.get(), block, EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, "cannot decrypt this block");
}

}  // namespace pyrrin
