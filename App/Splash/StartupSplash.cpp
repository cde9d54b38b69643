#include <Splash/StartupSplash.h>

#include "X11/SplashWindow.h"

#include <QImage>
#include <QResource>
#include <QString>

#include <glog/logging.h>
#include <png.h>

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

// Decoded with libpng, not QImage: the splash thread runs while QApplication is being built, and
// Qt's image readers consult the plug-in loader, whose library paths that construction rewrites.
// Null when the picture cannot be decoded; the reason is logged.
QImage LoadPicture()
{
    const QResource resource(QStringLiteral(":/StartupSplash/splash%1.png").arg(PICTURE_NUMBER));
    const QByteArray bytes = resource.uncompressedData();
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.constData(), static_cast<size_t>(bytes.size()))) {
        LOG(ERROR) << "The splash picture cannot be read: " << png.message;
        return {};
    }
    // The byte order of QImage::Format_ARGB32 in memory.
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage picture(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_ARGB32);
    if (picture.isNull() || !png_image_finish_read(&png, nullptr, picture.bits(),
                                                   static_cast<png_int_32>(picture.bytesPerLine()), nullptr)) {
        LOG(ERROR) << "The splash picture cannot be decoded: " << png.message;
        png_image_free(&png);
        return {};
    }
    return picture;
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
