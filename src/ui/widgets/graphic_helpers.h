#pragma once

#include "engine/ui/image.h"

namespace pyrrin {

/// Draws the sprite renderers on and below its object just above the canvas around it.
class SetOrder : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    void OnFirstStart() override;
    void OnUpdate() override;

    /// Set at the first start. A later change reaches the renderers in the next frame.
    int order = 0;

private:
    void Apply();

    int lastOrder_ = 0;
    std::vector<engine::Handle<engine::SpriteRenderer>> renderArray_;
};

/// Lays its object out as soon as the graphic beside it changes its sizes, not at the end of the frame.
class GraphicImmediateLayoutRebuilder : public engine::Component {
public:
    static constexpr bool NEEDS_RECT = true;

    void OnCreated() override;

private:
    void OnLayoutDirty();
};

/// Catches touches and draws nothing.
class GraphicRaycastTarget : public engine::Graphic {
public:
    void Rebuild() override {}
    Color GetColor() const override { return {0, 0, 0, 0}; }
    void SetColor(Color /*color*/) override {}
};

}  // namespace pyrrin
