#pragma once

#include <string>

#include "support/command.h"
#include "support/temp_folder.h"

namespace pyrrin::test {

/// A fresh key from the openssl command: "key.pem" in `folder`, and both halves as XML.
struct FreshRsaKey {
    FreshRsaKey() {
        Shell("openssl genrsa -traditional -out key.pem 1024");
        int line = 3;
        for (const std::string name : {"Modulus", "Exponent", "D", "P", "Q", "DP", "DQ", "InverseQ"}) {
            if (name == "D") publicKey = "<RSAKeyValue>" + privateKey + "</RSAKeyValue>";
            const std::string hex = "openssl asn1parse -in key.pem | sed -n '" + std::to_string(line++) + "s/.*://p'";
            privateKey += "<" + name + ">" + Shell(hex + " | basenc --base16 -d | base64") + "</" + name + ">";
        }
        privateKey = "<RSAKeyValue>" + privateKey + "</RSAKeyValue>";
    }

    /// The output of a command run in `folder`.
    std::string Shell(const std::string& command) {
        return RunCommand("cd " + folder.Path() + " && " + command).output;
    }

    TempFolder folder;
    std::string privateKey, publicKey;
};

}  // namespace pyrrin::test
