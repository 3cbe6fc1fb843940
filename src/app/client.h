#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "platform/environment.h"

namespace pyrrin {

struct ClientOptions {
    /// The installed package: a folder, or on Android a zip.
    std::string content;
    /// The persistent data folder; it is made if need be.
    std::string data;
    /// The XML text of the key that verifies scripts. Without one every check fails.
    std::string publicKey;
    /// By default Android for a zip and the desktop for a folder.
    std::optional<PlatformKind> platform;
    /// The whole command line; its "-D" arguments fill Properties.
    std::vector<std::string> arguments;
    engine::RunOptions run;
};

/// Sets the process up and asks for the splash scene. The Application runs the frames from there.
void StartClient(const ClientOptions& options);

}  // namespace pyrrin
