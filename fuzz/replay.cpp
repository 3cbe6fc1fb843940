// Stands in for libFuzzer's main: feeds each file named on the command line to the target once.

#include "base/file.h"
#include "base/singleton.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const pyrrin::Bytes input = pyrrin::ReadFile(argv[i]);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    pyrrin::ResetSingletons();
}
