/*
 * Starts a private Xvfb server and points DISPLAY at it until the object ends.
 */
#pragma once

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/error.h"
#include "support/driver_leaks.h"

namespace pyrrin::test {

/// An X server of its own, which DISPLAY names while this lives. Close the windows on it first.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height) {
        // The shell prints its process id and then becomes timeout through exec, so the id stays
        // valid for the signal, which timeout passes on to Xvfb. The server adds its display
        // number to the same pipe.
        const std::string command = fmt::format(
            "echo $$; exec timeout 120 Xvfb -displayfd 1 -screen 0 {}x{}x24 -nolisten tcp -noreset 2>/dev/null", width,
            height);
        server_ = ::popen(command.c_str(), "r");
        int number = 0;
        // Waits for both numbers; if the server cannot start, the pipe closes early.
        if (!server_ || std::fscanf(server_, "%d %d", &process_, &number) != 2)
            Raise(ErrorKind::Io, "cannot start Xvfb");
        if (const char* previous = std::getenv("DISPLAY")) previous_ = previous;
        ::setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    }

    ~VirtualDisplay() {
        previous_ ? ::setenv("DISPLAY", previous_->c_str(), 1) : ::unsetenv("DISPLAY");
        ::kill(process_, SIGTERM);
        ::pclose(server_);
    }

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    IgnoreDriverLeaks ignoreLeaks_;
    std::FILE* server_ = nullptr;
    int process_ = 0;
    // Empty if DISPLAY was not set, and then the destructor removes it.
    std::optional<std::string> previous_;
};

}  // namespace pyrrin::test
