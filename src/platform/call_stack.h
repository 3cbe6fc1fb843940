#pragma once

#include <string>

namespace pyrrin {

/// One frame per line, innermost first, from the frame that `returnAddress`, as `__builtin_return_address` gives it,
/// returns into; the whole stack if it is not on it. A function that the program does not export shows as its module
/// and offset, which addr2line can resolve.
std::string CallStackTextFrom(const void* returnAddress);

/// The name as it is written in the source, or the argument if it is not a mangled name.
std::string Demangle(const char* name);

}  // namespace pyrrin
