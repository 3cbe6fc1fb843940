#include "pack/keys.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include "base/file.h"
#include "base/scope_exit.h"
#include "services/security/base64.h"

namespace pyrrin::pack {
namespace {

constexpr unsigned KEY_BITS = 2048;
constexpr int FULL = KEY_BITS / 8;
constexpr int HALF = FULL / 2;

struct Number {
    std::string_view element;
    const char* parameter;
    int width;  // In bytes. Some readers of this format insist on it.
};

constexpr Number PUBLIC_NUMBERS[] = {{"Modulus", OSSL_PKEY_PARAM_RSA_N, FULL}, {"Exponent", OSSL_PKEY_PARAM_RSA_E, 3}};
constexpr Number PRIVATE_NUMBERS[] = {
    {"P", OSSL_PKEY_PARAM_RSA_FACTOR1, HALF},
    {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2, HALF},
    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1, HALF},
    {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2, HALF},
    {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1, HALF},
    {"D", OSSL_PKEY_PARAM_RSA_D, FULL},
};

std::string ToElements(const EVP_PKEY& key, std::span<const Number> numbers) {
    std::string xml;
    for (const auto& [element, parameter, width] : numbers) {
        BIGNUM* value = nullptr;
        const ScopeExit release([&] { BN_clear_free(value); });
        Bytes bytes(width);
        if (!EVP_PKEY_get_bn_param(&key, parameter, &value) || BN_bn2binpad(value, bytes.data(), width) < 0) {
            Raise(ErrorKind::General, "cannot read {} of the new key", element);
        }
        xml += fmt::format("<{0}>{1}</{0}>", element, EncodeBase64(bytes));
    }
    return xml;
}

void WriteKey(const std::string& path, const std::string& elements, FileAccess access) {
    WriteFileAtomically(path, AsBytes("<RSAKeyValue>" + elements + "</RSAKeyValue>"), access);
}

}  // namespace

void WriteNewKeys(std::string_view folder) {
    const std::string privatePath = fmt::format("{}/private.xml", folder);
    const std::string publicPath = fmt::format("{}/public.xml", folder);
    for (const std::string& path : {privatePath, publicPath}) {
        if (FileExists(path)) Raise(ErrorKind::Io, "{} exists already", path);
    }

    EVP_PKEY* key = EVP_RSA_gen(KEY_BITS);
    if (!key) Raise(ErrorKind::General, "cannot generate a key");
    const ScopeExit release([&] { EVP_PKEY_free(key); });
    const std::string publicElements = ToElements(*key, PUBLIC_NUMBERS);
    CreateFolder(folder);
    WriteKey(privatePath, publicElements + ToElements(*key, PRIVATE_NUMBERS), FileAccess::OwnerOnly);
    WriteKey(publicPath, publicElements, FileAccess::Everyone);
}

}  // namespace pyrrin::pack
