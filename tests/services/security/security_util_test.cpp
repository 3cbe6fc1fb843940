/*
 * Checks signatures, encryption, digests and a byte substitution against the openssl command,
 * published digests or their own inverse. Signature tests share a fixture that brings a key pair
 * and a working folder. The default public key, default DES key and substitution state belong to
 * the process, so a test that changes one affects the tests after it. The DES comparison uses the
 * initial default key and has to run before the test that replaces it.
 */
#include "services/security/security_util.h"

#include <gtest/gtest.h>

#include "support/command.h"
#include "support/console.h"
#include "support/errors.h"
#include "support/rsa_key.h"
#include "support/temp_folder.h"

namespace pyrrin::test {
namespace {

// GoogleTest builds the fixture anew for each test; the keys, the folder and the key.pem read by
// the commands come from FreshRsaKey.
struct Signatures : testing::Test, FreshRsaKey {
    const Bytes data = ToBytes("print(1)");
};

TEST_F(Signatures, AgreeWithOpenSsl) {
    folder.Write("data", data);
    const Bytes signature = ToBytes(Shell("openssl dgst -md5 -sign key.pem data"));
    // This kind of RSA signature has no random part, so both sides must produce identical bytes.
    EXPECT_EQ(SecurityUtil::RSASignatureFormatter(privateKey, data), signature);
    EXPECT_TRUE(SecurityUtil::RSASignatureDeformatter(publicKey, data, signature));
    EXPECT_FALSE(SecurityUtil::RSASignatureDeformatter(std::nullopt, data, signature));
    EXPECT_FALSE(SecurityUtil::RSASignatureFormatter(publicKey, data));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Signatures, AnyChangedByteFailsTheCheck) {
    // Both checks below pass no key of their own and so depend on this default.
    SecurityUtil::SetDefaultRsaPublicKey(publicKey);
    const auto checkMixed = [&](const Bytes& file) {
        bool verified = false;
        const auto payload = SecurityUtil::MixedDecrypt(file, verified, std::nullopt);
        // A payload may come back even when the check fails, so it has to match only if verified
        // is true.
        EXPECT_TRUE(!verified || payload == data);
        return verified;
    };
    const auto checkTrailed = [](const Bytes& file) {
        return SecurityUtil::RSASignatureDeformatterEx(std::nullopt, file);
    };
    // The untouched file must pass first, otherwise the failures would prove nothing. Flipping the
    // same bit a second time restores the byte, so just one byte is wrong at any moment.
    const auto probe = [](Bytes file, auto check) {
        EXPECT_TRUE(check(file));
        for (std::uint8_t& byte : file) {
            byte ^= 1;
            EXPECT_FALSE(check(file));
            byte ^= 1;
        }
    };
    probe(SecurityUtil::MixedEncrypted(data, privateKey), checkMixed);
    probe(*SecurityUtil::RSASignatureFormatterEx(privateKey, data), checkTrailed);
}

TEST_F(Signatures, AContainerNeedsAPayload) {
    EXPECT_RAISES(SecurityUtil::MixedEncrypted({}, privateKey), ErrorKind::InvalidArgument);
    // Starting from true shows that the call itself writes false when it rejects the container.
    bool verified = true;
    EXPECT_FALSE(SecurityUtil::MixedDecrypt(Bytes{0, 0, 0, 1, 9}, verified, publicKey));
    EXPECT_FALSE(verified);
    EXPECT_RAISES(SecurityUtil::MixedDecrypt(Bytes(3), verified, publicKey), ErrorKind::IndexOutOfRange);
}

TEST_F(Signatures, RsaBlocksAgreeWithOpenSsl) {
    // Encryption padding is random, so the cipher bytes differ on each run; each side decrypts the
    // other's output instead.
    folder.Write("ours", SecurityUtil::RSAEncrypt(publicKey, data));
    EXPECT_EQ(ToBytes(Shell("openssl pkeyutl -decrypt -inkey key.pem -in ours")), data);
    folder.Write("data", data);
    const Bytes theirs = ToBytes(Shell("openssl pkeyutl -encrypt -inkey key.pem -in data"));
    EXPECT_EQ(SecurityUtil::RSADecrypt(privateKey, theirs), data);
    EXPECT_RAISES(SecurityUtil::RSADecrypt(publicKey, theirs), ErrorKind::InvalidArgument);
    // The padding takes at least 11 bytes, so 117 is the most that fits a block of 128, and 118
    // must be refused. An empty text is valid too.
    for (const Bytes& plain : {Bytes(), Bytes(117, 1)}) {
        EXPECT_EQ(SecurityUtil::RSADecrypt(privateKey, SecurityUtil::RSAEncrypt(publicKey, plain)), plain);
    }
    EXPECT_RAISES(SecurityUtil::RSAEncrypt(publicKey, Bytes(118)), ErrorKind::InvalidArgument);
}

using Style = SecurityUtil::OutputStyle;

TEST(Des, AgreesWithOpenSsl) {
    const auto theirs = [](const std::string& text, const std::string& hexKey, const std::string& writer) {
        // Single DES sits in OpenSSL's legacy provider. Naming a provider stops the default one
        // from loading by itself, so both are listed.
        const std::string cipher = "openssl enc -des-ecb -provider legacy -provider default -K " + hexKey;
        // The text is printf's format string, which lets a caller write a zero byte as \0; -w0
        // keeps the encoded output on one line.
        return RunCommand("printf '" + text + "' | " + cipher + " | " + writer + " -w0").output;
    };
    for (const std::string text : {"", "12345678", "长剑 and shield"}) {
        const std::string base64 = theirs(text, "6d696e7471727376", "base64");
        EXPECT_EQ(SecurityUtil::DesEncrypt(text, Style::Base64), base64);
        // Only the first eight bytes of the key count, and the IV has no effect because ECB mode
        // does not use one.
        EXPECT_EQ(SecurityUtil::DesDecrypt(base64, "mintqrsv is cut", "any IV", Style::Base64), text);
        // The short key "ab" is filled up to eight bytes with zeros.
        const std::string hex = theirs(text, "6162000000000000", "basenc --base16");
        EXPECT_EQ(SecurityUtil::DesEncrypt(text, "ab", Style::Hex16Str), hex);
        EXPECT_EQ(SecurityUtil::DesDecrypt(hex, "ab", Style::Hex16Str), text);
    }
    // The chosen encoding applies to the key as well as the text: in UTF-16 a zero byte follows
    // each letter of both.
    const std::string wide = theirs("h\\0i\\0", "6100620000000000", "base64");
    EXPECT_EQ(SecurityUtil::DesEncrypt("hi", "ab", TextEncoding::Utf16, Style::Base64), wide);
    EXPECT_EQ(SecurityUtil::DesDecrypt(wide, "ab", TextEncoding::Utf16, Style::Base64), "hi");
}

TEST(Des, RefusesMalformedCipherText) {
    // One text has an odd number of digits, the other a character that is not a hex digit.
    for (const char* hex : {"ABC", "0G"})
        EXPECT_RAISES(SecurityUtil::DesDecrypt(hex, Style::Hex16Str), ErrorKind::NumberFormat);
    for (const char* base64 : {"AAA", "AAAA-", "AA!A"})
        EXPECT_RAISES(SecurityUtil::DesDecrypt(base64, Style::Base64), ErrorKind::NumberFormat);
    // These digits are well formed but give one byte, not a whole block of eight, hence a
    // different error.
    EXPECT_RAISES(SecurityUtil::DesDecrypt("00", Style::Hex16Str), ErrorKind::BadData);
    const std::string cipher = SecurityUtil::DesEncrypt("text", Style::Base64);
    SecurityUtil::SetDefaultDesKey("another", "");
    // With the wrong key the decrypted padding no longer makes sense, which is how the mismatch is
    // noticed.
    EXPECT_RAISES(SecurityUtil::DesDecrypt(cipher, Style::Base64), ErrorKind::BadData);
    // Raw key bytes must have the exact length; the filling and cutting above apply to text keys.
    EXPECT_RAISES(SecurityUtil::DesEncrypt(Bytes(8), Bytes(7), Bytes(8)), ErrorKind::InvalidArgument);
}

TEST(Digests, MatchPublishedValues) {
    const TempFolder folder;
    EXPECT_EQ(SecurityUtil::Md5("abc", "utf-8"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(SecurityUtil::Md5("abc", "no such encoding"), "");
    EXPECT_EQ(SecurityUtil::Md5OfFile(folder.Write("million", std::string(1'000'000, 'a'))),
              "7707D6AE4E027C70EEA2A935C2296F21");
    EXPECT_RAISES(SecurityUtil::Md5OfFile(folder.Path()), ErrorKind::Io);

    SecurityUtil::Alder32 crc;
    // Feeding eight bytes, then none, then one must give the digest of all nine, however they are
    // divided.
    crc.Update(AsBytes("12345678"));
    crc.Update({});
    crc.UpdateByte('9');
    EXPECT_EQ(crc.GetDigest(), 0xCBF43926);
}

TEST(Substitution, TheTableNeverChanges) {
    const Bytes plain{0, 1, 2, 255}, scrambled{215, 178, 249, 39};
    EXPECT_EQ(SecurityUtil::BinrEncrypt(plain), scrambled);
    EXPECT_EQ(SecurityUtil::BinrDecrypt(scrambled), plain);
    // The new state replaces the table for later calls too. The next test holds under either
    // table, since it compares the substitution with itself.
    SecurityUtil::SetBinrStartState(1);
    EXPECT_NE(SecurityUtil::BinrEncrypt(plain), scrambled);
}

TEST(Substitution, EveryLengthMapsEachByteAlone) {
    // Single bytes take the plain path; longer texts go through whole steps as well, and must agree with it.
    Bytes plain(19);
    // The cast wraps values past 255, so the second byte is 257 - 256 = 1.
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>(250 + 7 * i);
    // Running from 0 to 19 covers the empty text and leftovers of different sizes behind the whole
    // steps.
    for (std::size_t length = 0; length <= plain.size(); ++length) {
        const ByteSpan part(plain.data(), length);
        Bytes expected;
        for (const std::uint8_t byte : part) expected.push_back(SecurityUtil::BinrEncrypt(Bytes{byte}).at(0));
        EXPECT_EQ(SecurityUtil::BinrEncrypt(part), expected) << length;
        EXPECT_EQ(SecurityUtil::BinrDecrypt(expected), Bytes(part.begin(), part.end())) << length;
    }
}

}  // namespace
}  // namespace pyrrin::test
