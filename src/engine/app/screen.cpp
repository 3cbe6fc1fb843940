/*
 * Holds the drawing size and the safe area in one shared state, so that code without access to the
 * window can read them.
 */
#include "engine/app/screen.h"

#include <optional>

#include "base/singleton.h"
#include "engine/render/texture.h"

namespace pyrrin::engine {
namespace {

struct State : Singleton<State> {
    Vector2 size{720, 1280};
    std::optional<Rect> safeArea;
};

}  // namespace

Vector2 Screen::Size() {
    return State::I().size;
}

void Screen::SetSize(int width, int height) {
    const auto side = [](int pixels) { return static_cast<float>(Clamp(pixels, 1, Texture::MAX_SIZE)); };
    State::I().size = {side(width), side(height)};
}

Rect Screen::SafeArea() {
    // Worked out at each call, so the default follows later size changes; an area once set does
    // not.
    return State::I().safeArea.value_or(Rect::FromMinMax({}, Size()));
}

void Screen::SetSafeArea(const Rect& area) {
    State::I().safeArea = area;
}

}  // namespace pyrrin::engine
