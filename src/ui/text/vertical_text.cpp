/*
 * Moves glyph quads without rotating them: only the centre of a quad goes through the matrix, and
 * its corners are then rebuilt around the new centre with the old width and height.
 */
#include "ui/text/vertical_text.h"

#include "engine/scene/fields.h"

namespace pyrrin {
namespace {

using namespace engine;

/// Where each vertex of a quad in the stream lies from its centre, in half sizes.
constexpr std::array<Vector2, 6> CORNERS{{{-1, 1}, {1, 1}, {1, -1}, {1, -1}, {-1, -1}, {-1, 1}}};

}  // namespace

void VerticalText::Declare(ComponentSchema& schema) {
    schema.Field("Type", &VerticalText::GetType, &VerticalText::SetType);
}

void VerticalText::SetType(VerticalType type) {
    type_ = type;
    SetGraphicDirty();
}

void VerticalText::ModifyMesh(Mesh& mesh) {
    if (type_ == VerticalType::None) return;
    const Matrix& turn = type_ == VerticalType::LeftToRight ? LeftMatrix : RightMatrix;

    std::vector<Vertex> stream = mesh.ToStream();
    for (std::size_t first = 0; first + CORNERS.size() <= stream.size(); first += CORNERS.size()) {
        const std::span<Vertex> quad(&stream[first], CORNERS.size());
        const Vector3 center = turn.MultiplyVector((quad[0].position + quad[2].position) / 2);
        // Vertices 0, 1 and 2 are the top left, top right and bottom right corners: at (10, 40),
        // (30, 40) and (30, 0) they give a half size of (10, 20), and vertex 0 ends at the turned
        // centre plus (-10, 20).
        const Vector2 half{std::abs(quad[1].position.x - quad[0].position.x) / 2,
                           std::abs(quad[1].position.y - quad[2].position.y) / 2};
        for (std::size_t i = 0; i < quad.size(); ++i) quad[i].position = center + ToVector3(half * CORNERS[i]);
    }
    mesh.SetStream(stream);
}

}  // namespace pyrrin
