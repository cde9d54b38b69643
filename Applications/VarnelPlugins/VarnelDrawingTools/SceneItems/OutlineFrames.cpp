/*
 * Renders an animated outline ahead of time in a background job and plays it back from small image
 * tiles. Place records where the outline lies and starts the job, Take accepts the result, and
 * Paint and Dirty then serve from it. The generation number ties a result to the placement it was
 * drawn for. Place must come before Paint, since with no area Paint draws nothing and still
 * returns true.
 */
#include "OutlineFrames.h"

#include <QPainter>

#include <algorithm>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {

constexpr int TILE = 16;

// The image is premultiplied, so a fully transparent pixel is exactly 0 and one comparison per
// pixel is enough.
bool IsBlank(const QImage& image, const QRect& rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + rect.left();
        if (std::any_of(row, row + rect.width(), [](QRgb p) { return p != 0; }))
            return false;
    }
    return true;
}

} // namespace

OutlineFrames::OutlineFrames()
    : job_([this](const std::uint64_t& generation, const Drawn& drawn) { Take(generation, drawn); })
{}

void OutlineFrames::Place(const QTransform& placement, const QRect& area, int frames, Draw draw)
{
    // The outline itself is not compared: a changed shape within the same area needs Forget first,
    // or the old frames are kept.
    if (area_ == area && IsPlacedAt(placement))
        return;
    placement_ = placement;
    area_ = area;
    count_ = frames;
    draw_ = std::move(draw);
    ++generation_;
    drawn_ = {};
    ready_ = false;
    DrawBeside();
}

bool OutlineFrames::IsPlacedAt(const QTransform& placement) const
{
    return !area_.isNull() && qFuzzyCompare(placement_, placement);
}

void OutlineFrames::Forget()
{
    area_ = QRect();
    draw_ = nullptr;
    ++generation_;
    drawn_ = {};
    ready_ = false;
}

bool OutlineFrames::Paint(QPainter& painter, int frame) const
{
    if (area_.isEmpty())
        return true; // off the device
    if (!ready_ || frame < 0 || frame >= int(drawn_.frames.size()))
        return false;
    for (const Tile& tile : drawn_.frames[std::size_t(frame)])
        painter.drawImage(tile.at, tile.image);
    return true;
}

QRegion OutlineFrames::Dirty() const
{
    return ready_ ? drawn_.tiles : QRegion();
}

void OutlineFrames::DrawBeside()
{
    if (area_.isEmpty() || !draw_)
        return;
    // One job at a time: one for an older placement ends first, then this one starts.
    job_.Start(generation_, [area = area_, frames = count_, draw = draw_] { return DrawAll(area, frames, draw); });
}

void OutlineFrames::Take(std::uint64_t generation, const Drawn& drawn)
{
    // A result for an older generation is thrown away, and the current placement, if there is one,
    // is drawn instead.
    if (generation != generation_) {
        DrawBeside();
        return;
    }
    drawn_ = drawn;
    ready_ = true;
}

OutlineFrames::Drawn OutlineFrames::DrawAll(const QRect& area, int frames, const Draw& draw)
{
    Drawn drawn;
    for (int frame = 0; frame < frames; ++frame) {
        QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.translate(-area.topLeft());
        draw(p, frame);
        p.end();
        std::vector<Tile>& tiles = drawn.frames.emplace_back();
        std::vector<QRect> rects;
        for (int y = 0; y < image.height(); y += TILE)
            for (int x = 0; x < image.width(); x += TILE) {
                // Edge tiles are cut to the image: a width of 40 gives columns of 16, 16 and 8
                // pixels.
                const QRect rect = QRect(x, y, TILE, TILE) & image.rect();
                if (!IsBlank(image, rect)) {
                    tiles.push_back({area.topLeft() + rect.topLeft(), image.copy(rect)});
                    rects.emplace_back(tiles.back().at, rect.size());
                }
            }
        // One frame's tiles are sorted and apart, as a region's rectangles must be.
        QRegion region;
        region.setRects(rects.data(), int(rects.size()));
        // The union covers all frames because a repaint must also clear tiles that only the
        // previous frame touched.
        drawn.tiles |= region;
    }
    return drawn;
}

} // namespace Zantro::Varnel::VarnelDrawingTools
