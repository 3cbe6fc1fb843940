/*
 * Flattens the scene into the list that drawing and raycasts walk. Rebuild visits active objects
 * depth first, handing canvas, camera, order and scope down as a context, then sorts the items by
 * sorting order. UpdateScopes afterwards works out alpha, raycast blocking and clip for each
 * scope, and must run after a rebuild before those totals are read.
 */
#include "engine/ui/draw_order.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace pyrrin::engine {
namespace {

// Keeps equal items in order without the buffer that std::stable_sort would allocate for a list already sorted.
template <class T, class Less>
void SortIfNeeded(std::vector<T>& list, Less less) {
    if (!std::is_sorted(list.begin(), list.end(), less)) std::stable_sort(list.begin(), list.end(), less);
}

}  // namespace

void DrawOrder::Rebuild() {
    cameras.clear();
    canvases.clear();
    items.clear();
    // Scope 0 keeps its defaults, full alpha and no clip, as the base of every chain.
    scopes.assign(1, {});
    for (const SceneObject* root : World::I().Roots()) Visit(*root, {});
    SortIfNeeded(items, [](const Item& a, const Item& b) { return a.sortingOrder < b.sortingOrder; });
}

// The context is a copy, so what an object adds reaches its descendants but not its siblings.
void DrawOrder::Visit(const SceneObject& object, Item context) {
    if (!object.ActiveInHierarchy()) return;
    const std::size_t firstOwn = items.size();
    const auto components = std::span(object.Components()).subspan(1);
    for (const std::unique_ptr<Component>& component : components) {
        if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
            if (drawable->IsActiveAndEnabled()) items.push_back({drawable});
        } else if (auto* canvas = dynamic_cast<Canvas*>(component.get())) {
            // A disabled canvas takes back the items its object added and hides everything below
            // it.
            if (!canvas->Enabled()) return items.resize(firstOwn);
            // Only the outermost canvas is listed, as inner ones are not fitted.
            if (!context.canvas) context.canvas = canvases.emplace_back(canvas);
            context.camera = canvas->WorldCamera();
            context.sortingOrder = canvas->SortingOrder();
        } else if (!component->IsActiveAndEnabled()) {
            continue;
        } else if (auto* camera = dynamic_cast<Camera*>(component.get())) {
            cameras.push_back(camera);
        } else {
            const Scope scope{context.scope, dynamic_cast<CanvasGroup*>(component.get()),
                              dynamic_cast<RectMask*>(component.get()), context.camera};
            if (!scope.group && !scope.mask) continue;
            // A scope always follows its outer one, which lets UpdateScopes finish in one forward
            // pass.
            context.scope = scopes.size();
            scopes.push_back(scope);
        }
    }

    // A drawable is subject to the canvas, groups and masks of its own object too, wherever they stand in the list.
    for (std::size_t i = items.size(); i-- > firstOwn;) {
        // Saved because the next line overwrites the whole item. Running backwards keeps an erase
        // from shifting the items still to be handled.
        Drawable* drawable = items[i].drawable;
        items[i] = context;
        items[i].drawable = drawable;
        items[i].transform = &object.GetTransform();
        if (const auto* sprite = dynamic_cast<SpriteRenderer*>(drawable)) {
            items[i].sortingOrder = sprite->SortingOrder();
        } else if (context.canvas) {
            // The cast is unchecked: any drawable that is not a SpriteRenderer must be a Graphic.
            // Without a canvas, a graphic is removed.
            items[i].graphic = static_cast<Graphic*>(drawable);
        } else {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (const SceneObject* child : object.Children()) Visit(*child, context);
}

void DrawOrder::UpdateScopes() {
    SortIfNeeded(cameras, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Scope& scope : std::span(scopes).subspan(1)) {
        const Scope& outer = scopes[scope.outer];
        // Nested groups multiply, so 0.5 within 0.5 gives 0.25.
        scope.alpha = outer.alpha * (scope.group ? Clamp01(scope.group->alpha) : 1);
        scope.blocksRaycasts = outer.blocksRaycasts && (!scope.group || scope.group->blocksRaycasts);
        scope.clip = outer.clip;
        if (!scope.mask) continue;
        const RectTransform& rect = scope.mask->GetRectTransform();
        // The clip is in screen pixels, so a turned mask clips to its upright box.
        const Rect box = MappedBounds(WorldToScreen(scope.camera) * rect.LocalToWorld(), rect.LocalRect());
        scope.clip = outer.clip ? Intersection(*outer.clip, box) : box;
    }
}

}  // namespace pyrrin::engine
