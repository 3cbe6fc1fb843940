#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "base/error.h"

namespace pyrrin::test {

struct CommandResult {
    int status;  ///< -1 when a signal ended it.
    std::string output;
};

/// Runs a shell command and collects its standard output.
inline CommandResult RunCommand(const std::string& command) {
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) Raise(ErrorKind::Io, "cannot run {}", command);
    std::string output;
    char buffer[4096];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, count);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace pyrrin::test
