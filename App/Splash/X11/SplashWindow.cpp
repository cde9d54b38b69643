/*
 * Puts the start-up picture on the screen with plain Xlib calls and moves a light, one pixel high,
 * across it. Create opens the connection, copies the image into a server-side pixmap and builds a
 * still unmapped window with that pixmap as its background; Show maps it, and from then on the
 * owner alternates ProcessEvents and NextFrame. The X handles live in Impl, whose destructor
 * releases them. Its broken flag, set when the connection is lost, stops the event loop and the
 * animation and keeps the destructor away from Xlib.
 */
#include "SplashWindow.h"

#include <QImage>

#include <glog/logging.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Zantro::App::Internal {

namespace {

const char WINDOW_TITLE[] = "Zantro Solvari 6";
const char WINDOW_CLASS[] = "Splash";
const char WINDOW_INSTANCE[] = "solvari";

// The running light: a track of 241 x 1 pixels at (15, 148), 61 frames.
constexpr int TRACK_X = 15;
constexpr int TRACK_Y = 148;
constexpr int TRACK_WIDTH = 241;
constexpr int FRAME_COUNT = 61;
constexpr int LIGHT_WIDTH = 48;

// Spreads an 8-bit channel over the bits of a visual's channel mask.
unsigned long ToMask(int value, unsigned long mask)
{
    // Without a set bit the search for the lowest one below would never end.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    const unsigned long maximum = mask >> shift;
    // Scales 0..255 to the channel's range, rounded to nearest. With a 16-bit red mask of 0xF800
    // the shift is 11 and the maximum 31, so 150 becomes (4650 + 127) / 255 = 18, placed at
    // 0x9000.
    return ((static_cast<unsigned long>(value) * maximum + 127) / 255) << shift;
}

unsigned long PixelOf(const Visual* visual, QRgb rgb)
{
    return ToMask(qRed(rgb), visual->red_mask) | ToMask(qGreen(rgb), visual->green_mask) |
           ToMask(qBlue(rgb), visual->blue_mask);
}

void SetAtomProperty(Display* display, Window window, const char* property, const char* value)
{
    Atom atom = XInternAtom(display, value, False);
    XChangeProperty(display, window, XInternAtom(display, property, False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&atom), 1);
}

} // namespace

struct SplashWindow::Impl
{
    Display* display = nullptr;
    Visual* visual = nullptr;
    int depth = 0;
    Window window = 0;
    Pixmap picture = 0;
    GC gc = nullptr;
    int width = 0;
    int height = 0;
    int frame = 0;
    unsigned long lightPixel = 0;
    unsigned long glowPixel = 0;
    bool broken = false;

    ~Impl()
    {
        // After a lost connection Xlib must not be called again; the server has dropped it all.
        if (!display || broken)
            return;
        // Create may give up half-way, so each handle is tested on its own. The connection goes
        // last because the others are freed through it.
        if (gc)
            XFreeGC(display, gc);
        if (picture)
            XFreePixmap(display, picture);
        if (window)
            XDestroyWindow(display, window);
        XCloseDisplay(display);
    }

    bool MakePicture(const QImage& image)
    {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        width = rgb.width();
        height = rgb.height();
        picture = XCreatePixmap(display, DefaultRootWindow(display), width, height, depth);
        // Made for the pixmap but also used to draw on the window: a GC fits any drawable of the
        // same screen and depth.
        gc = XCreateGC(display, picture, 0, nullptr);
        // With 0 bytes per line Xlib works out the line length itself, which is why the buffer is
        // allocated only afterwards.
        XImage* pixels = XCreateImage(display, visual, depth, ZPixmap, 0, nullptr, width, height, 32, 0);
        if (!pixels)
            return false;
        // Must come from malloc, as XDestroyImage releases the buffer together with the image.
        pixels->data = static_cast<char*>(std::malloc(static_cast<size_t>(pixels->bytes_per_line) * height));
        if (!pixels->data) {
            XDestroyImage(pixels);
            return false;
        }
        // XPutPixel takes care of the server's byte order and pixel size, so the loop holds for
        // any depth.
        for (int y = 0; y < height; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < width; ++x)
                XPutPixel(pixels, x, y, PixelOf(visual, line[x]));
        }
        XPutImage(display, picture, gc, pixels, 0, 0, 0, 0, width, height);
        XDestroyImage(pixels);
        return true;
    }

    void MakeWindow()
    {
        const int screen = DefaultScreen(display);
        const int x = (DisplayWidth(display, screen) - width) / 2;
        const int y = (DisplayHeight(display, screen) - height) / 2;

        XSetWindowAttributes attributes{};
        // The server repaints uncovered parts from this background by itself; DrawFrame therefore
        // has to restore the track only.
        attributes.background_pixmap = picture;
        attributes.border_pixel = 0;
        attributes.event_mask = ExposureMask | StructureNotifyMask;
        window = XCreateWindow(display, RootWindow(display, screen), x, y, width, height, 0, depth, InputOutput, visual,
                               CWBackPixmap | CWBorderPixel | CWEventMask, &attributes);

        XStoreName(display, window, WINDOW_TITLE);
        // XStoreName sets the older WM_NAME; window managers that follow EWMH prefer this UTF-8
        // title.
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                        XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(WINDOW_TITLE), std::strlen(WINDOW_TITLE));
        XClassHint classHint{const_cast<char*>(WINDOW_INSTANCE), const_cast<char*>(WINDOW_CLASS)};
        XSetClassHint(display, window, &classHint);

        // Placed where it was asked, at a fixed size, like a popup window.
        XSizeHints* sizeHints = XAllocSizeHints();
        sizeHints->flags = USPosition | PPosition | PSize | PMinSize | PMaxSize;
        sizeHints->x = x;
        sizeHints->y = y;
        sizeHints->width = sizeHints->min_width = sizeHints->max_width = width;
        sizeHints->height = sizeHints->min_height = sizeHints->max_height = height;
        XSetWMNormalHints(display, window, sizeHints);
        XFree(sizeHints);

        // Both properties have to be in place before Show maps the window, since a window manager
        // reads the initial type and state at that moment.
        SetAtomProperty(display, window, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_SPLASH");
        SetAtomProperty(display, window, "_NET_WM_STATE", "_NET_WM_STATE_ABOVE");
        // No frame: flags MWM_HINTS_DECORATIONS, decorations none.
        long motifHints[5] = {2, 0, 0, 0, 0};
        const Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
        // Xlib expects format 32 data as an array of long, even where long has 64 bits. The
        // property's type is the same atom as its name.
        XChangeProperty(display, window, motif, motif, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(motifHints), 5);

        lightPixel = PixelOf(visual, qRgb(255, 255, 255));
        glowPixel = PixelOf(visual, qRgb(150, 200, 255));
    }

    void DrawFrame()
    {
        // The track from the picture, then the light at this frame's place, entering at the
        // left and leaving at the right.
        XCopyArea(display, picture, window, gc, TRACK_X, TRACK_Y, TRACK_WIDTH, 1, TRACK_X, TRACK_Y);
        // The head travels 241 + 48 = 289 pixels in 60 steps. Frame 0 has head 0 and frame 60 has
        // tail 241, both with no light on the track, so the jump back to frame 0 is not seen.
        // Frame 30 has head 144 and tail 96.
        const int head = frame * (TRACK_WIDTH + LIGHT_WIDTH) / (FRAME_COUNT - 1);
        const int tail = head - LIGHT_WIDTH;
        const int left = std::max(tail, 0);
        const int right = std::min(head, TRACK_WIDTH);
        if (right > left) {
            XSetForeground(display, gc, glowPixel);
            XFillRectangle(display, window, gc, TRACK_X + left, TRACK_Y, right - left, 1);
            // The front third of the light, 16 pixels, is white over the bluish glow. At frame 59
            // the head is 284, so the core would start at 268, past the right end 241, while the
            // glow still covers 236 to 241; the test below keeps a negative width from reaching
            // Xlib as a huge unsigned one.
            const int core = std::max(left, head - LIGHT_WIDTH / 3);
            if (right > core) {
                XSetForeground(display, gc, lightPixel);
                XFillRectangle(display, window, gc, TRACK_X + core, TRACK_Y, right - core, 1);
            }
        }
        XFlush(display);
    }
};

SplashWindow::SplashWindow(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

SplashWindow::~SplashWindow() = default;

std::unique_ptr<SplashWindow> SplashWindow::Create(const QImage& picture)
{
    if (picture.isNull()) {
        LOG(WARNING) << "The splash picture cannot be read: the start-up splash is not shown";
        return nullptr;
    }
    // On the heap from the start: the error handler below keeps this address, which does not
    // change when the pointer moves into SplashWindow. Every early return also cleans up through
    // ~Impl.
    auto impl = std::make_unique<Impl>();
    impl->display = XOpenDisplay(nullptr);
    if (!impl->display) {
        LOG(WARNING) << "Cannot open the X display \"" << XDisplayName(nullptr)
                     << "\": the start-up splash is not shown";
        return nullptr;
    }
    // A lost connection ends the splash instead of the program.
    XSetIOErrorExitHandler(
        impl->display, [](Display*, void* data) { static_cast<Impl*>(data)->broken = true; }, impl.get());

    const int screen = DefaultScreen(impl->display);
    impl->visual = DefaultVisual(impl->display, screen);
    impl->depth = DefaultDepth(impl->display, screen);
    // PixelOf computes pixel values straight from the channel masks, which holds for a true-colour
    // visual without any colour map lookup.
    if (impl->visual->c_class != TrueColor) {
        LOG(WARNING) << "The X display has no true-colour visual: the start-up splash is not shown";
        return nullptr;
    }
    if (!impl->MakePicture(picture)) {
        LOG(WARNING) << "Cannot build the splash picture on the X display: the start-up splash is not shown";
        return nullptr;
    }
    impl->MakeWindow();
    XFlush(impl->display);
    return std::unique_ptr<SplashWindow>(new SplashWindow(std::move(impl)));
}

void SplashWindow::Show()
{
    XMapRaised(d->display, d->window);
    // Also flushes the map request. What is drawn before the window is really mapped is lost, and
    // the Expose event that follows the mapping draws it again.
    d->DrawFrame();
}

bool SplashWindow::ProcessEvents(std::chrono::milliseconds timeout)
{
    if (d->broken)
        return false;
    // Events may already sit in Xlib's own queue, where poll on the socket would not see them, so
    // the wait happens only when nothing is pending.
    if (!XPending(d->display)) {
        pollfd connection{ConnectionNumber(d->display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(timeout.count()));
    }
    // XPending itself can discover the lost connection and set the flag, so the flag is tested
    // again before each round.
    while (!d->broken && XPending(d->display)) {
        XEvent event;
        XNextEvent(d->display, &event);
        // The count tells how many Expose events of the same series still follow; drawing at 0
        // redraws once per series.
        if (event.type == Expose && event.xexpose.count == 0)
            d->DrawFrame();
    }
    return !d->broken;
}

void SplashWindow::NextFrame()
{
    if (d->broken)
        return;
    d->frame = (d->frame + 1) % FRAME_COUNT;
    d->DrawFrame();
}

} // namespace Zantro::App::Internal
