#pragma once

#include <string_view>

#include "engine/assets/asset.h"

namespace pyrrin::engine {

class Shader final : public Asset {
public:
    explicit Shader(std::string name, bool supported = true) : Asset(std::move(name)), supported_(supported) {}

    /// The engine's own shader of that name, or null.
    static std::shared_ptr<Shader> Find(std::string_view name);
    static void Register(std::shared_ptr<Shader> shader);

    /// Whether the device can run it.
    bool IsSupported() const { return supported_; }

private:
    bool supported_;
};

using ShaderPtr = std::shared_ptr<Shader>;

}  // namespace pyrrin::engine
