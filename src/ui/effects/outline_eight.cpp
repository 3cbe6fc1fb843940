/*
 * Outlines a mesh by applying the inherited shadow once for each of eight directions, scaled by
 * the size. If the glint is on, chosen corners of each quad are recoloured beforehand, in the same
 * vertex stream.
 */
#include "ui/effects/outline_eight.h"

#include "engine/scene/fields.h"

namespace pyrrin {
namespace {

using namespace engine;

// The straight offsets are 1.5 long because the diagonal ones measure about 1.41, which keeps the
// outline nearly even all round.
constexpr std::array<Vector2, 8> DIRECTIONS{
    {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {0, 1.5f}, {1.5f, 0}, {-1.5f, 0}, {0, -1.5f}}};
constexpr std::int64_t QUAD_VERTICES = 6;

}  // namespace

void OutlineEight::Declare(ComponentSchema& schema) {
    Shadow::Declare(schema);
    schema.Field("m_size", &OutlineEight::Size, &OutlineEight::SetSize)
        .Field("glintEffect", &OutlineEight::GlintEffect, &OutlineEight::SetGlintEffect)
        .Field("glintVertex", &OutlineEight::GlintVertex, &OutlineEight::SetGlintVertex)
        .Field("glintWidth", &OutlineEight::GlintWidth, &OutlineEight::SetGlintWidth)
        .Field("glintColor", &OutlineEight::GlintColor, &OutlineEight::SetGlintColor);
}

void OutlineEight::ModifyMesh(Mesh& mesh) {
    if (!IsActiveAndEnabled()) return;
    std::vector<Vertex> stream = mesh.ToStream();
    if (glintEffect_) AddGlint(stream);

    const std::size_t count = stream.size();
    // Room for the mesh and eight more copies, so that the stream need not reallocate as it grows.
    stream.reserve(count * (DIRECTIONS.size() + 1));
    for (const Vector2 direction : DIRECTIONS) ApplyShadow(stream, stream.size() - count, direction * size_);
    mesh.SetStream(stream);
}

void OutlineEight::AddGlint(std::vector<Vertex>& stream) const {
    for (std::size_t i = 0; i < stream.size(); ++i) {
        // Distance is counted around the quad's six vertices. With glintVertex 0, vertex 5 is 5
        // steps one way but 1 the other, so a width of 1 colours it; a width of 3 colours all six.
        // The signed cast keeps the difference from wrapping below zero.
        const std::int64_t steps = std::abs(static_cast<std::int64_t>(i) - glintVertex_) % QUAD_VERTICES;
        if (std::min(steps, QUAD_VERTICES - steps) <= glintWidth_) stream[i].color = ToColor32(glintColor_);
    }
}

}  // namespace pyrrin
