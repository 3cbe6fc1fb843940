#pragma once

#include <string>
#include <variant>

#include "base/vector.h"

// What the devices report. Positions are in screen pixels, from the bottom left.

namespace pyrrin::engine {

/// A finger counts as the primary button.
enum class PointerButton { Primary, Secondary, Middle };

/// Fingers have ids from 0 up.
constexpr int MOUSE_ID = -1;

struct PointerInput {
    enum class Kind { Move, Press, Release };

    Kind kind = Kind::Move;
    Vector2 position;
    int pointerId = MOUSE_ID;
    PointerButton button = PointerButton::Primary;
};

/// In notches, at the mouse's position; y is positive away from the user.
struct WheelInput {
    Vector2 delta;
};

/// The window lost the pointers: presses and drags end without a click or a drop.
struct CancelInput {};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

struct TextInput {
    std::string text;

    /// True for what an input method shows while it is still being composed. It replaces the previous composition.
    bool composing = false;
};

using InputEvent = std::variant<PointerInput, WheelInput, CancelInput, Key, TextInput>;

}  // namespace pyrrin::engine
