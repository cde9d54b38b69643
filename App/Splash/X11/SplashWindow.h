#pragma once

#include <chrono>
#include <memory>

class QImage;

namespace Zantro::App::Internal {

// Stands in for the native splash window, its window class and its animation control: an
// undecorated, centred, topmost X11 window on a display connection of its own, whose
// background is the splash picture, with a short light running along a track below the text.
// Every call must come from the thread that created the window.
class SplashWindow
{
public:
    // Null when no display can be opened or the screen has no true-colour visual; the reason
    // is logged. The window exists but is not shown yet.
    static std::unique_ptr<SplashWindow> Create(const QImage& picture);
    ~SplashWindow();

    void Show();
    // Handles the window's events, waiting for them up to `timeout`. False once the
    // connection to the display is lost.
    bool ProcessEvents(std::chrono::milliseconds timeout);
    // Draws the next frame of the running light.
    void NextFrame();

private:
    struct Impl;
    explicit SplashWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::App::Internal
