#include <openssl/evp.h>

#include <cstdio>
#include <memory>

#include "base/file.h"
#include "services/security/security_util.h"
#include "services/text/string_util.h"

namespace pyrrin {
namespace {

constexpr std::size_t MD5_SIZE = 16;
constexpr std::size_t READ_SIZE = 64 << 10;

class Md5Hash {
public:
    Md5Hash() { Check(context_ && EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr) == 1); }

    void Update(ByteSpan data) { Check(EVP_DigestUpdate(context_.get(), data.data(), data.size()) == 1); }

    Bytes Finish() {
        Bytes digest(MD5_SIZE);
        Check(EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr) == 1);
        return digest;
    }

private:
    static void Check(bool ok) {
        if (!ok) Raise(ErrorKind::NotSupported, "MD5 is not available");
    }

    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context_{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string SecurityUtil::Md5OfFile(std::string_view path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        FileExists(path) ? std::fopen(std::string(path).c_str(), "rbe") : nullptr, std::fclose);
    if (!file) Raise(ErrorKind::Io, "cannot open {}", path);
    Md5Hash hash;
    Bytes piece(READ_SIZE);
    while (const std::size_t count = std::fread(piece.data(), 1, piece.size(), file.get())) {
        hash.Update({piece.data(), count});
    }
    if (std::ferror(file.get())) Raise(ErrorKind::Io, "cannot read {}", path);
    return StringUtil::ToHexString(hash.Finish());
}

}  // namespace pyrrin
