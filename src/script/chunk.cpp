/*
 * Packs Lua modules into one text and takes such a text apart again. Joining vets the paths,
 * compiles each source without running it, and writes one length-prefixed record per module.
 * Splitting goes by those lengths and not by searching for headers, so a source may itself contain
 * lines that look like one. The two functions must agree on the record layout to the byte.
 */
#include "script/chunk.h"

#include <lua.hpp>

#include <charconv>
#include <memory>
#include <set>

#include "base/error.h"
#include "base/unicode.h"

namespace pyrrin::script {
namespace {

// Each module is "--module SIZE PATH", a line feed, SIZE bytes of source and another line feed.
constexpr std::string_view HEADER = "--module ";

void CheckSyntax(lua_State* lua, const std::string& path, std::string_view source) {
    // Mode "t" refuses precompiled chunks, and "@" marks the name as a file name for Lua's
    // messages.
    if (luaL_loadbufferx(lua, source.data(), source.size(), ("@" + path).c_str(), "t") != LUA_OK) {
        const std::string_view message = lua_tostring(lua, -1);
        // Lua abbreviates long chunk names in its messages, so the path goes in front when it does
        // not appear whole.
        Raise(ErrorKind::Script, "{}{}", message.find(path) == message.npos ? path + ": " : "", message);
    }
    lua_pop(lua, 1);
}

}  // namespace

std::string JoinModules(std::span<const Module> modules) {
    const std::unique_ptr<lua_State, void (*)(lua_State*)> lua(luaL_newstate(), lua_close);
    if (!lua) Raise(ErrorKind::Script, "not enough memory");
    std::set<std::string_view> paths;
    std::string chunk;
    for (const auto& [path, text] : modules) {
        // A line feed in the path would end the header early. The set keeps views into `modules`,
        // which outlives it.
        if (!path.ends_with(".lua") || path.find('\n') != path.npos || !paths.insert(path).second) {
            Raise(ErrorKind::InvalidArgument, "\"{}\" cannot be the path of a module", path);
        }
        const std::string_view source = SkipByteOrderMark(text);
        CheckSyntax(lua.get(), path, source);
        chunk += fmt::format("{}{} {}\n{}\n", HEADER, source.size(), path, source);
    }
    if (!paths.contains(MAIN_MODULE)) Raise(ErrorKind::InvalidArgument, "there is no {}", MAIN_MODULE);
    return chunk;
}

std::vector<Module> SplitModules(std::string_view chunk) {
    if (!chunk.starts_with(HEADER)) return {{std::string(MAIN_MODULE), std::string(chunk)}};
    std::vector<Module> modules;
    while (!chunk.empty()) {
        const std::size_t lineEnd = chunk.find('\n');
        if (!chunk.starts_with(HEADER) || lineEnd == chunk.npos) Raise(ErrorKind::BadData, "a module has no header");
        const char* end = chunk.data() + lineEnd;
        std::size_t size = 0;
        const auto [space, error] = std::from_chars(chunk.data() + HEADER.size(), end, size);
        chunk.remove_prefix(lineEnd + 1);
        // With SIZE 5 at least 6 bytes must remain, since the closing line feed counts too. If the
        // digits run to the end of the line, `space` points at the line feed, which is still
        // readable and fails the test.
        if (error != std::errc() || *space != ' ' || size >= chunk.size())
            Raise(ErrorKind::BadData, "a module is cut short");
        modules.push_back({std::string(space + 1, end), std::string(chunk.substr(0, size))});
        chunk.remove_prefix(size + 1);
    }
    return modules;
}

}  // namespace pyrrin::script
