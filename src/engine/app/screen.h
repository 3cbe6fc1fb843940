#pragma once

#include "base/rect.h"

namespace pyrrin::engine {

/// The area that is drawn to, in pixels from its bottom-left corner. It is 720 × 1280 until a window says otherwise.
struct Screen {
    static int Width() { return static_cast<int>(Size().x); }
    static int Height() { return static_cast<int>(Size().y); }
    static Vector2 Size();
    /// Each side is brought into the range that a texture can have.
    static void SetSize(int width, int height);

    /// The part that no cut-out covers: all of it, unless one was set.
    static Rect SafeArea();
    static void SetSafeArea(const Rect& area);
};

}  // namespace pyrrin::engine
