#pragma once

#include "engine/ui/graphic.h"

namespace pyrrin {

/// An outline of eight copies in the effect colour, and optionally a glint on some corners of every glyph.
class OutlineEight : public engine::Shadow {
public:
    static void Declare(engine::ComponentSchema& schema);

    /// The offset of the diagonal copies on each axis. The straight ones lie half as far again.
    float Size() const { return size_; }
    void SetSize(float size) { Change(size_, size); }

    /// Of the six vertices of a quad, the glint colours `glintVertex` and `glintWidth` more on either side, wrapping.
    bool GlintEffect() const { return glintEffect_; }
    void SetGlintEffect(bool glint) { Change(glintEffect_, glint); }
    int GlintVertex() const { return glintVertex_; }
    void SetGlintVertex(int vertex) { Change(glintVertex_, vertex); }
    int GlintWidth() const { return glintWidth_; }
    void SetGlintWidth(int width) { Change(glintWidth_, width); }
    Color GlintColor() const { return glintColor_; }
    void SetGlintColor(Color color) { Change(glintColor_, color); }

    void ModifyMesh(engine::Mesh& mesh) override;

private:
    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value) SetGraphicDirty();
    }

    void AddGlint(std::vector<engine::Vertex>& stream) const;

    float size_ = 1.4f;
    bool glintEffect_ = false;
    int glintVertex_ = 0;
    int glintWidth_ = 0;
    Color glintColor_;
};

}  // namespace pyrrin
