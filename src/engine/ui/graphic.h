#pragma once

#include "base/event.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/ui/canvas.h"

namespace pyrrin::engine {

/// Something with a colour and a mesh: what the draw pass sees of graphics and sprite renderers alike.
class Drawable : public Component {
public:
    static void Declare(ComponentSchema& schema);

    virtual Color GetColor() const { return color_; }
    virtual void SetColor(Color color) { Change(color_, color); }

    /// Multiplies the finished mesh's colours, for a widget that shows its state without touching the colour.
    void SetTint(Color tint) { Change(tint_, tint); }

    /// Null for the default.
    const MaterialPtr& GetMaterial() const { return material_; }
    void SetMaterial(MaterialPtr material) { material_ = std::move(material); }

    /// Null for plain white.
    virtual Texture* MainTexture() const { return nullptr; }

    /// In local space, as of the last rebuild.
    const Mesh& GetMesh() const { return mesh_; }

    /// Has the mesh rebuilt in the next canvas update.
    void SetVerticesDirty();
    /// Builds the mesh now and runs the object's mesh effects over it.
    virtual void Rebuild();

    void OnEnabled() override { SetVerticesDirty(); }

protected:
    /// Fills an empty mesh.
    virtual void OnPopulateMesh(Mesh& mesh) = 0;

    /// For setters: stores a value and dirties the mesh, if it differs. Tells whether it did.
    template <class T>
    bool Change(T& field, const std::type_identity_t<T>& value) {
        if (field == value) return false;
        field = value;
        SetVerticesDirty();
        return true;
    }

private:
    friend class CanvasSystem;

    Color color_;
    Color tint_;
    MaterialPtr material_;
    Mesh mesh_;
    bool queued_ = false;
};

/// A component on a graphic's object, or on one of its ancestors, that can let a pointer through.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;

    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const = 0;
};

/// A widget that is drawn, and hit, in its rectangle. Unless it builds another mesh it fills that with its colour.
class Graphic : public Drawable {
public:
    static constexpr bool NEEDS_RECT = true;

    static void Declare(ComponentSchema& schema);

    /// Tells the layout around it, and OnLayoutDirty, that its sizes may have changed.
    void SetLayoutDirty();
    void SetAllDirty();

    void OnEnabled() override { SetAllDirty(); }
    void OnDisabled() override;
    void OnRectChanged() override;
    void OnParentChanged() override { SetLayoutDirty(); }

    bool raycastTarget = true;
    Event<> OnLayoutDirty;

protected:
    void OnPopulateMesh(Mesh& mesh) override;
};

/// Changes the mesh of the graphic on its object after that is built. Several run in component order.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

    void OnEnabled() override { SetGraphicDirty(); }
    void OnDisabled() override { SetGraphicDirty(); }

    /// To be called when a setting changed.
    void SetGraphicDirty();
};

/// A shifted copy in one colour behind the graphic.
class Shadow : public MeshEffect {
public:
    static void Declare(ComponentSchema& schema);

    Color EffectColor() const { return effectColor_; }
    void SetEffectColor(Color color);
    Vector2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 distance);
    /// Whether the copy fades with the graphic.
    bool UseGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool use);

    void ModifyMesh(Mesh& mesh) override;

protected:
    /// Turns the stream's vertices from `start` on into a shadow, and appends them as they were.
    void ApplyShadow(std::vector<Vertex>& stream, std::size_t start, Vector2 offset) const;

private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

}  // namespace pyrrin::engine
