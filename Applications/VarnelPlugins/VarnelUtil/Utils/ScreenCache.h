#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QObject>
#include <QPointF>
#include <QSet>
#include <QSize>

#include <functional>
#include <vector>

class QScreen;

namespace Zantro::Varnel {

// Whether the system scales a screen's picture: the largest display mode of a screen against the
// size Qt reports for it. The largest mode is cached per screen until the screen's geometry or
// orientation changes. GUI thread only.
class VARNELUTIL_EXPORT ScreenCache : public QObject
{
    Q_OBJECT

public:
    // The display modes a screen offers, in device pixels.
    using ModeSource = std::function<std::vector<QSize>(QScreen*)>;

    static ScreenCache& Instance();

    // Horizontal and vertical factors by which the system scales the screen; (1, 1) for a null
    // screen, an unscaled one, or one whose modes cannot be read. Never 0.
    QPointF GetScaleFactor(QScreen* screen);

    // Replaces where the modes come from and empties the cache; an empty source restores the
    // platform's own.
    void SetModeSource(ModeSource source);

private:
    ScreenCache();
    ~ScreenCache() override;

    QSize FindMaximum(QScreen* screen) const;
    void Forget(QScreen* screen);
    void Watch(QScreen* screen);

    struct Entry
    {
        QScreen* screen;
        QSize maximum;
    };
    std::vector<Entry> entries_;
    QSet<QScreen*> watched_;
    ModeSource source_;
};

} // namespace Zantro::Varnel
