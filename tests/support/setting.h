#pragma once

#include <cstdlib>
#include <string>

namespace pyrrin::test {

/// A number from an environment variable, for tests that can be asked for a longer or another run.
inline int Setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : fallback;
}

}  // namespace pyrrin::test
