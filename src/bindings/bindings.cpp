/*
 * Builds the script surface by including the topic list twice: once to declare the Bind functions
 * and once to call them on one binder.
 */
#include "bindings/bindings.h"

#include "script/binder.h"

namespace pyrrin {

#define TOPIC(name) void Bind##name(script::Binder& lua);
#include "bindings/topics.inc"
#undef TOPIC

const script::SurfacePtr& ScriptSurface() {
    // Initialisation of a local static runs once, even when first calls race.
    static const script::SurfacePtr surface = [] {
        script::Binder lua;
#define TOPIC(name) Bind##name(lua);
#include "bindings/topics.inc"
#undef TOPIC
        return std::move(lua).Finish();
    }();
    return surface;
}

}  // namespace pyrrin
