#include "engine/assets/tree_builder.h"
#include "engine/scene/world.h"
#include "platform/console.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pyrrin;
    Console::SetSink([](Severity, std::string_view) {});
    try {
        engine::TreeBuilder::BuildTemplate("fuzz", AsText({data, size}), "fuzz", nullptr)->Instantiate();
        engine::World::I().Step(0.1f);
    } catch (const Error&) {
        // Refusing the input is the right answer to most of them.
    }
    ResetSingletons();
    return 0;
}
