#pragma once

#include <array>

#include "base/rect.h"
#include "engine/scene/transform.h"

namespace pyrrin::engine {

/// A Transform with a rectangle that is tied to its parent's: size = parent size * (anchor max - anchor min) + size
/// delta. A parent without a rectangle counts as an empty one. Changes reach the descendants at once.
class RectTransform final : public Transform {
public:
    static void Declare(ComponentSchema& schema);

    /// Fractions of the parent's rectangle.
    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { Change(anchorMin_, anchor); }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { Change(anchorMax_, anchor); }

    /// Where the object's position lies in its own rectangle, as fractions.
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { Change(pivot_, pivot); }

    /// The pivot's offset from the matching point between the anchors.
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position) { Change(anchoredPosition_, position); }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 delta) { Change(sizeDelta_, delta); }

    /// The bottom-left corner's offset from the low anchor and the top-right's from the high one.
    /// Setting one leaves the other corner where it is.
    Vector2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// Sets all five at once, with one announcement at most.
    void Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta);

    /// In the object's own space, so the pivot is at (0, 0).
    const Rect& LocalRect() const { return rect_; }
    Vector2 Size() const { return rect_.Size(); }

    /// Picks the size delta that gives this size with the present anchors. Axis 0 is x.
    void SetSize(Vector2 size);
    void SetSize(int axis, float size);

    void SetLocalPosition(Vector3 position) override;

    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;

private:
    friend class SceneObject;

    void Change(Vector2& field, Vector2 value);
    Rect ParentRect() const;
    Vector2 AnchorPoint(const Rect& parent) const;
    Vector2 AnchorSpan(const Rect& parent) const { return parent.Size() * (anchorMax_ - anchorMin_); }
    void Resolve();
    void ResolveInto(std::vector<SceneObject*>& changed);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    Rect rect_{-50, -50, 100, 100};
};

}  // namespace pyrrin::engine
