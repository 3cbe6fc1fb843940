/*
 * Keeps registered shaders in one shared map under their own names, and looks them up there, with
 * null for an unknown name.
 */
#include "engine/render/shader.h"

#include "base/ordered_map.h"
#include "base/singleton.h"

namespace pyrrin::engine {
namespace {

struct OwnShaders : Singleton<OwnShaders> {
    OrderedMap<std::string, ShaderPtr> byName;
};

}  // namespace

ShaderPtr Shader::Find(std::string_view name) {
    const ShaderPtr* shader = OwnShaders::I().byName.Find(name);
    return shader ? *shader : nullptr;
}

void Shader::Register(ShaderPtr shader) {
    // A copy, because the shader itself is moved away in the next statement.
    const std::string name = Require(shader, "shader").Name();
    OwnShaders::I().byName.Set(name, std::move(shader));
}

}  // namespace pyrrin::engine
