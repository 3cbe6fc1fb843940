#pragma once

#include "engine/ui/graphic.h"

namespace pyrrin {

/// Turns the lines of a Text into columns of upright glyphs, about the pivot.
class VerticalText : public engine::MeshEffect {
public:
    /// The way in which the columns follow one another.
    enum class VerticalType { None, LeftToRight, RightToLeft };

    static constexpr engine::Matrix RightMatrix{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, {}};
    static constexpr engine::Matrix LeftMatrix{{0, -1, 0}, {-1, 0, 0}, {0, 0, -1}, {}};

    static void Declare(engine::ComponentSchema& schema);

    VerticalType GetType() const { return type_; }
    void SetType(VerticalType type);

    /// Vertices after the last whole quad stay where they are.
    void ModifyMesh(engine::Mesh& mesh) override;

private:
    VerticalType type_ = VerticalType::None;
};

constexpr auto EnumNames(VerticalText::VerticalType) {
    return std::array{"None", "LeftToRight", "RightToLeft"};
}

}  // namespace pyrrin
