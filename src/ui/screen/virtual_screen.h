#pragma once

#include "base/vector.h"
#include "engine/scene/component.h"

namespace pyrrin {

namespace engine {
class Image;
}

/// On a full-screen rectangle: caps the usable area to a centred strip that stands on the bottom edge, and covers the
/// rest with bars. They are placed once, when it is created.
class VirtualScreen : public engine::Component {
public:
    static constexpr bool NEEDS_RECT = true;

    static void Declare(engine::ComponentSchema& schema);

    /// The one created last; null when there is none.
    static VirtualScreen* I();
    static void SetI(VirtualScreen* screen);

    void Refresh();
    Vector2 GetVirtualScreenSize() const;
    Vector2 NormalizeRectSize(Vector2 size) const;

    /// Sets the anchors of a rectangle that fills its parent so that it fills the capped area.
    void ShowInVirtualScreen(engine::RectTransform& rect) const;

    void OnCreated() override;

    /// In canvas units; 0 is no cap.
    int maxWidth = 0;
    int maxHeight = 0;

    engine::Handle<engine::Image> leftBar;
    engine::Handle<engine::Image> rightBar;
    engine::Handle<engine::Image> topBar;

private:
    /// In whole units, so an odd cap loses one.
    float HalfMaxWidth() const;
};

struct VirtualScreenConst {};

}  // namespace pyrrin
