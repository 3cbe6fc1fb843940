#include "support/script.h"

namespace pyrrin::test {
namespace {

TEST(SecurityBindings, OverloadsAndRangesAreToldApart) {
    EXPECT_TRUE(Script().Runs(R"(
        local S, hex = SecurityUtil, SecurityUtil.OutputStyle.Hex16Str
        equal(StringUtil.ToHexString(S.Md5("-abc-", 1, 3)), S.Md5("abc", "UTF-8"))
        equal(S.Md5("a", TextEncoding.Utf16BigEndian), S.Md5("\0a", "utf-8"))
        equal(S.MakeCheckSum(1, nil, "a"), S.Md5("1##a", "UTF-8"))
        assert(S.VerifyDigest(0xCBF43926, "0123456789", 1, 9))
        raises("outside", S.CalculateDigest, "abc", 2, 2)
        equal(S.DesEncrypt("text", hex), StringUtil.ToHexString(S.DesEncrypt("text", "mintqrsv", "12345678")))
        equal(S.DesDecrypt(S.DesEncrypt("text", "key", hex), "key", "iv", TextEncoding.Utf8, hex), "text")
        equal(S.BinrDecrypt(S.BinrEncrypt("\0\255")), "\0\255")
        equal(S.TextEncrypt("A"), "ENC0\xBE")
        equal(S.TextUnencrypt("ENC0\xBE") .. S.TextUnencrypt("ENC"), "AENC")
        assert(S.TextEncrypt(nil) == nil and not S.IsEncrypted(nil))
        local payload, verified = S.MixedDecrypt("\0\0\0\0" .. S.BinrEncrypt("forged"), nil)
        assert(payload == "forged" and verified == false)

        equal(CompressUtil.GZipDecompress(CompressUtil.ArchiveGZipCompress("abcdef", 2, 3)), "cde")
        raises("outside", CompressUtil.DeflateCompress, "abc", -1, 2)
        equal(BytesUtil.EscapeBom(nil, "\xEF\xBB\xBFA"), "A"))"));
}

}  // namespace
}  // namespace pyrrin::test
