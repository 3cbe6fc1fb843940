#pragma once

#include "engine/ui/camera.h"

namespace pyrrin::engine {

/// Graphics are drawn only below a canvas: by sorting order, then depth first. The outermost one fills its camera's
/// view, or the screen above all cameras when it has none; it is 720 units wide on a tall screen, else 1280 high.
class Canvas : public Component {
public:
    static constexpr bool NEEDS_RECT = true;
    static constexpr Vector2 DESIGN_SIZE{720, 1280};

    static void Declare(ComponentSchema& schema);

    /// Does at once what waits for the canvas update: fitting, layout and meshes.
    static void ForceUpdate();

    /// An inner canvas answers with that of the outermost.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);

    /// An inner canvas has an order of its own only when it overrides.
    int SortingOrder() const;
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrides);

    void FitToCamera();

    void OnEnabled() override;

private:
    Canvas* Outer() const;
    Handle<Camera> OwnCamera() const { return camera_; }
    void SetOwnCamera(Handle<Camera> camera) { SetWorldCamera(camera.Get()); }
    int OwnOrder() const { return sortingOrder_; }

    Handle<Camera> camera_;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
};

/// Settings for everything on and below its object. Those of nested groups combine.
class CanvasGroup : public Component {
public:
    static void Declare(ComponentSchema& schema);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Clips drawing and pointer hits on and below its object to the upright box around its rectangle.
class RectMask : public Component {
public:
    static constexpr bool NEEDS_RECT = true;
};

}  // namespace pyrrin::engine
