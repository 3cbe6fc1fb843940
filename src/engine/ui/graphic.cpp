/*
 * Tracks what a visible component must redo after a change and builds its mesh. Setters queue the
 * drawable with CanvasSystem, which later calls Rebuild: the mesh is filled, changed by the active
 * effects in turn and finally tinted. Graphics also report changes of size to the layout.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/layout/layout.h"

namespace pyrrin::engine {

void Drawable::Declare(ComponentSchema& schema) {
    schema.Field("color", &Drawable::GetColor, &Drawable::SetColor)
        .Field("material", &Drawable::GetMaterial, &Drawable::SetMaterial);
}

// An inactive drawable is not queued; OnEnabled does that when it returns.
void Drawable::SetVerticesDirty() {
    if (IsActiveAndEnabled()) CanvasSystem::I().QueueRebuild(*this);
}

void Drawable::Rebuild() {
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    for (MeshEffect* effect : Owner().GetComponents<MeshEffect>()) {
        if (effect->IsActiveAndEnabled()) effect->ModifyMesh(mesh_);
    }
    // Applied after the effects, so that shadows take the tint as well.
    if (tint_ != Color{}) mesh_.Tint(tint_);
}

void Graphic::Declare(ComponentSchema& schema) {
    Drawable::Declare(schema);
    schema.Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::SetLayoutDirty() {
    if (!IsActiveAndEnabled()) return;
    Layout::MarkDirty(Owner());
    OnLayoutDirty();
}

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::OnDisabled() {
    // Goes to the layout directly, since SetLayoutDirty ignores a graphic that is no longer
    // active.
    Layout::MarkDirty(Owner());
}

void Graphic::OnRectChanged() {
    SetVerticesDirty();
    // During a layout rebuild the new rectangle is the layout's own result, and marking it dirty
    // would ask for yet another one.
    if (!Layout::IsRebuilding()) SetLayoutDirty();
}

void Graphic::OnPopulateMesh(Mesh& mesh) {
    mesh.AddQuad(MakeQuad(GetRectTransform().LocalRect(), WHOLE_TEXTURE, ToColor32(GetColor())));
}

void MeshEffect::SetGraphicDirty() {
    if (auto* graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void Shadow::Declare(ComponentSchema& schema) {
    schema.Field("effectColor", &Shadow::EffectColor, &Shadow::SetEffectColor)
        .Field("effectDistance", &Shadow::EffectDistance, &Shadow::SetEffectDistance)
        .Field("useGraphicAlpha", &Shadow::UseGraphicAlpha, &Shadow::SetUseGraphicAlpha);
}

void Shadow::SetEffectColor(Color color) {
    effectColor_ = color;
    SetGraphicDirty();
}

void Shadow::SetEffectDistance(Vector2 distance) {
    effectDistance_ = distance;
    SetGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool use) {
    useGraphicAlpha_ = use;
    SetGraphicDirty();
}

void Shadow::ModifyMesh(Mesh& mesh) {
    std::vector<Vertex> stream = mesh.ToStream();
    ApplyShadow(stream, 0, effectDistance_);
    mesh.SetStream(stream);
}

void Shadow::ApplyShadow(std::vector<Vertex>& stream, std::size_t start, Vector2 offset) const {
    // The end is fixed beforehand because the loop appends. Six vertices become twelve: the first
    // six turn into the shadow and are drawn first, the originals follow on top.
    for (std::size_t i = start, end = stream.size(); i < end; ++i) {
        const Vertex kept = stream[i];
        stream.push_back(kept);
        stream[i].position += ToVector3(offset);
        // A shadow alpha of 0.5 on a vertex with alpha 0.5 gives 0.25.
        stream[i].color =
            ToColor32(effectColor_.WithAlpha(effectColor_.a * (useGraphicAlpha_ ? ToColor(kept.color).a : 1)));
    }
}

}  // namespace pyrrin::engine
