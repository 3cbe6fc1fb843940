#pragma once

#include <memory>
#include <string_view>

#include "base/bytes.h"

struct evp_pkey_st;

namespace pyrrin {

/// An RSA key read from `<RSAKeyValue>` XML. Failures raise InvalidArgument, and never quote the key.
class RsaKey {
public:
    static constexpr int MIN_BITS = 1024;

    explicit RsaKey(std::string_view xml);

    /// PKCS#1 v1.5 over MD5. Signing needs the private parts.
    Bytes Sign(ByteSpan data) const;
    bool Verify(ByteSpan data, ByteSpan signature) const;

    /// One block with PKCS#1 v1.5 padding, which takes 11 bytes of the key's length. Decrypting needs the private
    /// parts.
    Bytes Encrypt(ByteSpan data) const;
    Bytes Decrypt(ByteSpan block) const;

private:
    std::shared_ptr<evp_pkey_st> key_;
};

}  // namespace pyrrin
