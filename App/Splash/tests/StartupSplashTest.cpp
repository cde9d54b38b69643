/*
 * Runs the start-up splash against a real X server and looks at the result through a second
 * connection. The fixture starts Xvfb once and puts its number into DISPLAY; each of its cases
 * then forks a child with EXPECT_EXIT, where an Observer lists windows, reads their attributes and
 * grabs their pixels while the splash thread works. That thread keeps its own time, so checks
 * either poll with WaitUntil or watch for a fixed while. The last case needs no server and matches
 * the logged warnings instead.
 */
#include <Splash/StartupSplash.h>

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

constexpr int SCREEN_WIDTH = 1280;
constexpr int SCREEN_HEIGHT = 1024;
constexpr int PICTURE_WIDTH = 800;
constexpr int PICTURE_HEIGHT = 198;
// The track row and the title repeat the values in SplashWindow.cpp and have to change together
// with them.
constexpr int TRACK_Y = 148;
const char SPLASH_TITLE[] = "Zantro Solvari 6";

// A private X server for the tests: Xvfb picks a free display number and reports it when it is
// ready to take connections.
class VirtualDisplay
{
public:
    static bool Start()
    {
        int ready[2];
        if (pipe(ready) != 0)
            return false;
        // The child inherits the write end under the same number, so that number can go on the
        // command line.
        const std::string fd = std::to_string(ready[1]);
        const std::string screen = std::to_string(SCREEN_WIDTH) + "x" + std::to_string(SCREEN_HEIGHT) + "x24";
        const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                              screen.c_str(), "-nolisten",  "tcp",      nullptr};
        const int spawned = posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ);
        // With the parent's copy closed, the read below ends when Xvfb exits without reporting;
        // otherwise it would wait forever.
        close(ready[1]);
        if (spawned != 0) {
            close(ready[0]);
            pid_ = 0;
            return false;
        }
        std::string number;
        char c;
        while (read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(ready[0]);
        // Nothing was reported, so the process is ended and reaped and the suite is skipped.
        if (number.empty()) {
            Stop();
            return false;
        }
        // A reported "99" becomes ":99". Both the splash and the Observer open the display named
        // here, and forked children inherit it.
        setenv("DISPLAY", (":" + number).c_str(), 1);
        return true;
    }

    static void Stop()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = 0;
    }

private:
    static inline pid_t pid_ = 0;
};

// Looks at the screen from a connection of its own, as another program would.
class Observer
{
public:
    // The X error handler is one per process, so this one also covers the splash thread's
    // connection.
    Observer() : display_(XOpenDisplay(nullptr))
    {
        // A window may go between listing it and asking about it; that is no failure here.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ~Observer()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    bool IsOpen() const { return display_ != nullptr; }

    // The top-level windows titled like the splash; `viewableOnly` leaves out unmapped ones.
    std::vector<Window> SplashWindows(bool viewableOnly)
    {
        std::vector<Window> found;
        Window root, parent;
        Window* children = nullptr;
        unsigned count = 0;
        // Only direct children of the root are listed, which is where the splash stays as long as
        // no window manager puts it into a frame.
        XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
        for (unsigned i = 0; i < count; ++i) {
            char* name = nullptr;
            if (XFetchName(display_, children[i], &name) && name) {
                const bool titled = std::string(name) == SPLASH_TITLE;
                XFree(name);
                XWindowAttributes attributes;
                if (titled && XGetWindowAttributes(display_, children[i], &attributes) &&
                    (!viewableOnly || attributes.map_state == IsViewable))
                    found.push_back(children[i]);
            }
        }
        if (children)
            XFree(children);
        return found;
    }

    XWindowAttributes Attributes(Window window)
    {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_, window, &attributes);
        return attributes;
    }

    QImage Grab(Window window)
    {
        // Fails while the window is not viewable. The null image returned then has not the size of
        // a splash picture, so a caller that polls simply tries again.
        XImage* pixels = XGetImage(display_, window, 0, 0, PICTURE_WIDTH, PICTURE_HEIGHT, AllPlanes, ZPixmap);
        if (!pixels)
            return QImage();
        QImage image(PICTURE_WIDTH, PICTURE_HEIGHT, QImage::Format_RGB32);
        for (int y = 0; y < PICTURE_HEIGHT; ++y)
            for (int x = 0; x < PICTURE_WIDTH; ++x) {
                const unsigned long pixel = XGetPixel(pixels, x, y);
                // Red, green and blue sit in the three low bytes on the 24-bit screen that Start
                // asks for.
                image.setPixel(x, y, qRgb((pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff));
            }
        XDestroyImage(pixels);
        return image;
    }

private:
    Display* display_;
};

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the clock, so it is checked at least once, even with a
    // timeout of zero.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// The picture shown, apart from the track of the running light: one of the splash pictures.
bool ShowsASplashPicture(const QImage& shown)
{
    for (int number = 1; number <= 4; ++number) {
        // The same conversion as in MakePicture, and Grab returns this format too, so the pixels
        // can be compared directly.
        const QImage picture =
            QImage(QString(SPLASH_PICTURES_DIR "/splash%1.png").arg(number)).convertToFormat(QImage::Format_RGB32);
        // The sizes come first, as the loops use the picture's coordinates on both images. The
        // flag in the loop conditions stops the comparison at the first difference.
        bool same = picture.size() == shown.size();
        for (int y = 0; same && y < picture.height(); ++y)
            for (int x = 0; same && x < picture.width(); ++x)
                same = y == TRACK_Y || picture.pixel(x, y) == shown.pixel(x, y);
        if (same)
            return true;
    }
    return false;
}

QImage TrackRow(const QImage& image)
{
    return image.copy(0, TRACK_Y, PICTURE_WIDTH, 1);
}

// The splash exists once per process, so every case runs in a process of its own. A failed
// check is printed and ends the child with code 1.
#define CHECK_IN_CHILD(condition)                                                                                      \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                         \
            std::_Exit(1);                                                                                             \
        }                                                                                                              \
    } while (false)

class StartupSplashOnDisplay : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { started_ = VirtualDisplay::Start(); }
    static void TearDownTestSuite() { VirtualDisplay::Stop(); }

    void SetUp() override
    {
        if (!started_)
            GTEST_SKIP() << "Xvfb is not available";
        // In this style the child is forked on the spot and runs the statement at once, so it uses
        // the server already running instead of starting the test program again.
        GTEST_FLAG_SET(death_test_style, "fast");
    }

    static inline bool started_ = false;
};

[[noreturn]] void ShowAndHide()
{
    Observer observer;
    CHECK_IN_CHILD(observer.IsOpen());
    StartupSplash splash;
    // A Hide before any Show changes nothing for the Show that follows.
    splash.Hide();
    splash.Show();
    // A second handle must not make a second window; the shared state already says shown. The
    // count of windows below checks this.
    StartupSplash().Show();
    CHECK_IN_CHILD(WaitUntil([&] { return !observer.SplashWindows(true).empty(); }, 10s));
    // Gives a second window, if there were one, time to appear before the count, which includes
    // unmapped windows.
    std::this_thread::sleep_for(200ms);
    const std::vector<Window> windows = observer.SplashWindows(false);
    CHECK_IN_CHILD(windows.size() == 1);

    const XWindowAttributes attributes = observer.Attributes(windows[0]);
    CHECK_IN_CHILD(attributes.width == PICTURE_WIDTH && attributes.height == PICTURE_HEIGHT);
    // For the 1280 x 1024 screen and the 800 x 198 picture this gives x = 240 and y = 413.
    CHECK_IN_CHILD(attributes.x == (SCREEN_WIDTH - PICTURE_WIDTH) / 2);
    CHECK_IN_CHILD(attributes.y == (SCREEN_HEIGHT - PICTURE_HEIGHT) / 2);
    CHECK_IN_CHILD(WaitUntil([&] { return ShowsASplashPicture(observer.Grab(windows[0])); }, 5s));

    const QImage firstTrack = TrackRow(observer.Grab(windows[0]));
    // Two seconds span some 44 frames of about 45 ms. Single grabs can be equal, for instance in
    // the two frames without a light, so the check waits for one that differs.
    CHECK_IN_CHILD(WaitUntil([&] { return TrackRow(observer.Grab(windows[0])) != firstTrack; }, 2s));

    // Any handle hides the one window.
    StartupSplash().Hide();
    // Hide only clears a flag, so the end has to be awaited. Unmapped windows count here: the
    // window must be destroyed, not merely hidden.
    CHECK_IN_CHILD(WaitUntil([&] { return observer.SplashWindows(false).empty(); }, 5s));

    // Shown once per process.
    splash.Show();
    // Leaves time for a window that should not come; the state still remembers the first start.
    std::this_thread::sleep_for(500ms);
    CHECK_IN_CHILD(observer.SplashWindows(false).empty());
    // Leaves without running static destructors or the suite's teardown, which belongs to the
    // parent process and would stop its server.
    std::_Exit(0);
}

} // namespace

TEST_F(StartupSplashOnDisplay, ShowsThePictureCentredWithARunningLightAndHidesIt)
{
    // A failed check ends the child with code 1, so code 0 means that the whole sequence held.
    EXPECT_EXIT(ShowAndHide(), ::testing::ExitedWithCode(0), "");
}

namespace {

[[noreturn]] void HideBeforeTheWindowExists()
{
    Observer observer;
    CHECK_IN_CHILD(observer.IsOpen());
    StartupSplash splash;
    splash.Show();
    splash.Hide();
    const auto end = std::chrono::steady_clock::now() + 1500ms;
    while (std::chrono::steady_clock::now() < end) {
        // Only viewable windows count as a failure here: the splash thread may already have
        // created the window, unmapped, before it looks at the cleared flag.
        CHECK_IN_CHILD(observer.SplashWindows(true).empty());
        std::this_thread::sleep_for(20ms);
    }
    // In the end even the unmapped window must be gone.
    CHECK_IN_CHILD(WaitUntil([&] { return observer.SplashWindows(false).empty(); }, 5s));
    std::_Exit(0);
}

} // namespace

TEST_F(StartupSplashOnDisplay, HideBeforeTheWindowExistsLeavesNoWindow)
{
    EXPECT_EXIT(HideBeforeTheWindowExists(), ::testing::ExitedWithCode(0), "");
}

namespace {

// Without a display that answers, the reason is logged and the child lives on.
[[noreturn]] void ShowOnDisplay(const char* display)
{
    if (display)
        setenv("DISPLAY", display, 1);
    else
        unsetenv("DISPLAY");
    // With DISPLAY unset, Show itself logs the warning and starts no thread. With a display name
    // that does not answer, the thread starts and SplashWindow::Create logs it, which is why the
    // child waits before leaving.
    StartupSplash().Show();
    // Time for the splash thread to find that the display does not answer.
    std::this_thread::sleep_for(1s);
    std::_Exit(0);
}

} // namespace

TEST(StartupSplashWithoutDisplay, ShowsNothingAndSaysSo)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    // The pattern is matched against the child's standard error output; the parentheses are
    // escaped because it is a regular expression.
    EXPECT_EXIT(ShowOnDisplay(nullptr), ::testing::ExitedWithCode(0),
                "No X display is set \\(DISPLAY\\): the start-up splash is not shown");
    EXPECT_EXIT(ShowOnDisplay(":9999"), ::testing::ExitedWithCode(0),
                "Cannot open the X display \":9999\": the start-up splash is not shown");
}
