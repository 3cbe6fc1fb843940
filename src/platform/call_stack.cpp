#include "platform/call_stack.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace pyrrin {
namespace {

std::string FrameName(void* address) {
    Dl_info info{};
    if (::dladdr(address, &info) == 0) return "?";
    if (info.dli_sname) return Demangle(info.dli_sname);
    const std::string_view module = info.dli_fname;
    const auto offset = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    return fmt::format("{}+{:#x}", module.substr(module.rfind('/') + 1), offset);
}

}  // namespace

std::string CallStackText(int skippedFrames) {
    std::array<void*, 32> frames{};
    const int count = ::backtrace(frames.data(), frames.size());
    std::string text;
    for (int i = skippedFrames + 1; i < count; ++i)
        text += fmt::format("{}  at {}", text.empty() ? "" : "\n", FrameName(frames[i]));
    return text;
}

std::string Demangle(const char* name) {
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, nullptr), std::free);
    return plain ? plain.get() : name;
}

}  // namespace pyrrin
