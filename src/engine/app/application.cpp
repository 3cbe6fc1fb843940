/*
 * Drives the World frame by frame and connects it to an optional window. Open must come before
 * Run: it keeps the options, registers Present for the Present phase and creates the window whose
 * events feed input, focus, pause and quitting. Run then polls events, steps the World and sleeps
 * to hold the pace. Quitting is a flag that is looked at between frames, so the frame in which it
 * is set still runs to its end, and Present can tell from it that this is the last one.
 */
#include "engine/app/application.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "base/file.h"
#include "engine/app/device_input.h"
#include "engine/app/window.h"
#include "engine/audio/mixer.h"
#include "engine/render/render_device.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace pyrrin::engine {
namespace {

// Where no display sets the pace: without a window, in a hidden one, or with a driver that does not wait.
constexpr std::chrono::microseconds SHORTEST_WINDOW_FRAME{1'000'000 / 240};
constexpr std::chrono::microseconds UNSEEN_FRAME{1'000'000 / 60};

}  // namespace

Application::Application() {
    // This also turns an interrupt into a quit event.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
}

Application::~Application() {
    // The window shuts down its own video subsystem, so it has to go before SDL as a whole does.
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    // Other subsystems may still be running for someone else. SDL_Quit would end those too,
    // whatever their count, so it waits until none is left.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void Application::Open(RunOptions options) {
    options_ = std::move(options);
    if (options_.headless) Mixer::UseSilentOutput();
    if (options_.fixedStep) World::I().UseFrameClock();
    World::I().AddSystem(Phase::Present, [this] { Present(); });
    // A headless run with a screenshot goes on, because the picture needs an offscreen window to
    // be drawn in.
    if (options_.headless && options_.screenshot.empty()) return;

    window_ = std::make_unique<Window>(
        options_.title, options_.headless ? Window::Kind::Offscreen : Window::Kind::Visible, !options_.fixedStep);
    // The handler owns the DeviceInput, which keeps its finger table from one event to the next;
    // hence the mutable lambda.
    window_->OnEvent.Add([devices = DeviceInput()](const SDL_Event& event) mutable { devices.Forward(event); });
    window_->OnEvent.Add([this](const SDL_Event& event) {
        if (event.type == SDL_QUIT) Quit();
        if (event.type != SDL_WINDOWEVENT) return;
        const auto kind = event.window.event;
        if (kind == SDL_WINDOWEVENT_FOCUS_GAINED || kind == SDL_WINDOWEVENT_FOCUS_LOST) {
            World::I().NotifyFocus(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
        } else if (kind == (paused_ ? SDL_WINDOWEVENT_RESTORED : SDL_WINDOWEVENT_MINIMIZED)) {
            paused_ = !paused_;
            World::I().NotifyPause(paused_);
        }
    });
}

void Application::Run() {
    World& world = World::I();
    for (std::int64_t frame = 1; !quitting_; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        if (window_) window_->PollEvents();
        // This comes before the step so that Present sees quitting_ during the last frame. With
        // frames at 3, the third pass sets the flag and still steps, which makes three frames. An
        // unset limit equals no frame number.
        if (frame == options_.frames || (!window_ && SDL_QuitRequested())) Quit();

        if (options_.fixedStep) {
            world.Step(*options_.fixedStep);
        } else {
            world.Step();
            // The pause counts from the start of the frame, so the work is part of it: at 16.6 ms
            // a frame, 10 ms of work leave about 6.6 ms of sleep. A frame that took longer does
            // not sleep.
            std::this_thread::sleep_until(start +
                                          (options_.headless || paused_ ? UNSEEN_FRAME : SHORTEST_WINDOW_FRAME));
        }
    }
    world.NotifyQuit();
}

void Application::Present() {
    if (!window_) return;
    DeviceInput::FollowKeyboardFocus();
    // The screen is read before the swap, since the back buffer's content is undefined after it.
    if (quitting_ && !options_.screenshot.empty())
        WriteFileAtomically(options_.screenshot, RenderDevice::I().ReadScreen()->EncodePng());
    window_->Present();
}

void Application::SetWindowSize(int width, int height) {
    if (window_ && !options_.headless && !options_.keepsSize) window_->Resize(width, height);
}

std::string Application::Clipboard() const {
    if (!window_) return clipboard_;
    // SDL hands over a copy that the caller has to release with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Application::SetClipboard(const std::string& text) {
    clipboard_ = text;
    if (window_) SDL_SetClipboardText(text.c_str());
}

}  // namespace pyrrin::engine
