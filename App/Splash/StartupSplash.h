#pragma once

#include <Splash/ISplash.h>
#include <Splash/StartupSplashExport.h>

// The splash window shown before any Qt object exists. It runs on a thread of its own; the
// window and its state exist once per process, so every handle controls the same window.
class STARTUPSPLASH_EXPORT StartupSplash : public Zantro::App::ISplash
{
public:
    StartupSplash() = default;
    StartupSplash(const StartupSplash&) = default;
    StartupSplash(StartupSplash&&) = default;
    StartupSplash& operator=(const StartupSplash&) = default;
    StartupSplash& operator=(StartupSplash&&) = default;
    ~StartupSplash() override;

    // Returns at once; the window appears when the splash thread has made it. The splash is
    // shown once per process: a Show after a Hide shows nothing. Without an X display nothing
    // is shown and the log says why. Throws std::system_error when no thread can be started.
    void Show() override;
    // Ends the splash. Before Show, or before the window exists, it still leaves no window.
    void Hide() override;

    // The splash draws no status text.
    void UpdateStatus(std::string text) override;
    void SetStatusColor(const QColor& color) override;
    void SetStatusFont(const QFont& font) override;
};
