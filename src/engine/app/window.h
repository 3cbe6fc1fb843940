#pragma once

#include <memory>
#include <string>

#include "base/event.h"

union SDL_Event;

namespace pyrrin::engine {

/// The one window. While it lives the RenderDevice draws into it and the Screen has its size.
class Window {
public:
    enum class Kind { Visible, Offscreen };

    /// Opens at the Screen's size. Raises Io when there is no display, or none that can do OpenGL ES 3.
    Window(const std::string& title, Kind kind, bool pacedByDisplay);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Raises OnEvent for all that has happened since the last call.
    void PollEvents();
    void Present();
    void Resize(int width, int height);

    Event<const SDL_Event&> OnEvent;

private:
    struct Video;

    void UpdateScreenSize();

    std::unique_ptr<Video> video_;
};

}  // namespace pyrrin::engine
