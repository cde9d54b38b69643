#pragma once

#include <VarnelUtil/DrawingTools/BackgroundJob.h>

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QTransform>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

namespace Zantro::Varnel::VarnelDrawingTools {

// The frames of a marching outline as drawn on a device, each kept as the small tiles its line
// touches: a wide antialiased stroke costs its whole bounding box to fill, a tile only its pixels.
// The frames of a placement are drawn beside the GUI thread, all of them in one job, and hold
// for that placement only; a new placement or a change of the outline forgets them.
class OutlineFrames
{
public:
    // Draws frame `frame` in device pixels, beside the GUI thread: it holds copies only.
    using Draw = std::function<void(QPainter& painter, int frame)>;

    OutlineFrames();

    // The outline now lies at `placement` and covers `area` of the device; at a new placement
    // its frames 0 .. `frames` - 1 are drawn with `draw`.
    void Place(const QTransform& placement, const QRect& area, int frames, Draw draw);
    bool IsPlacedAt(const QTransform& placement) const;
    // The outline changed.
    void Forget();

    // Paints frame `frame` from its tiles; false while the frames are still being drawn, for the
    // caller to draw it itself.
    bool Paint(QPainter& painter, int frame) const;
    // What a change of frame repaints: the tiles of every frame once they are drawn, nothing
    // while they are being drawn (the dashes wait for them).
    QRegion Dirty() const;

private:
    struct Tile
    {
        QPoint at;
        QImage image;
    };
    struct Drawn
    {
        std::vector<std::vector<Tile>> frames;
        QRegion tiles;
    };

    static Drawn DrawAll(const QRect& area, int frames, const Draw& draw);
    void DrawBeside();
    void Take(std::uint64_t generation, const Drawn& drawn);

    QTransform placement_;
    QRect area_;
    int count_ = 0;
    Draw draw_;
    // Bumped by every new placement and change, so that frames of an older one are dropped.
    std::uint64_t generation_ = 0;
    Drawn drawn_;
    bool ready_ = false;
    BackgroundJob<std::uint64_t, Drawn> job_;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
