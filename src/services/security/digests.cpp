/*
 * Computes MD5 digests of bytes, text, files and joined arguments, and a CRC-32 checksum. The MD5
 * methods all rest on one small hash class, which takes its data in pieces, so a file is never
 * held in memory whole. Text is encoded to bytes first, and its digest comes back as hex.
 */
#include <openssl/evp.h>
#include <zlib.h>

#include <cstdio>
#include <memory>

#include "base/file.h"
#include "services/security/security_util.h"
#include "services/text/string_util.h"

namespace pyrrin {
namespace {

constexpr std::size_t MD5_SIZE = 16;
constexpr std::size_t READ_SIZE = 64 << 10;

// Call Update as often as needed and then Finish once; the context takes no more data after that.
// Splitting the data differently does not change the digest.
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
    // For a null file the pointer never calls its deleter, which matters because `fclose` must not
    // be given null.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        FileExists(path) ? std::fopen(std::string(path).c_str(), "rbe") : nullptr, std::fclose);
    if (!file) Raise(ErrorKind::Io, "cannot open {}", path);
    Md5Hash hash;
    Bytes piece(READ_SIZE);
    while (const std::size_t count = std::fread(piece.data(), 1, piece.size(), file.get())) {
        hash.Update({piece.data(), count});
    }
    // A count of 0 ends the loop both at the end of the file and on an error. Without this check a
    // broken read would give the digest of the part read so far.
    if (std::ferror(file.get())) Raise(ErrorKind::Io, "cannot read {}", path);
    return StringUtil::ToHexString(hash.Finish());
}

Bytes SecurityUtil::Md5(ByteSpan input) {
    Md5Hash hash;
    hash.Update(input);
    return hash.Finish();
}

std::string SecurityUtil::Md5(Text input, TextEncoding encoding) {
    return StringUtil::ToHexString(Md5(EncodeText(input, encoding)));
}

std::string SecurityUtil::Md5(Text input, Text encodeType) {
    // An encoding name that is not found gives an empty string rather than an error.
    const std::optional<TextEncoding> encoding = FindTextEncoding(encodeType);
    return encoding ? Md5(input, *encoding) : "";
}

std::string SecurityUtil::MakeCheckSum(FormatArgs args) {
    std::string joined;
    for (const FormatArg& arg : args) {
        // Comparing addresses finds the first argument, so "a" and "b" are joined as "a#b" with no
        // separator in front.
        if (&arg != args.data()) joined += '#';
        arg.AppendTo(joined);
    }
    return Md5(joined, TextEncoding::Utf8);
}

// Continues a CRC-32 from the value so far, whatever the class name suggests, so data fed in
// pieces gives the same result as in one go.
void SecurityUtil::Alder32::Update(ByteSpan data) {
    // zlib would take the null pointer of an empty span as a request to start over.
    if (!data.empty()) value_ = static_cast<std::uint32_t>(crc32_z(value_, data.data(), data.size()));
}

std::uint32_t SecurityUtil::CalculateDigest(ByteSpan data) {
    Alder32 crc;
    crc.Update(data);
    return crc.GetDigest();
}

}  // namespace pyrrin
