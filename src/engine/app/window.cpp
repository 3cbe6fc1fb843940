/*
 * Opens an SDL window with an OpenGL ES 3 context, puts a GL RenderDevice in place and passes
 * SDL's events on. The order is strict: driver hints, video subsystem, context attributes, window,
 * context, device. Closing runs the other way round. The Screen's size is copied from the drawable
 * at the start and whenever SDL reports a change.
 */
#include "engine/app/window.h"

#include <SDL.h>

#include "engine/app/screen.h"
#include "engine/render/gl_device.h"

namespace pyrrin::engine {
namespace {

bool IsWithoutDisplay(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

}  // namespace

// Owns the SDL handles apart from Window, because ~Window does not run when the constructor
// raises, whereas this finished member is still destroyed. The context goes before its window.
struct Window::Video {
    ~Video() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Window::Window(const std::string& title, Kind kind, bool pacedByDisplay) : video_(std::make_unique<Video>()) {
    const bool visible = kind == Kind::Visible;
    // The override priority beats a driver chosen through the environment. Hints for the driver
    // take effect when the video subsystem starts, so they precede it.
    if (!visible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // SDL may fall back to a driver that shows nothing and still report success, so the driver is
    // checked as well.
    if (visible && (!started || IsWithoutDisplay(SDL_GetCurrentVideoDriver()))) {
        Raise(ErrorKind::Io, "there is no display to open a window on; run with --headless");
    }

    // SDL reads these attributes when it creates the window and the context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    video_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                                      Screen::Height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (video_->window) video_->context = SDL_GL_CreateContext(video_->window);
    // Without a window the context stays null too, so this one test covers both failures.
    if (!video_->context) Raise(ErrorKind::Io, "cannot start OpenGL ES 3: {}", SDL_GetError());

    SDL_GL_SetSwapInterval(pacedByDisplay ? 1 : 0);
    // The system may have granted another size than the one asked for.
    UpdateScreenSize();
    RenderDevice::Replace(NewGlDevice());
}

Window::~Window() {
    // The members are destroyed after this body, so the context still exists while the GL device
    // is replaced.
    RenderDevice::Replace(std::make_shared<RenderDevice>());
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // The size is updated first so that the handlers of this event already see the new one.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        OnEvent(event);
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(video_->window);
}

void Window::Resize(int width, int height) {
    Screen::SetSize(width, height);
    // Reads the size back from Screen, which has clamped it.
    SDL_SetWindowSize(video_->window, Screen::Width(), Screen::Height());
}

void Window::UpdateScreenSize() {
    int width = 0;
    int height = 0;
    // The drawable is measured in pixels, which on a high-density display can outnumber the
    // window's own units.
    SDL_GL_GetDrawableSize(video_->window, &width, &height);
    Screen::SetSize(width, height);
}

}  // namespace pyrrin::engine
