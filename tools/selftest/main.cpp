// pyrrin-selftest [FILE]: the fixed-point report, on standard output or in FILE.

#include <cstdio>

#include "fixed/test_fixed_float.h"
#include "platform/console.h"

int main(int argc, char** argv) try {
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        pyrrin::Console::LogError("usage: pyrrin-selftest [FILE]");
        return 2;
    }
    pyrrin::TestFixedFloat selfTest;
    selfTest.Run();
    if (argc == 2) {
        selfTest.LogToFile(argv[1]);
    } else {
        std::fputs(selfTest.log.c_str(), stdout);
    }
    return 0;
} catch (const std::exception& exception) {
    pyrrin::Console::LogException(exception);
    return 1;
}
