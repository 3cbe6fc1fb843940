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
    return fmt::format("{}+{:#x}", module.substr(module.rfind('/') + 1), offset);
}

constexpr int MAX_FRAMES = 32;

std::string FramesText(std::span<void* const> frames) {
    std::string text;
    for (void* frame : frames) text += fmt::format("{}  at {}", text.empty() ? "" : "\n", FrameName(frame));
    return text;
}

}  // namespace

std::string CallStackText(int skippedFrames) {
    std::array<void*, MAX_FRAMES> frames{};
    const int count = ::backtrace(frames.data(), frames.size());
    return FramesText(std::span(frames)
                          .first(static_cast<std::size_t>(count))
                          .subspan(static_cast<std::size_t>(std::min(skippedFrames + 1, count))));
}

std::string CallStackTextFrom(const void* returnAddress) {
    std::array<void*, MAX_FRAMES> frames{};
    const auto all = std::span(frames).first(static_cast<std::size_t>(::backtrace(frames.data(), frames.size())));
    const auto found = std::find(all.begin(), all.end(), returnAddress);
    return FramesText(found == all.end() ? all.subspan(1) : all.subspan(static_cast<std::size_t>(found - all.begin())));
}

std::string Demangle(const char* name) {
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, nullptr), std::free);
    return plain ? plain.get() : name;
}

}  // namespace pyrrin
