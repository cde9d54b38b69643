#include "OutlineFrames.h"

#include <QPainter>

#include <algorithm>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {

constexpr int TILE = 16;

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

void OutlineFrames::Place(const QTransform& placement, const QRect& area)
{
    if (area_ == area && IsPlacedAt(placement))
        return;
    placement_ = placement;
    area_ = area;
    frames_.clear();
    tiles_ = QRegion();
}

bool OutlineFrames::IsPlacedAt(const QTransform& placement) const
{
    return !area_.isNull() && qFuzzyCompare(placement_, placement);
}

void OutlineFrames::Forget()
{
    area_ = QRect();
    frames_.clear();
    tiles_ = QRegion();
}

void OutlineFrames::Paint(QPainter& painter, int frame, const Draw& draw)
{
    if (area_.isEmpty())
        return; // off the device
    auto held = frames_.find(frame);
    if (held == frames_.end()) {
        QImage drawn(area_.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter p(&drawn);
        p.translate(-area_.topLeft());
        draw(p, frame);
        p.end();
        held = frames_.emplace(frame, Cut(drawn)).first;
        std::vector<QRect> rects;
        for (const Tile& tile : held->second)
            rects.emplace_back(tile.at, tile.image.size());
        QRegion region;
        region.setRects(rects.data(), static_cast<int>(rects.size()));
        tiles_ |= region;
    }
    for (const Tile& tile : held->second)
        painter.drawImage(tile.at, tile.image);
}

QRegion OutlineFrames::Dirty(int frames) const
{
    return static_cast<int>(frames_.size()) < frames ? QRegion(area_) : tiles_;
}

std::vector<OutlineFrames::Tile> OutlineFrames::Cut(const QImage& drawn) const
{
    std::vector<Tile> tiles;
    for (int y = 0; y < drawn.height(); y += TILE)
        for (int x = 0; x < drawn.width(); x += TILE) {
            const QRect rect = QRect(x, y, TILE, TILE) & drawn.rect();
            if (!IsBlank(drawn, rect))
                tiles.push_back({area_.topLeft() + rect.topLeft(), drawn.copy(rect)});
        }
    return tiles;
}

} // namespace Zantro::Varnel::VarnelDrawingTools
