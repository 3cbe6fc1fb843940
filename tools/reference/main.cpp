#include <cstdio>
#include <string>

#include "base/file.h"
#include "bindings/bindings.h"
#include "platform/console.h"
#include "script/reference.h"

int main(int argc, char** argv) {
    using namespace pyrrin;
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs(
            "usage: pyrrin-reference FOLDER\nWrites script-reference.md and the editor definitions pyrrin.d.lua.\n",
            stderr);
        return 2;
    }
    const std::string folder = argv[1];
    const bool written = RunReportingErrors([&] {
        CreateFolder(folder);
        WriteFileAtomically(folder + "/script-reference.md", AsBytes(script::WriteReference(*ScriptSurface())));
        WriteFileAtomically(folder + "/pyrrin.d.lua", AsBytes(script::WriteDefinitions(*ScriptSurface())));
    });
    return written ? 0 : 1;
}
