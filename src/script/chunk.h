#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pyrrin::script {

struct Module {
    /// Relative to the stage's script folder, with slashes: "main.lua", "ui/shop.lua".
    std::string path;
    std::string source;
};

constexpr std::string_view MAIN_MODULE = "main.lua";

/// Joins a stage's modules into the one text that is signed and shipped. Raises Script for a syntax error, naming
/// module and line, and InvalidArgument for a bad or repeated path or a missing main.lua.
std::string JoinModules(std::span<const Module> modules);

/// The reverse. A text that was not joined is the main module alone. Raises BadData for a damaged one.
std::vector<Module> SplitModules(std::string_view chunk);

}  // namespace pyrrin::script
