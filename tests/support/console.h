#pragma once

#include <string>
#include <vector>

#include "platform/console.h"

namespace pyrrin::test {

/// Removes and returns what this test has written to the console at one severity.
/// An error that is still there when the test ends fails it.
std::vector<std::string> TakeMessages(Severity severity);

inline std::vector<std::string> TakeErrors() {
    return TakeMessages(Severity::Error);
}

inline std::vector<std::string> TakeWarnings() {
    return TakeMessages(Severity::Warning);
}

/// Resets every singleton, as a new process would find them, and goes on capturing the console.
void Restart();

}  // namespace pyrrin::test
