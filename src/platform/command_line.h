#pragma once

#include <string>
#include <vector>

#include "base/singleton.h"

namespace pyrrin {

/// What the process was started with, filled in by `main`.
struct CommandLine : Singleton<CommandLine, ShutdownPhase::Foundation> {
    /// The first names the program.
    std::vector<std::string> arguments;
};

}  // namespace pyrrin
