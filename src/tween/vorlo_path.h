#pragma once

#include <optional>

#include "tween/vorlo_value.h"

namespace pyrrin {

/// Points placed in a scene, found by name while the component is enabled. The first of a name wins.
class VorloPath : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    /// Names ignore letter case. One that is not known is logged and gives nothing.
    static std::optional<VorloPoints> GetPath(std::string_view name);
    static std::optional<VorloPoints> GetPathReversed(std::string_view name);

    /// Draws its curve, as a tool does for the selected object.
    void DrawSelected() const;

    void OnEnabled() override;
    void OnDisabled() override;

    std::string pathName;
    Color pathColor{0, 1, 1, 1};
    VorloPoints nodes = VorloPoints(2);

    /// These three are bookkeeping of the tool that places paths.
    int nodeCount = 0;
    bool initialized = false;
    std::string initialName;
    bool pathVisible = true;

private:
    std::optional<std::string> registeredAs_;
};

}  // namespace pyrrin
