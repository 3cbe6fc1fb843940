/*
 * Holds two independent helpers. SetOrder takes its order from a canvas above it at the first
 * start, then compares it each frame with the one last applied and touches the renderers only on a
 * difference. GraphicImmediateLayoutRebuilder listens to its graphic and rebuilds the layout
 * inside that call, unless it is inactive or disabled.
 */
#include "ui/widgets/graphic_helpers.h"

#include "engine/scene/fields.h"
#include "engine/scene/while_alive.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "platform/console.h"

namespace pyrrin {

using namespace engine;

void SetOrder::Declare(ComponentSchema& schema) {
    schema.Field("order", &SetOrder::order);
}

void SetOrder::OnFirstStart() {
    const auto* canvas = GetComponentInParents<Canvas>();
    if (!canvas) return Console::LogError(fmt::format("没有在 {} 找到父节点里的Canvas", Name()));

    // A canvas at 5 gives 6; at the largest int the order stays there instead of wrapping round to
    // below the canvas.
    order = SaturatingAdd(canvas->SortingOrder(), 1);
    // Collected once, so renderers added below later keep their own order.
    const std::vector<SpriteRenderer*> renderers = Owner().GetComponentsInChildren<SpriteRenderer>();
    renderArray_.assign(renderers.begin(), renderers.end());
    if (renderers.empty()) Console::Log(fmt::format("没有找到 {} 下的Renderer", Name()));
    Apply();
}

void SetOrder::OnUpdate() {
    if (order != lastOrder_) Apply();
}

void SetOrder::Apply() {
    lastOrder_ = order;
    for (const Handle<SpriteRenderer>& renderer : renderArray_) {
        if (renderer) renderer->SetSortingOrder(order);
    }
}

void GraphicImmediateLayoutRebuilder::OnCreated() {
    if (auto* graphic = GetComponent<Graphic>()) {
        graphic->OnLayoutDirty.Add(WhileAlive(*this, &GraphicImmediateLayoutRebuilder::OnLayoutDirty));
    }
}

void GraphicImmediateLayoutRebuilder::OnLayoutDirty() {
    if (IsActiveAndEnabled()) Layout::RebuildNow(Owner());
}

}  // namespace pyrrin
