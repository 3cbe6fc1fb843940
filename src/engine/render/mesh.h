/*
 * Collects triangles as a vertex array and an index array with three entries to a triangle, so
 * that corners can be shared. Whatever adds geometry numbers it from the count of vertices already
 * present. For effects that want to work on separate triangles, a mesh can be unrolled into a
 * plain stream and rebuilt from one.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/color.h"
#include "base/rect.h"

namespace pyrrin::engine {

struct Vertex {
    Vector3 position;
    Color32 color;
    Vector2 uv;
};

/// Top-left, top-right, bottom-right, bottom-left.
using Quad = std::array<Vertex, 4>;

// Each corner is given as a fraction of the rectangle, with y pointing up, and the same fraction
// is applied to `area` and `uv`. For an area from (0, 0) to (100, 50) and the whole texture,
// corner (0, 1) gets position (0, 50) and uv (0, 1).
constexpr Quad MakeQuad(const Rect& area, const Rect& uv, Color32 color) {
    const auto corner = [&](Vector2 at) {
        return Vertex{ToVector3(area.Min() + area.Size() * at), color, uv.Min() + uv.Size() * at};
    };
    return {corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0})};
}

constexpr Rect WHOLE_TEXTURE{0, 0, 1, 1};

/// Triangles. Clearing keeps the storage.
class Mesh {
public:
    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }

    void Clear() {
        vertices_.clear();
        indices_.clear();
    }

    void AddVertex(const Vertex& vertex) { vertices_.push_back(vertex); }

    /// Of vertices that are already there.
    void AddTriangle(std::size_t a, std::size_t b, std::size_t c) {
        for (const std::size_t index : {a, b, c})
            indices_.push_back(CheckIndex(static_cast<std::int64_t>(index), vertices_.size()));
    }

    /// In the stream: top-left, top-right, bottom-right, bottom-right, bottom-left, top-left.
    void AddQuad(const Quad& quad) {
        // With 4 vertices present the new indices are 4, 5, 6, 6, 7, 4: two triangles that share
        // the diagonal.
        const auto first = static_cast<std::uint32_t>(vertices_.size());
        vertices_.insert(vertices_.end(), quad.begin(), quad.end());
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }

    /// Adds another mesh, each vertex as `convert` gives it.
    template <class Convert>
    void Append(const Mesh& other, Convert convert) {
        // Taken before any vertex is added, as the other mesh counts its indices from 0. With 4
        // vertices here, its index 2 becomes 6.
        const auto first = static_cast<std::uint32_t>(vertices_.size());
        for (const Vertex& vertex : other.vertices_) vertices_.push_back(convert(vertex));
        for (const std::uint32_t index : other.indices_) indices_.push_back(first + index);
    }

    void Tint(Color tint) {
        for (Vertex& vertex : vertices_) vertex.color = ToColor32(ToColor(vertex.color) * tint);
    }

    /// Three vertices for each triangle, the form that mesh effects work on.
    std::vector<Vertex> ToStream() const {
        // Shared corners are copied, so a quad's 4 vertices become 6.
        std::vector<Vertex> stream;
        for (const std::uint32_t index : indices_) stream.push_back(vertices_[index]);
        return stream;
    }

    void SetStream(std::span<const Vertex> stream) {
        vertices_.assign(stream.begin(), stream.end());
        indices_.clear();
        // Vertices left over after the last full triangle are stored but get no indices: 7
        // vertices make two triangles. Corners are not merged again, so a quad that went through a
        // stream keeps 6 vertices.
        for (std::size_t i = 0; i + 2 < stream.size(); i += 3) AddTriangle(i, i + 1, i + 2);
    }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace pyrrin::engine
