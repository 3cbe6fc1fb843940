#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/input/input_event.h"

union SDL_Event;

namespace pyrrin::engine {

/// Posts the window's mouse, wheel, touch, key and text events to the EventSystem.
class DeviceInput {
public:
    void Forward(const SDL_Event& event);

    /// Switches the input method and the on-screen keyboard on while a widget takes text. Call it once a frame.
    static void FollowKeyboardFocus();

private:
    std::optional<InputEvent> Translate(const SDL_Event& event);
    PointerInput Touch(const SDL_Event& event, PointerInput::Kind kind);

    /// By pointer id; a finger that is lifted frees its place.
    std::vector<std::optional<std::int64_t>> fingers_;
};

}  // namespace pyrrin::engine
