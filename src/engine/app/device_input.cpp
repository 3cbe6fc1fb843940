/*
 * Turns SDL events into the engine's input events and posts them to the EventSystem. Forward
 * passes each event through Translate, which drops echoes and unknown kinds and brings positions
 * into the Screen's pixels with y upward. Fingers get small pointer ids from a table that lasts
 * between events, so one DeviceInput has to see the whole stream. Text input is switched
 * separately, by comparing the focused widget's wish with SDL's state.
 */
#include "engine/app/device_input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/ui/input/event_system.h"

namespace pyrrin::engine {
namespace {

using Kind = PointerInput::Kind;

// Keys that edit or navigate. Characters do not belong here, as they arrive as SDL_TEXTINPUT.
constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
};

// SDL counts rows from the top. The result is the pixel's centre.
Vector2 FromWindow(int x, int y) {
    // On a screen 1280 high, row 0 gives y 1279.5 and row 1279 gives 0.5.
    return {static_cast<float>(x) + 0.5f, Screen::Size().y - static_cast<float>(y) - 0.5f};
}

std::optional<InputEvent> FromButton(const SDL_MouseButtonEvent& event, Kind kind) {
    // SDL numbers the buttons left 1, middle 2, right 3, so the extra side buttons from 4 on are
    // dropped. Presses that SDL makes from touches are dropped here, as IsEcho looks at mouse
    // motion alone.
    if (event.which == SDL_TOUCH_MOUSEID || event.button > SDL_BUTTON_RIGHT) return std::nullopt;
    const PointerButton button = event.button == SDL_BUTTON_RIGHT    ? PointerButton::Secondary
                                 : event.button == SDL_BUTTON_MIDDLE ? PointerButton::Middle
                                                                     : PointerButton::Primary;
    return PointerInput{kind, FromWindow(event.x, event.y), MOUSE_ID, button};
}

std::optional<InputEvent> FromKey(const SDL_Keysym& pressed) {
    // SDL sends no text for this shortcut, so pasting is turned into ordinary text input. KMOD_GUI
    // covers the Command key.
    if (pressed.sym == SDLK_v && (pressed.mod & (KMOD_CTRL | KMOD_GUI)) != 0) {
        return TextInput{Application::I().Clipboard()};
    }
    for (const auto& [code, key] : KEYS) {
        if (code == pressed.sym) return key;
    }
    return std::nullopt;
}

// SDL repeats touches as mouse events, and can do the reverse.
bool IsEcho(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) return event.motion.which == SDL_TOUCH_MOUSEID;
    // The finger events have consecutive numbers from DOWN through UP to MOTION, which the range
    // test relies on.
    return event.type >= SDL_FINGERDOWN && event.type <= SDL_FINGERMOTION && event.tfinger.touchId == SDL_MOUSE_TOUCHID;
}

}  // namespace

void DeviceInput::Forward(const SDL_Event& event) {
    if (std::optional<InputEvent> input = Translate(event)) EventSystem::I().Post(std::move(*input));
}

void DeviceInput::FollowKeyboardFocus() {
    const auto* focus = dynamic_cast<const KeyboardHandler*>(EventSystem::I().KeyboardFocus());
    const bool wanted = focus && focus->TakesText();
    // SDL is called just when the state has to change, not in every frame.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::optional<InputEvent> DeviceInput::Translate(const SDL_Event& event) {
    if (IsEcho(event)) return std::nullopt;
    switch (event.type) {
    case SDL_MOUSEMOTION: return PointerInput{Kind::Move, FromWindow(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN: return FromButton(event.button, Kind::Press);
    case SDL_MOUSEBUTTONUP: return FromButton(event.button, Kind::Release);
    // SDL counts x positive to the right; its sign is turned here, while y is kept.
    case SDL_MOUSEWHEEL: return WheelInput{{-event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN: return Touch(event, Kind::Press);
    case SDL_FINGERMOTION: return Touch(event, Kind::Move);
    case SDL_FINGERUP: return Touch(event, Kind::Release);
    case SDL_KEYDOWN: return FromKey(event.key.keysym);
    case SDL_TEXTINPUT: return TextInput{event.text.text};
    // The flag marks text that an input method is still composing, as opposed to the finished text
    // above.
    case SDL_TEXTEDITING: return TextInput{event.edit.text, true};
    case SDL_WINDOWEVENT:
        // Releases may go to another window from now on. Forgetting the fingers keeps their places
        // from staying taken, and the cancel event tells the EventSystem.
        if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return std::nullopt;
        fingers_.clear();
        return CancelInput{};
    default: return std::nullopt;
    }
}

// The pointer id is the finger's index in fingers_: its own place first, then a free one, then a
// new one at the end. If fingers 7 and 9 hold places 0 and 1 and 7 is lifted, a new finger 12 gets
// 0 while 9 keeps 1. Places are emptied rather than erased, because erasing would shift the ids of
// fingers still down.
PointerInput DeviceInput::Touch(const SDL_Event& event, Kind kind) {
    auto place = std::find(fingers_.begin(), fingers_.end(), event.tfinger.fingerId);
    if (place == fingers_.end()) place = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
    if (place == fingers_.end()) place = fingers_.emplace(place);
    *place = kind == Kind::Release ? std::nullopt : std::optional<std::int64_t>(event.tfinger.fingerId);
    // SDL gives touches as fractions of the window from the top left. On 720 × 1280, (0.25, 0.25)
    // becomes (180, 960).
    const Vector2 position = Vector2{event.tfinger.x, 1 - event.tfinger.y} * Screen::Size();
    return {kind, position, static_cast<int>(place - fingers_.begin())};
}

}  // namespace pyrrin::engine
