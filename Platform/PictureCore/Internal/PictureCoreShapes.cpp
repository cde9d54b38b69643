#include "PictureCoreImpl.h"
#include "PictureCoreSupport.h"

#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/PictureCoreException.h>

#include <algorithm>

namespace Zantro::PictureCore::Internal {

namespace {

// One pixel more (grow) or less of a grey mask at its edges: the largest or smallest value of
// each 3 x 3 neighbourhood, in two separable passes.
QImage MorphOnce(const QImage& mask, bool grow)
{
    const int w = mask.width();
    const int h = mask.height();
    auto pick = [grow](uchar a, uchar b) {
        return grow ? std::max(a, b) : std::min(a, b);
    };
    QImage rows(mask.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y) {
        const uchar* in = mask.constScanLine(y);
        uchar* out = rows.scanLine(y);
        for (int x = 0; x < w; ++x)
            out[x] = pick(pick(in[std::max(x - 1, 0)], in[x]), in[std::min(x + 1, w - 1)]);
    }
    QImage result(mask.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y) {
        const uchar* above = rows.constScanLine(std::max(y - 1, 0));
        const uchar* here = rows.constScanLine(y);
        const uchar* below = rows.constScanLine(std::min(y + 1, h - 1));
        uchar* out = result.scanLine(y);
        for (int x = 0; x < w; ++x)
            out[x] = pick(pick(above[x], here[x]), below[x]);
    }
    return result;
}

} // namespace

// --- shapes

void PictureCoreImpl::ApplyShape(const ShapeInfo& shape, boost::intrusive_ptr<IRefCountable>& handle)
{
    if (shape.IsEmpty())
        return;
    ShapeInfo stored = shape;
    int change = IDrawerEventHandler::SHAPE_CHANGE_ADDED;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        auto it = std::find_if(shapes_.begin(), shapes_.end(), [&](const ShapeInfo& s) {
            return stored->GetId() != -1 && s->GetId() == stored->GetId();
        });
        if (it != shapes_.end()) {
            *it = stored;
            change = IDrawerEventHandler::SHAPE_CHANGE_UPDATED;
        } else {
            if (stored->GetId() == -1)
                stored->SetId(nextShapeId_++);
            nextShapeId_ = std::max(nextShapeId_, stored->GetId() + 1);
            shapes_.push_back(stored);
        }
        shapesChanged_ = true;
    }
    handle = new RunHandle();
    PublishShape(stored, change);
    drawerEvents_.HandleChangeToSave(Raised<IDrawerEventHandler::DrawerEventChangeToSave>(__func__, __LINE__));
}

void PictureCoreImpl::AddShapes(const std::vector<ShapeInfo>& shapes)
{
    std::vector<ShapeInfo> added;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        for (const ShapeInfo& shape : shapes) {
            if (shape.IsEmpty())
                continue;
            ShapeInfo stored = shape;
            stored->SetId(nextShapeId_++);
            shapes_.push_back(stored);
            added.push_back(stored);
        }
        shapesChanged_ = shapesChanged_ || !added.empty();
    }
    for (const ShapeInfo& shape : added)
        PublishShape(shape, IDrawerEventHandler::SHAPE_CHANGE_ADDED);
    if (!added.empty())
        drawerEvents_.HandleChangeToSave(Raised<IDrawerEventHandler::DrawerEventChangeToSave>(__func__, __LINE__));
}

void PictureCoreImpl::UpdateShape(const ShapeInfo& shape, boost::intrusive_ptr<IRefCountable>& handle)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        auto it = std::find_if(shapes_.begin(), shapes_.end(),
                               [&](const ShapeInfo& s) { return !shape.IsEmpty() && s->GetId() == shape->GetId(); });
        if (it == shapes_.end())
            throw PictureCoreException() << TagDescription("No shape to update")
                                         << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
        *it = shape;
        shapesChanged_ = true;
    }
    handle = new RunHandle();
    PublishShape(shape, IDrawerEventHandler::SHAPE_CHANGE_UPDATED);
}

void PictureCoreImpl::RemoveShapes(int typeMask)
{
    std::vector<ShapeInfo> removed;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        auto matches = [typeMask](const ShapeInfo& s) {
            return (s->GetType() & typeMask) != 0;
        };
        std::copy_if(shapes_.begin(), shapes_.end(), std::back_inserter(removed), matches);
        shapes_.erase(std::remove_if(shapes_.begin(), shapes_.end(), matches), shapes_.end());
        shapesChanged_ = shapesChanged_ || !removed.empty();
    }
    for (const ShapeInfo& shape : removed)
        PublishShape(shape, IDrawerEventHandler::SHAPE_CHANGE_REMOVED);
    if (!removed.empty())
        drawerEvents_.HandleChangeToSave(Raised<IDrawerEventHandler::DrawerEventChangeToSave>(__func__, __LINE__));
}

int PictureCoreImpl::CountShapes(int typeMask) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return int(std::count_if(shapes_.begin(), shapes_.end(),
                             [typeMask](const ShapeInfo& s) { return (s->GetType() & typeMask) != 0; }));
}

std::vector<ShapeInfo> PictureCoreImpl::ListShapes(int maxCount) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::size_t count = std::min(shapes_.size(), std::size_t(std::max(0, maxCount)));
    return std::vector<ShapeInfo>(shapes_.begin(), shapes_.begin() + std::ptrdiff_t(count));
}

ShapeInfo PictureCoreImpl::GetShape(int shapeId, int) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    for (const ShapeInfo& shape : shapes_) {
        if (shape->GetId() == shapeId)
            return shape;
    }
    return {};
}

// --- selection

boost::intrusive_ptr<const Proc::IDataVideo> PictureCoreImpl::GetSelectionMask(int position) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return states_[IndexOf(position)].mask;
}

void PictureCoreImpl::ChangeSelectionSize(int steps)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        const boost::intrusive_ptr<Proc::IDataVideo> selection = states_[position_].mask;
        if (!selection || steps == 0)
            return;
        QImage mask = runner_.FrameToImage(selection).convertToFormat(QImage::Format_Grayscale8);
        // More passes than the mask is wide change nothing further.
        const long long count = steps < 0 ? -static_cast<long long>(steps) : steps;
        const long long passes = std::min<long long>(count, std::max(mask.width(), mask.height()));
        for (long long i = 0; i < passes; ++i)
            mask = MorphOnce(mask, steps > 0);
        // A new mask, not a changed one: masks handed out stay as they were.
        SetMask(states_[position_], runner_.ImageToFrame(mask, PIX_FMT_GRAY8));
    }
    PublishFrame(IDrawerEventHandler::FRAME_REASON_NONE);
}

} // namespace Zantro::PictureCore::Internal
