#pragma once

#include <cstdint>

#include "base/singleton.h"
#include "engine/render/batcher.h"
#include "engine/ui/draw_order.h"

namespace pyrrin::engine {

/// Runs the frame's canvas update and draw pass, from its first use on.
class CanvasSystem : public Singleton<CanvasSystem> {
public:
    struct Hit {
        Graphic* graphic;
        const Camera* camera;
    };

    CanvasSystem();

    /// Fits the canvases, then rebuilds the layouts and the meshes that are dirty.
    void Update();

    /// The raycast targets under a pixel, topmost first.
    std::vector<Hit> Raycast(Vector2 screenPoint);
    /// The active cameras, in drawing order.
    const std::vector<Camera*>& Cameras() { return Order().cameras; }

    void QueueRebuild(Drawable& drawable);
    /// For changes that the scene's structure does not show.
    void InvalidateOrder() { orderVersion_.reset(); }

    std::int64_t MeshesRebuilt() const { return meshesRebuilt_; }

private:
    const DrawOrder& Order();
    void RebuildMeshes();
    void Draw();
    void DrawCamera(const Camera& camera);
    void DrawItems(const Camera* camera);

    DrawOrder order_;
    std::optional<std::uint64_t> orderVersion_;
    std::vector<Handle<Drawable>> dirty_;
    Batcher batcher_;
    std::int64_t meshesRebuilt_ = 0;
    bool updating_ = false;
};

}  // namespace pyrrin::engine
