/*
 * Turns a collage description into a frame, cell rectangles and rounded outlines, in pixels from
 * the frame's top-left corner. SetCollageInfo checks the grid, stores a clamped copy, then runs
 * Layout and Outline as far as the changes require. Both read the stored copy, and Outline works
 * on the rectangles Layout made, so this order must stay. The getters hand out the cached results.
 */
#include "CollageHelper.h"

#include <PictureCore/CollageInfo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Zantro::Varnel::VarnelCollage {

namespace {

constexpr double SAME_VALUE = 1e-5;

// ceil of a product that floating point may leave a hair above a whole number (0.3 x 100 / 10).
double CeilPixels(double value)
{
    return std::ceil(value - 1e-9);
}

} // namespace

ICollageHelper::~ICollageHelper() = default;

struct CollageHelper::Impl
{
    QRectF frame;
    double spacing = 0;
    std::vector<QRectF> cells;
    std::vector<QPainterPath> outlines;
    std::unique_ptr<PictureCore::CollageInfo> info;

    void Layout();
    void Outline();
};

// A 2 x 2 grid with CellWidth 100 and spacing 0.5 gives a 200 x 200 frame, a gap of 0.5 * 200 / 10
// = 10 pixels and cells 85 wide. A cell spanning indices 0 to 1 starts at x 10 and is 85 * 2 + 10
// = 180 wide, because it swallows the gap between its columns, which leaves the 10 pixel border on
// the right.
void CollageHelper::Impl::Layout()
{
    const auto& grid = info->grid;
    const int width = grid.Cols * grid.CellWidth;
    const int height = grid.Rows * grid.CellWidth;
    frame = QRectF(0, 0, width, height);
    spacing = CeilPixels(info->spacing * std::min(width, height) / 10.0);
    const double cw = (width - 2 * spacing - (grid.Cols - 1) * spacing) / grid.Cols;
    const double ch = (height - 2 * spacing - (grid.Rows - 1) * spacing) / grid.Rows;
    cells.clear();
    for (const auto& cell : grid.Cells) {
        const int r0 = cell.front() / grid.Cols, c0 = cell.front() % grid.Cols;
        const int r1 = cell.back() / grid.Cols, c1 = cell.back() % grid.Cols;
        cells.emplace_back(cw * c0 + spacing * (c0 + 1), ch * r0 + spacing * (r0 + 1),
                           cw * (c1 - c0 + 1) + spacing * (c1 - c0), ch * (r1 - r0 + 1) + spacing * (r1 - r0));
    }
}

void CollageHelper::Impl::Outline()
{
    outlines.clear();
    for (const QRectF& r : cells) {
        // Full rounding gives half the shorter side, so an 80 x 40 cell gets a radius of 20.
        const double radius = std::min(r.width(), r.height()) * info->rounding * 0.5;
        QPainterPath path;
        path.addRoundedRect(r, radius, radius, Qt::AbsoluteSize);
        outlines.push_back(path);
    }
}

CollageHelper::CollageHelper() : d(std::make_unique<Impl>()) {}

CollageHelper::CollageHelper(const PictureCore::CollageInfo& info) : CollageHelper()
{
    SetCollageInfo(info);
}

CollageHelper::~CollageHelper() = default;

// Null until a description is set. Each accepted SetCollageInfo replaces the object, so don't keep
// the pointer across that call.
PictureCore::CollageInfo* CollageHelper::GetInfo()
{
    return d->info.get();
}

const PictureCore::CollageInfo* CollageHelper::GetInfo() const
{
    return d->info.get();
}

PictureCore::CollageInfo* CollageHelper::GetCollageInfo()
{
    return d->info.get();
}

const PictureCore::CollageInfo* CollageHelper::GetCollageInfo() const
{
    return d->info.get();
}

QRectF CollageHelper::GetRect() const
{
    return d->frame;
}

const std::vector<QPainterPath>& CollageHelper::GetCellPaths()
{
    return d->outlines;
}

double CollageHelper::GetSpacing() const
{
    return d->spacing;
}

const std::vector<QRectF>& CollageHelper::GetCellRects() const
{
    return d->cells;
}

void CollageHelper::SetCollageInfo(const PictureCore::CollageInfo& info)
{
    if (!info.grid.IsWellFormed())
        throw std::invalid_argument("Collage layout \"" + info.name + "\" has a malformed grid");
    auto copy = std::make_unique<PictureCore::CollageInfo>(info);
    // NaN would pass through clamp and make the comparisons below false, so non-finite values
    // become 0 first.
    copy->spacing = std::isfinite(copy->spacing) ? std::clamp(copy->spacing, 0.0, 1.0) : 0.0;
    copy->rounding = std::isfinite(copy->rounding) ? std::clamp(copy->rounding, 0.0, 1.0) : 0.0;
    const bool held = d->info != nullptr;
    const bool gridChanged =
        !held || d->info->grid != copy->grid || std::abs(d->info->spacing - copy->spacing) > SAME_VALUE;
    const bool roundingChanged = !held || std::abs(d->info->rounding - copy->rounding) > SAME_VALUE;
    d->info = std::move(copy);
    if (gridChanged)
        d->Layout();
    // The outlines follow the cell rectangles, so a new layout rebuilds them even when the
    // rounding is the same.
    if (gridChanged || roundingChanged)
        d->Outline();
}

} // namespace Zantro::Varnel::VarnelCollage
