#pragma once

#include "engine/scene/fields.h"

namespace pyrrin::engine {

/// Where a figure with a skeleton stands and what it should play. Pyrrin itself draws nothing for it.
class SkeletalFigure : public Component {
public:
    static void Declare(ComponentSchema& schema) {
        schema.Field("skeleton", &SkeletalFigure::skeleton).Field("animation", &SkeletalFigure::animation);
    }

    std::string skeleton;
    std::string animation;
};

}  // namespace pyrrin::engine
