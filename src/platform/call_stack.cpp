/*
 * Turns the return addresses on the current stack into readable lines. CallStackTextFrom captures
 * at most 32 frames and drops those inside the requested one; FrameName then looks up each that is
 * left, with Demangle for exported names.
 */
#include "platform/call_stack.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

namespace pyrrin {
namespace {

std::string FrameName(void* address) {
    Dl_info info{};
    if (::dladdr(address, &info) == 0) return "?";
    if (info.dli_sname) return Demangle(info.dli_sname);
    const std::string_view module = info.dli_fname;
    const auto offset = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    // Subtracting the load base gives an offset that does not depend on where the module was
    // loaded. Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole
    // name.
    return fmt::format("{}+{:#x}", module.substr(module.rfind('/') + 1), offset);
}

}  // namespace

std::string CallStackTextFrom(const void* returnAddress) {
    std::array<void*, 32> frames{};
    const auto all = std::span(frames).first(static_cast<std::size_t>(::backtrace(frames.data(), frames.size())));
    const auto found = std::find(all.begin(), all.end(), returnAddress);
    // Without the address, the stack starts above this function.
    const auto shown = found == all.end() ? all.subspan(1) : all.subspan(static_cast<std::size_t>(found - all.begin()));
    std::string text;
    for (void* frame : shown) text += fmt::format("{}  at {}", text.empty() ? "" : "\n", FrameName(frame));
    return text;
}

std::string Demangle(const char* name) {
    // The demangler allocates with malloc, hence std::free. It returns null for a name that is not
    // mangled.
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, nullptr), std::free);
    return plain ? plain.get() : name;
}

}  // namespace pyrrin
