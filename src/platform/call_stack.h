#pragma once

#include <string>

namespace pyrrin {

/// One frame per line, innermost first, leaving out `skippedFrames` above the caller's own. A function that the
/// program does not export shows as its module and offset, which addr2line can resolve.
std::string CallStackText(int skippedFrames);

/// The name as it is written in the source, or the argument if it is not a mangled name.
std::string Demangle(const char* name);

}  // namespace pyrrin
