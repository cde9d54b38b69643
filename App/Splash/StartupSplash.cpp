#include <Splash/StartupSplash.h>

#include "X11/SplashWindow.h"

#include <QImage>
#include <QString>

#include <glog/logging.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>
#include <thread>

namespace {

using Zantro::App::Internal::SplashWindow;

constexpr std::chrono::microseconds FRAME_INTERVAL(44999);

// One of the four pictures, chosen when the library is loaded.
const int PICTURE_NUMBER = std::minstd_rand(static_cast<unsigned>(std::time(nullptr)))() % 4 + 1;

// Shared by the caller of Show and Hide and the splash thread; it lives as long as the process.
struct SplashState
{
    std::atomic<bool> shown{false};
    // The splash is shown once per process.
    std::atomic<bool> started{false};
};

SplashState& State()
{
    static SplashState* state = new SplashState;
    return *state;
}

QImage LoadPicture()
{
    return QImage(QStringLiteral(":/StartupSplash/splash%1.png").arg(PICTURE_NUMBER));
}

void RunSplash(SplashState* state)
{
    const std::unique_ptr<SplashWindow> window = SplashWindow::Create(LoadPicture());
    // Hidden before the window existed: the window goes without having been shown.
    if (!window || !state->shown)
        return;
    window->Show();
    auto nextFrame = std::chrono::steady_clock::now() + FRAME_INTERVAL;
    while (state->shown) {
        const auto wait =
            std::chrono::duration_cast<std::chrono::milliseconds>(nextFrame - std::chrono::steady_clock::now());
        if (!window->ProcessEvents(std::max(wait, std::chrono::milliseconds(0))))
            return;
        if (std::chrono::steady_clock::now() >= nextFrame) {
            window->NextFrame();
            nextFrame += FRAME_INTERVAL;
        }
    }
}

bool HasDisplay()
{
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

} // namespace

StartupSplash::~StartupSplash() = default;

void StartupSplash::Show()
{
    if (!HasDisplay()) {
        LOG(WARNING) << "No X display is set (DISPLAY): the start-up splash is not shown";
        return;
    }
    SplashState& state = State();
    if (state.shown.exchange(true) || state.started.exchange(true))
        return;
    std::thread(RunSplash, &state).detach();
}

void StartupSplash::Hide()
{
    // The splash thread sees the cleared flag within one frame, closes its window and ends.
    State().shown = false;
}

void StartupSplash::UpdateStatus(std::string) {}

void StartupSplash::SetStatusColor(const QColor&) {}

void StartupSplash::SetStatusFont(const QFont&) {}
