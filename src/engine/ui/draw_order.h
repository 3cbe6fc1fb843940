#pragma once

#include <optional>
#include <vector>

#include "engine/ui/graphic.h"

namespace pyrrin::engine {

/// The scene's active cameras, canvases and drawables, sorted for drawing. Its pointers hold until the scene's
/// structure changes.
struct DrawOrder {
    /// The canvas groups and masks around a drawable, as a chain towards index 0, which has neither.
    struct Scope {
        std::size_t outer = 0;
        const CanvasGroup* group = nullptr;
        const RectMask* mask = nullptr;
        const Camera* camera = nullptr;

        /// Of the whole chain, as of UpdateScopes.
        float alpha = 1;
        bool blocksRaycasts = true;
        std::optional<Rect> clip;
    };

    struct Item {
        Drawable* drawable;
        /// The drawable's, kept here so that drawing need not look it up through the object.
        const Transform* transform;
        /// Null for a sprite renderer.
        Graphic* graphic;
        /// The outermost; null for what belongs to the world.
        const Canvas* canvas;
        const Camera* camera;
        int sortingOrder;
        std::size_t scope;
    };

    void Rebuild();
    /// Brings the cameras' order and the scopes' totals up to date.
    void UpdateScopes();

    /// Whether an item is part of a camera's view; null is the view above all cameras.
    static bool IsSeenBy(const Item& item, const Camera* camera) {
        return item.canvas ? item.camera == camera : camera && camera->seesWorld;
    }

    std::vector<Camera*> cameras;
    std::vector<Canvas*> canvases;
    std::vector<Scope> scopes;
    /// Back to front.
    std::vector<Item> items;

private:
    void Visit(const SceneObject& object, Item context);
};

}  // namespace pyrrin::engine
