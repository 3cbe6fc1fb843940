#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/singleton.h"

namespace pyrrin::engine {

class Window;

struct RunOptions {
    std::string title = "Pyrrin";
    /// Without a window. Frames are then drawn only for the sake of a screenshot.
    bool headless = false;
    /// The user chose the size, so the game may not.
    bool keepsSize = false;
    std::optional<std::int64_t> frames;
    /// Gives every frame this length, which real time then follows, and runs as fast as it can.
    std::optional<float> fixedStep;
    /// A PNG file that gets the last frame.
    std::string screenshot;
};

/// The loop around the World's frames.
class Application : public Singleton<Application> {
public:
    Application();
    ~Application();

    /// Opens the window, if the options ask for one. Raises when that fails.
    void Open(RunOptions options);
    /// Runs frames until Quit, a closed window, an interrupt or the frame limit, and then tells the scene.
    void Run();
    /// The present frame is the last.
    void Quit() { quitting_ = true; }

    /// Does nothing without a visible window, or when that keeps its size.
    void SetWindowSize(int width, int height);

    /// The system's clipboard; without a window, one of the process's own.
    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

private:
    void Present();

    RunOptions options_;
    std::unique_ptr<Window> window_;
    std::string clipboard_;
    bool quitting_ = false;
    bool paused_ = false;
};

}  // namespace pyrrin::engine
