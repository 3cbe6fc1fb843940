#pragma once

#include "engine/ui/graphic.h"

namespace pyrrin {

/// Covers its rectangle but for a hole over a target, and lets the pointer through over that target alone: the veil of
/// a guided step. The hole is drawn where the target was when it was set.
class HollowOutMask : public engine::Graphic, public engine::IRaycastFilter {
public:
    static void Declare(engine::ComponentSchema& schema);

    /// Null closes the hole.
    void SetTarget(engine::RectTransform* target);

    bool IsRaycastLocationValid(Vector2 screenPoint, const engine::Camera* camera) const override;
    void OnCreated() override { Refresh(); }

protected:
    void OnPopulateMesh(engine::Mesh& mesh) override;

private:
    engine::Handle<engine::RectTransform> Target() const { return target_; }
    void AssignTarget(engine::Handle<engine::RectTransform> target) { SetTarget(target.Get()); }
    void Refresh();

    engine::Handle<engine::RectTransform> target_;
    Rect hole_;
};

}  // namespace pyrrin
