/*
 * Gives Lua a thread-like interface whose bodies run cooperatively on the main thread. ThreadUtil
 * creates ScriptThread objects, and the Thread class then starts, inspects and adjusts them.
 */
#include "script/binder.h"
#include "script/script_thread.h"

namespace pyrrin {
namespace {

using script::ScriptThread;

// The background flag is a template argument, so New and NewBg are two separate functions with the
// same script parameters. Only the flag passed to the constructor differs.
template <bool IS_BACKGROUND>
std::shared_ptr<ScriptThread> NewThread(std::string name, script::Object start, ThreadPriority priority) {
    return std::make_shared<ScriptThread>(std::move(name), std::move(start), priority, IS_BACKGROUND);
}

}  // namespace

void BindThreads(script::Binder& lua) {
    using enum ThreadPriority;
    lua.Enum<ThreadPriority>("ThreadPriority", {{"Lowest", Lowest},
                                                {"BelowNormal", BelowNormal},
                                                {"Normal", Normal},
                                                {"AboveNormal", AboveNormal},
                                                {"Highest", Highest}});
    // clang-format off
    lua.Static("ThreadUtil")
        .Function<&NewThread<false>>("New").Defaults(Normal).Args("name, start, priority")
        .Function<&NewThread<true>>("NewBg").Defaults(Normal).Args("name, start, priority");
    // Sleep returns an engine::Wait in seconds, so 250 milliseconds become 0.25. The cast comes
    // before the division because an integer division would turn 250 into 0.
    lua.Class<ScriptThread>("Thread")
        .Note("The body runs on the main thread, from the next frame on, and must sleep to let frames pass.")
        .Method<&ScriptThread::Start>("Start").Defaults(nullptr).Args("argument")
        .Property<&ScriptThread::IsAlive>("IsAlive")
        .Field<&ScriptThread::name>("Name")
        .Field<&ScriptThread::priority>("Priority")
        .Field<&ScriptThread::isBackground>("IsBackground")
        .Function("Sleep", [](int milliseconds) { return engine::Wait{static_cast<float>(milliseconds) / 1000}; })
        .Args("milliseconds").Note("Only inside a thread body or a routine. Lasts until the next frame at least.");
    // clang-format on
}

}  // namespace pyrrin
