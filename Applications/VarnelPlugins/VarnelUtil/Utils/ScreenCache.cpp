#include "ScreenCache.h"

#include <QScreen>

#include <glog/logging.h>

#include <algorithm>
#include <cmath>

namespace Zantro::Varnel {

namespace {

// X11 and Wayland have no Windows-style mode list through Qt; the screen's full resolution is its
// size in device pixels, which differs from its size once Qt scales the picture.
std::vector<QSize> PlatformModes(QScreen* screen)
{
    const double ratio = screen->devicePixelRatio();
    const QSize size = screen->size();
    return {QSize(static_cast<int>(std::lround(size.width() * ratio)),
                  static_cast<int>(std::lround(size.height() * ratio)))};
}

bool IsLandscape(Qt::ScreenOrientation orientation)
{
    return orientation == Qt::LandscapeOrientation || orientation == Qt::InvertedLandscapeOrientation;
}

} // namespace

ScreenCache::ScreenCache() : source_(PlatformModes) {}

ScreenCache::~ScreenCache() = default;

ScreenCache& ScreenCache::Instance()
{
    static ScreenCache* instance = new ScreenCache;
    return *instance;
}

void ScreenCache::SetModeSource(ModeSource source)
{
    source_ = source ? std::move(source) : ModeSource(PlatformModes);
    entries_.clear();
}

QSize ScreenCache::FindMaximum(QScreen* screen) const
{
    const bool landscape = IsLandscape(screen->orientation());
    unsigned maxWidth = 0;
    unsigned maxHeight = 0;
    for (const QSize& mode : source_(screen)) {
        if (mode.width() <= 0 || mode.height() <= 0)
            continue;
        const auto width = static_cast<unsigned>(mode.width());
        const auto height = static_cast<unsigned>(mode.height());
        const bool larger = landscape ? (width > maxWidth || (width == maxWidth && height > maxHeight))
                                      : (height > maxHeight || (height == maxHeight && width > maxWidth));
        if (larger) {
            maxWidth = width;
            maxHeight = height;
        }
    }
    return QSize(static_cast<int>(maxWidth), static_cast<int>(maxHeight));
}

void ScreenCache::Forget(QScreen* screen)
{
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [screen](const Entry& entry) { return entry.screen == screen; });
    if (found != entries_.end())
        entries_.erase(found);
}

void ScreenCache::Watch(QScreen* screen)
{
    if (watched_.contains(screen))
        return;
    watched_.insert(screen);
    const auto forget = [this, screen] {
        Forget(screen);
    };
    connect(screen, &QScreen::geometryChanged, this, forget);
    connect(screen, &QScreen::orientationChanged, this, forget);
    // A screen that goes must not leave its address behind for a later screen to inherit.
    connect(screen, &QObject::destroyed, this, [this, screen] {
        Forget(screen);
        watched_.remove(screen);
    });
}

QPointF ScreenCache::GetScaleFactor(QScreen* screen)
{
    if (!screen)
        return {1.0, 1.0};
    const QSize current = screen->size();
    auto found =
        std::find_if(entries_.begin(), entries_.end(), [screen](const Entry& entry) { return entry.screen == screen; });
    QSize maximum;
    if (found != entries_.end()) {
        maximum = found->maximum;
    } else {
        maximum = FindMaximum(screen);
        entries_.push_back({screen, maximum});
        Watch(screen);
    }
    // No readable mode (or a screen of no size) says nothing about scaling; factors of 0 would
    // shrink every picture the callers multiply by them.
    if (maximum == current || maximum.isEmpty() || current.isEmpty())
        return {1.0, 1.0};
    VLOG(30) << "Screen scaling detected, max: (" << maximum.width() << ", " << maximum.height() << "); current: ("
             << current.width() << ", " << current.height() << ")";
    return {static_cast<double>(maximum.width()) / current.width(),
            static_cast<double>(maximum.height()) / current.height()};
}

} // namespace Zantro::Varnel
