#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QTransform>

#include <functional>
#include <map>
#include <vector>

class QPainter;

namespace Zantro::Varnel::VarnelDrawingTools {

// The frames of a marching outline as drawn on a device, each kept as the small tiles its line
// touches: a wide antialiased stroke costs its whole bounding box to fill, a tile only its pixels.
// Frames hold for one placement of the outline on the device; a new placement forgets them.
class OutlineFrames
{
public:
    // Draws frame `frame` in device pixels.
    using Draw = std::function<void(QPainter& painter, int frame)>;

    // The outline now lies at `placement` and covers `area` of the device.
    void Place(const QTransform& placement, const QRect& area);
    bool IsPlacedAt(const QTransform& placement) const;
    // The outline changed.
    void Forget();

    // Paints frame `frame`, drawing it first with `draw` when it is not held.
    void Paint(QPainter& painter, int frame, const Draw& draw);
    // What a change of frame repaints: the tiles of every held frame once `frames` of them are
    // held, else the whole area.
    QRegion Dirty(int frames) const;

private:
    struct Tile
    {
        QPoint at;
        QImage image;
    };

    std::vector<Tile> Cut(const QImage& drawn) const;

    QTransform placement_;
    QRect area_;
    std::map<int, std::vector<Tile>> frames_;
    QRegion tiles_;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
