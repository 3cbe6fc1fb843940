#include "services/security/security_util.h"

#include <gtest/gtest.h>

#include "support/command.h"
#include "support/console.h"
#include "support/temp_folder.h"

namespace pyrrin::test {
namespace {

/// A fresh key from the openssl command, in both forms.
struct Signatures : testing::Test {
    Signatures() {
        Shell("openssl genrsa -traditional -out key.pem 1024");
        int line = 3;
        for (const std::string name : {"Modulus", "Exponent", "D", "P", "Q", "DP", "DQ", "InverseQ"}) {
            if (name == "D") publicKey = "<RSAKeyValue>" + privateKey + "</RSAKeyValue>";
            const std::string hex = "openssl asn1parse -in key.pem | sed -n '" + std::to_string(line++) + "s/.*://p'";
            privateKey += "<" + name + ">" + Shell(hex + " | basenc --base16 -d | base64") + "</" + name + ">";
        }
        privateKey = "<RSAKeyValue>" + privateKey + "</RSAKeyValue>";
    }

    std::string Shell(const std::string& command) {
        return RunCommand("cd " + folder.Path() + " && " + command).output;
    }

    TempFolder folder;
    std::string privateKey, publicKey;
    const Bytes data = ToBytes("print(1)");
};

TEST_F(Signatures, AgreeWithOpenSsl) {
    folder.Write("data", data);
    const Bytes signature = ToBytes(Shell("openssl dgst -md5 -sign key.pem data"));
    EXPECT_EQ(SecurityUtil::RSASignatureFormatter(privateKey, data), signature);
    EXPECT_TRUE(SecurityUtil::RSASignatureDeformatter(publicKey, data, signature));
    EXPECT_FALSE(SecurityUtil::RSASignatureDeformatter(std::nullopt, data, signature));
    EXPECT_FALSE(SecurityUtil::RSASignatureFormatter(publicKey, data));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Signatures, AnyChangedByteFailsTheCheck) {
    SecurityUtil::SetDefaultRsaPublicKey(publicKey);
    const auto checkMixed = [&](const Bytes& file) {
        bool verified = false;
        const auto payload = SecurityUtil::MixedDecrypt(file, verified, std::nullopt);
        EXPECT_TRUE(!verified || payload == data);
        return verified;
    };
    const auto checkTrailed = [](const Bytes& file) {
        return SecurityUtil::RSASignatureDeformatterEx(std::nullopt, file);
    };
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

TEST(Substitution, TheTableNeverChanges) {
    const Bytes plain{0, 1, 2, 255}, scrambled{215, 178, 249, 39};
    EXPECT_EQ(SecurityUtil::BinrEncrypt(plain), scrambled);
    EXPECT_EQ(SecurityUtil::BinrDecrypt(scrambled), plain);
    SecurityUtil::SetBinrStartState(1);
    EXPECT_NE(SecurityUtil::BinrEncrypt(plain), scrambled);
}

}  // namespace
}  // namespace pyrrin::test
