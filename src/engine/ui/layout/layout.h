#pragma once

#include <cstdint>

#include "engine/scene/scene_object.h"
#include "engine/ui/padding.h"

// Throughout, axis 0 is the width and axis 1 the height.

namespace pyrrin::engine {

/// What an element asks for on one axis. A negative size leaves the matter to the object's other elements.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  ///< Its weight when spare room is shared out.

    constexpr bool operator==(const LayoutSizes&) const = default;
};

/// A component that has a say in its object's size. It counts while it is active and enabled.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;

    /// Called before the sizes are read, children first. When heights are measured, widths have been set.
    virtual void MeasureLayout(int /*axis*/) {}
    virtual LayoutSizes GetLayoutSizes(int axis) const = 0;

    /// Of an object's sources, those of the highest priority that give a size decide it; among them the largest.
    virtual int LayoutPriority() const { return 0; }

    /// True keeps the object out of its parent's group.
    virtual bool IgnoresLayout() const { return false; }
};

/// A component that sets rectangles: its own, or its children's. It counts while it is active and enabled.
class LayoutController {
public:
    virtual ~LayoutController() = default;

    /// Called parents first; on one object, those that size the object come before those that arrange its children.
    virtual void ApplyLayout(int axis) = 0;
    virtual bool ArrangesChildren() const { return false; }
};

/// A rebuild measures widths from the bottom up and sets them from the top down, then does the same for heights. It
/// goes down as far as objects have controllers.
struct Layout {
    /// Queues a rebuild, for the canvas update, of the outermost of the groups that directly enclose the object.
    /// What a running rebuild does to its own tree queues nothing.
    static void MarkDirty(SceneObject& object);

    /// From this object down. It may be called inside a rebuild; one of the same object is then queued instead.
    static void RebuildNow(SceneObject& object);

    /// Runs the queued rebuilds, outer ones first.
    static void Flush();

    static bool IsRebuilding();

    /// As last measured. No size is negative, and the preferred one is at least the minimum.
    static LayoutSizes SizesOf(const SceneObject& object, int axis);

    /// Measures afresh, but moves nothing.
    static float PreferredSize(SceneObject& object, int axis);

    /// How many objects rebuilds have arranged so far.
    static std::int64_t ArrangedCount();
};

/// The base of sources and controllers: it queues a rebuild when it comes, goes, moves or is resized.
class LayoutComponent : public Component {
public:
    static constexpr bool NEEDS_RECT = true;

    void MarkLayoutDirty() const;

    void OnEnabled() override { MarkLayoutDirty(); }
    void OnDisabled() override { Layout::MarkDirty(Owner()); }
    void OnRectChanged() override { MarkLayoutDirty(); }
    void OnParentChanged() override { MarkLayoutDirty(); }

protected:
    /// Sets a field that the layout depends on.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkLayoutDirty();
    }
};

}  // namespace pyrrin::engine
