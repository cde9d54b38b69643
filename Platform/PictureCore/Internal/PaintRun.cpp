/*
 * Turns the pointer positions of a painting run into changed mask or image pixels, and gives the
 * canvas a patch of what changed. Begin, Continue and Finish branch on Kind(): stamping kinds
 * paint as the points arrive, the wand fills on the click, and outline kinds collect points that
 * Finish fills. Strokes write mask_, except clone strokes, which write painted_; frame_ and
 * baseMask_ are only read. maskChanged_ and pixelsChanged_ decide which frames the run hands out.
 * Begin must come first, as the later calls rely on the stroke, outline and stamp it sets up.
 */
#include "PaintRun.h"

#include "FrameMix.h"
#include "StrokeRaster.h"

#include <PictureCore/PictureCoreException.h>
#include <PictureCore/SettingsPainterClone.h>
#include <PictureCore/SettingsPainterEffectBlender.h>
#include <PictureCore/SettingsPainterOneInputEffect.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>

#include <ConfIface/PixFmtDescription.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>

namespace Zantro::PictureCore::Internal {

using StrokeRaster::Combine;

namespace {

// Throws for an unknown or planar format, because PixelsOf treats a frame as a single matrix of
// whole pixels.
const PixFmtDescription& Describe(const Proc::IDataVideo& frame)
{
    const PixFmtDescription* d = PixFmtDescription::Find(frame.GetPixFmt());
    if (d == nullptr || d->IsPlanar())
        throw PictureCoreException() << TagDescription("Painting needs a packed frame")
                                     << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
    return *d;
}

// A matrix over the pixels of a packed frame (no copy); valid while the frame lives.
cv::Mat PixelsOf(const Proc::IDataVideo& frame)
{
    return PlaneView(frame, CV_8UC(Describe(frame).GetBytesPerPixel(0)));
}

// MAX_POS in either coordinate, or the pair (-1, -1), means no position. A single -1, as in (-1,
// 40), is a real point just outside the image.
bool IsPoint(int x, int y)
{
    return x != IPictureCoreDrawerPainter::MAX_POS && y != IPictureCoreDrawerPainter::MAX_POS && !(x == -1 && y == -1);
}

} // namespace

cv::Mat PaintRun::ColourCache::Get(const boost::intrusive_ptr<const Proc::IDataVideo>& frame)
{
    // Held during the conversion too, so a second caller waits for the result instead of computing
    // it again.
    std::lock_guard<std::mutex> lock(mutex_);
    if (frame != frame_) {
        colour_ = StrokeRaster::ColourOf(PixelsOf(*frame), Describe(*frame));
        // Set after ColourOf has succeeded: if that throws, the cache does not claim colours for a
        // frame it has none of.
        frame_ = frame;
    }
    // The returned matrix shares its pixels with the cache and must not be written to. It outlives
    // Clear, since cv::Mat counts its references.
    return colour_;
}

void PaintRun::ColourCache::Clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    frame_.reset();
    colour_ = cv::Mat();
}

// package_ points into painter_, which keeps it alive, and is null when the painter is no effects
// package.
PaintRun::PaintRun(const boost::intrusive_ptr<ISettingsPainter>& painter, const SettingsBrush& brush,
                   boost::intrusive_ptr<const Proc::IDataVideo> frame, boost::intrusive_ptr<Proc::IDataVideo> mask,
                   boost::intrusive_ptr<const Proc::IFactoryDataVideo> frames, ColourCache& colours, bool wholeImage)
    : colours_(colours), painter_(painter), package_(dynamic_cast<const SettingsPainterEffectsPackage*>(painter.get())),
      brush_(brush), frame_(std::move(frame)), baseMask_(std::move(mask)), frames_(std::move(frames)),
      wholeImage_(wholeImage), look_(CanvasLook(package_))
{}

// A whole-image run reports STROKE_NONE whatever its painter, so pointer positions paint and
// record nothing.
SettingsPainterEffectsPackage::StrokeKind PaintRun::Kind() const
{
    return wholeImage_ || package_ == nullptr ? SettingsPainterEffectsPackage::STROKE_NONE : package_->GetStrokeKind();
}

// Makes the mask on first use, starting from a copy of baseMask_ so that the original stays as it
// was. A run that paints nothing allocates none.
cv::Mat& PaintRun::Mask()
{
    if (mask_.empty()) {
        // The mask is painted in a frame of its own, which the run's end hands over as it is.
        maskFrame_ = NewMaskFrame();
        // mask_ is a view into maskFrame_. copyTo writes through it as long as size and type
        // agree; otherwise it gives mask_ memory of its own, which TakeMaskFrame checks for.
        mask_ = PixelsOf(*maskFrame_);
        if (baseMask_)
            PixelsOf(*baseMask_).copyTo(mask_);
        else
            mask_.setTo(0);
    }
    return mask_;
}

int PaintRun::Value() const
{
    // The painters of background removal write their own mark, whatever the brush's index.
    if (const auto* removal = dynamic_cast<const SettingsPainterSelCommonRemoveBackground*>(package_))
        return removal->GetMarkIndex();
    // An edge-removal brush's index picks the layer it marks; what it marks is smoothed fully.
    if (dynamic_cast<const SettingsPainterEdgeRemove*>(package_))
        return 255;
    const int index = std::clamp(brush_.GetIndex(), 0, 255);
    // Whole-number scaling, rounded down: index 200 at 50 % gives 100, and 255 at 50 % gives 127.
    if (const auto* nonIndexed = dynamic_cast<const SettingsPainterSelBrushNonIndexed*>(package_))
        return index * nonIndexed->GetOpacityPct() / 100;
    return index;
}

// The first point opens a stroke that carries the brush. Later ones join the last stroke, where
// StampTo looks up the start of its segment.
void PaintRun::AddPoint(int x, int y)
{
    if (strokes_.empty())
        strokes_.push_back({{}, brush_});
    strokes_.back().points.push_back({x, y});
}

IPictureCoreDrawerPainter::PaintPatch PaintRun::Begin(int x, int y)
{
    const cv::Point point(x, y);
    switch (Kind()) {
    case SettingsPainterEffectsPackage::STROKE_NONE:
        return {};
    case SettingsPainterEffectsPackage::STROKE_LASSO:
    case SettingsPainterEffectsPackage::STROKE_POLYGON:
    case SettingsPainterEffectsPackage::STROKE_RECTANGLE:
        AddPoint(x, y);
        outline_ = {point};
        return {};
    case SettingsPainterEffectsPackage::STROKE_WAND: {
        AddPoint(x, y);
        const auto& wand = static_cast<const SettingsPainterSelWand&>(*package_);
        cv::Rect area;
        // The colours come from the shared cache, so further clicks on the same frame skip the
        // conversion.
        cv::Mat coverage = StrokeRaster::WandRegion(colours_.Get(frame_), point, wand.GetColorDistance(),
                                                    wand.GetMorphologySettings(), area);
        return MakePatch(FillArea(coverage, area));
    }
    case SettingsPainterEffectsPackage::STROKE_CLONE:
        // Stamps are written to this copy and read from frame_, so overlapping stamps do not pick
        // up pixels the stroke has already cloned.
        painted_ = frame_->Clone(Proc::IDataVideo::CLONE_DEEP);
        paintedPixels_ = PixelsOf(*painted_);
        break;
    case SettingsPainterEffectsPackage::STROKE_POINT:
        AddPoint(x, y);
        return {};
    default:
        break;
    }
    // Reached by the stamp, erase and clone kinds. The stamp is built once here and used for the
    // whole stroke.
    stamp_ = StrokeRaster::MakeStamp(brush_.GetSize(), brush_.GetSmooth());
    AddPoint(x, y);
    // The first disc sits on the first point: a stroke from it to itself.
    return MakePatch(StampTo(point));
}

// Stamps along the segment that ends at `point` and returns the rectangle of changed pixels. The
// point must already be in the stroke: the segment starts at the last but one.
cv::Rect PaintRun::StampTo(cv::Point point)
{
    const auto& points = strokes_.back().points;
    const cv::Point from =
        points.size() > 1 ? cv::Point(points[points.size() - 2].x, points[points.size() - 2].y) : point;
    // An eighth of the brush size, at least one pixel: size 80 gives 10, and size 4 gives 1
    // instead of 0.5.
    const double spacing = std::max(1.0, brush_.GetSize() / 8.0);
    // A position repeated without movement adds no stamps. The first point passes, although its
    // segment also has no length, or a single click would paint nothing.
    if (points.size() > 1 && from == point)
        return {};
    // A stamp reaches the image from up to its half size beyond the edge.
    const Conf::FrameInfo& info = frame_->GetFrameInfo();
    // A stamp 21 wide gives a reach of 11, so for an image 100 wide the centres may lie in an area
    // from x = -11 that is 122 wide.
    const int reach = stamp_.cols / 2 + 1;
    const cv::Rect area(-reach, -reach, int(info.width) + 2 * reach, int(info.height) + 2 * reach);
    const std::vector<cv::Point> centres = StrokeRaster::StampCentres(from, point, spacing, area);
    const int value = Value();
    // cv::Rect's union keeps the other side when one is empty.
    cv::Rect changed;
    if (Kind() == SettingsPainterEffectsPackage::STROKE_CLONE) {
        const auto& clone = static_cast<const SettingsPainterClone&>(*package_);
        const cv::Mat source = PixelsOf(*frame_);
        const cv::Point offset(clone.GetOffsetX(), clone.GetOffsetY());
        for (const cv::Point& centre : centres)
            changed |= StrokeRaster::CloneStamp(paintedPixels_, source, stamp_, centre, offset, value);
        pixelsChanged_ = pixelsChanged_ || !changed.empty();
        return changed;
    }
    // An indexed painter's mask holds marks, which a stroke sets or removes; other masks hold soft
    // coverage, which it raises or lowers.
    const bool erase = Kind() == SettingsPainterEffectsPackage::STROKE_ERASE;
    const Combine combine =
        package_->IsIndexed() ? (erase ? Combine::Unmark : Combine::Mark) : (erase ? Combine::Subtract : Combine::Add);
    cv::Mat& mask = Mask();
    for (const cv::Point& centre : centres)
        changed |= StrokeRaster::ApplyStamp(mask, stamp_, centre, value, combine);
    maskChanged_ = maskChanged_ || !changed.empty();
    return changed;
}

cv::Rect PaintRun::FillArea(cv::Mat& coverage, cv::Rect area)
{
    // Marks are written whole; soft masks get the brush's smoothness at their edge.
    if (!package_->IsIndexed())
        StrokeRaster::Feather(coverage, area, StrokeRaster::FillSigma(brush_.GetSmooth()));
    const Combine combine = package_->IsIndexed() ? Combine::Mark : Combine::Add;
    // The first fill on no mask at all takes the coverage itself as the mask.
    const cv::Rect changed = mask_.empty() && !baseMask_
                                 ? StrokeRaster::MergeIntoEmpty(mask_, coverage, area, Value(), combine)
                                 : StrokeRaster::Merge(Mask(), coverage, area, Value(), combine);
    // Stays set once something has changed: a later fill that changes nothing must not undo it.
    maskChanged_ = maskChanged_ || !changed.empty();
    return changed;
}

IPictureCoreDrawerPainter::PaintPatch PaintRun::Continue(int x, int y)
{
    switch (Kind()) {
    case SettingsPainterEffectsPackage::STROKE_STAMP:
    case SettingsPainterEffectsPackage::STROKE_ERASE:
    case SettingsPainterEffectsPackage::STROKE_CLONE:
        AddPoint(x, y);
        return MakePatch(StampTo(cv::Point(x, y)));
    case SettingsPainterEffectsPackage::STROKE_LASSO:
    case SettingsPainterEffectsPackage::STROKE_POLYGON:
        AddPoint(x, y);
        // The stroke records repeated positions too, but the outline leaves out a point equal to
        // its last.
        if (outline_.back() != cv::Point(x, y))
            outline_.emplace_back(x, y);
        return {};
    case SettingsPainterEffectsPackage::STROKE_RECTANGLE:
        AddPoint(x, y);
        // Keeps only the first corner, so the outline is that corner and the present one however
        // long the drag was.
        outline_.resize(1);
        outline_.emplace_back(x, y);
        return {};
    case SettingsPainterEffectsPackage::STROKE_WAND:
    case SettingsPainterEffectsPackage::STROKE_POINT:
        // The wand's region was chosen by the click; a drag only records its points.
        AddPoint(x, y);
        return {};
    default:
        return {};
    }
}

// Ends the stroke and fills the outline kinds. False means only that an outline was dropped.
bool PaintRun::Finish(int x, int y)
{
    const SettingsPainterEffectsPackage::StrokeKind kind = Kind();
    const bool outline = kind == SettingsPainterEffectsPackage::STROKE_LASSO ||
                         kind == SettingsPainterEffectsPackage::STROKE_POLYGON ||
                         kind == SettingsPainterEffectsPackage::STROKE_RECTANGLE;
    // For outlines the pair (-1, -1) cancels, and the mask is left alone. The stamping and point
    // kinds take it as an end without a further point.
    if (outline && x == -1 && y == -1)
        return false;
    const bool hasPoint = IsPoint(x, y);
    const Conf::FrameInfo& info = frame_->GetFrameInfo();
    const cv::Size size(int(info.width), int(info.height));
    cv::Rect area;
    cv::Mat coverage;
    switch (kind) {
    case SettingsPainterEffectsPackage::STROKE_STAMP:
    case SettingsPainterEffectsPackage::STROKE_ERASE:
    case SettingsPainterEffectsPackage::STROKE_CLONE:
        // Paints the last segment as a drag would; if the pointer has not moved since, StampTo
        // adds nothing.
        if (hasPoint)
            Continue(x, y);
        break;
    case SettingsPainterEffectsPackage::STROKE_POINT: {
        const auto& points = strokes_.back().points;
        if (hasPoint && (points.back().x != x || points.back().y != y))
            AddPoint(x, y);
        break;
    }
    case SettingsPainterEffectsPackage::STROKE_LASSO:
    case SettingsPainterEffectsPackage::STROKE_POLYGON:
        if (hasPoint && outline_.back() != cv::Point(x, y))
            outline_.emplace_back(x, y);
        coverage = StrokeRaster::FillOutline(size, outline_, area);
        FillArea(coverage, area);
        break;
    case SettingsPainterEffectsPackage::STROKE_RECTANGLE: {
        const cv::Point first = outline_.front();
        // Without an end position the last dragged corner counts. If there was no drag either,
        // that is the first corner itself and nothing is filled.
        const cv::Point last = hasPoint ? cv::Point(x, y) : outline_.back();
        // A click without a drag encloses nothing.
        if (first.x != last.x && first.y != last.y) {
            const int radius = static_cast<const SettingsPainterOneInputEffectRectangle&>(*package_).GetRadius();
            coverage = StrokeRaster::FillRoundedRectangle(size, first, last, radius, area);
            FillArea(coverage, area);
        }
        break;
    }
    default:
        break;
    }
    return true;
}

void PaintRun::ClearMask()
{
    cv::Mat& mask = Mask();
    // Counted before the mask is zeroed. Mask() has copied baseMask_ by now, so removing an
    // earlier selection counts as a change and clearing an empty mask does not.
    maskChanged_ = maskChanged_ || cv::countNonZero(mask) > 0;
    mask.setTo(0);
}

void PaintRun::InvertMask()
{
    // Without an earlier mask this starts as all zeros, so inverting selects the whole image at
    // 255. Soft values flip as well: 200 becomes 55.
    cv::Mat& mask = Mask();
    cv::bitwise_not(mask, mask);
    maskChanged_ = true;
}

bool PaintRun::IsLongOperation() const
{
    // Background removal segments or mattes the image when a stroke ends.
    if (dynamic_cast<const SettingsPainterSelCommonRemoveBackground*>(package_))
        return true;
    // The stamping kinds are short because most of their painting is done while the pointer moves.
    switch (Kind()) {
    case SettingsPainterEffectsPackage::STROKE_STAMP:
    case SettingsPainterEffectsPackage::STROKE_ERASE:
    case SettingsPainterEffectsPackage::STROKE_CLONE:
        return false;
    default:
        // Outlines and the wand fill the whole image at the end; whole-image runs render it.
        return true;
    }
}

boost::intrusive_ptr<Proc::IDataVideo> PaintRun::NewMaskFrame() const
{
    const Conf::FrameInfo& info = frame_->GetFrameInfo();
    // Mask() and GetMaskFrame fill the whole frame before it is used; a new caller has to do the
    // same.
    return frames_->CreateFrameToOverwrite(PIX_FMT_GRAY8,
                                           Conf::FrameInfo(info.width, info.height, info.aspectNum, info.aspectDen));
}

// Gives the mask while the run may go on: baseMask_ itself when nothing changed, null when the
// changed mask is all zero, else a copy that later strokes do not touch.
boost::intrusive_ptr<Proc::IDataVideo> PaintRun::GetMaskFrame() const
{
    if (!maskChanged_)
        return baseMask_;
    if (cv::countNonZero(mask_) == 0)
        return {};
    boost::intrusive_ptr<Proc::IDataVideo> frame = NewMaskFrame();
    cv::Mat target = PixelsOf(*frame);
    mask_.copyTo(target);
    return frame;
}

// Hands over the mask's own frame without copying its pixels. mask_ is empty after that, so
// painting on would start again from baseMask_.
boost::intrusive_ptr<Proc::IDataVideo> PaintRun::TakeMaskFrame()
{
    // mask_ may have memory outside maskFrame_, as after a first fill through MergeIntoEmpty; then
    // the result has to be a copy.
    if (!maskChanged_ || !maskFrame_ || mask_.data != PixelsOf(*maskFrame_).data)
        return GetMaskFrame();
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    // An all-zero mask leaves this null, the same answer GetMaskFrame gives.
    if (cv::countNonZero(mask_) > 0)
        frame = std::move(maskFrame_);
    mask_ = cv::Mat();
    maskFrame_.reset();
    return frame;
}

// Gives a smaller copy of the frame, reusing one made before. The result is null when there is
// nothing to reduce, and the caller then has to work with the frame itself.
boost::intrusive_ptr<Proc::IDataVideo> PaintRun::Reduced(const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                                                         const Conf::FrameInfo& size)
{
    const Conf::FrameInfo& info = frame->GetFrameInfo();
    const PixFmtDescription* d = PixFmtDescription::Find(frame->GetPixFmt());
    // The size must fit in both directions and have fewer pixels: 1000 x 800 to 500 x 400 is
    // reduced, 1000 x 800 to itself is not. The products are 64-bit so that large frames do not
    // overflow.
    if (d == nullptr || d->IsPlanar() || size.width == 0 || size.height == 0 || size.width > info.width ||
        size.height > info.height || std::uint64_t(size.width) * size.height >= std::uint64_t(info.width) * info.height)
        return {};
    for (const Reduction& kept : reductions_) {
        const Conf::FrameInfo& reduced = kept.reduced->GetFrameInfo();
        // Matches the frame object and the size, not the pixels: a source changed in place would
        // still get its old reduction.
        if (kept.source == frame && reduced.width == size.width && reduced.height == size.height)
            return kept.reduced;
    }
    boost::intrusive_ptr<Proc::IDataVideo> reduced = frames_->CreateFrame(
        frame->GetPixFmt(), Conf::FrameInfo(size.width, size.height, info.aspectNum, info.aspectDen));
    cv::Mat target = PixelsOf(*reduced);
    // Area averaging blends the source pixels under each target pixel. The target already has the
    // right size and type, so resize writes straight into the new frame.
    cv::resize(PixelsOf(*frame), target, target.size(), 0.0, 0.0, cv::INTER_AREA);
    // The source, its masks, a blender's state and chain result, and a spare: a mask made anew
    // on each step must not pile up.
    constexpr std::size_t KEPT = 6;
    // The list is in order of creation, so a seventh reduction pushes out the oldest, even one
    // used just now.
    if (reductions_.size() == KEPT)
        reductions_.erase(reductions_.begin());
    reductions_.push_back({frame, reduced});
    return reduced;
}

boost::intrusive_ptr<Proc::IDataVideo> PaintRun::GetPaintedFrame() const
{
    // Begin copies the frame before anything is stamped, so the flag, not painted_, tells whether
    // pixels changed. The result is the run's own frame, which further stamps still alter.
    return pixelsChanged_ ? painted_ : nullptr;
}

// Builds the canvas's piece for a changed rectangle: the current pixels, with the mask drawn over
// them where the painter has a look.
IPictureCoreDrawerPainter::PaintPatch PaintRun::MakePatch(cv::Rect changed)
{
    const Conf::FrameInfo& info = frame_->GetFrameInfo();
    const cv::Rect whole(0, 0, int(info.width), int(info.height));
    // Cuts off what lies outside the image, since the region set on the view below is unsigned and
    // must lie within the frame.
    changed &= whole;
    if (changed.empty())
        return {};
    // The mask the canvas shows: the run's own, or the selection a clone stroke keeps.
    const cv::Mat shown = !mask_.empty() || !baseMask_ || !look_ ? mask_ : PixelsOf(*baseMask_);
    // Over a photo shown without a selection, the first mark shades all that it leaves out.
    if (look_ == MaskLook::DIMMED && !mask_.empty() && !baseMask_ && !shownWhole_)
        changed = whole;
    // Remembers that the canvas has had the whole image once, so later strokes send only their own
    // rectangles.
    shownWhole_ = shownWhole_ || changed == whole;
    const boost::intrusive_ptr<const Proc::IDataVideo> source = painted_ ? painted_ : frame_;
    boost::intrusive_ptr<Proc::IDataVideo> view = source->Clone(Proc::IDataVideo::CLONE_VIEW);
    view->SetRegion(std::uint32_t(changed.x), std::uint32_t(changed.y), std::uint32_t(changed.width),
                    std::uint32_t(changed.height));
    PaintPatch patch;
    // The deep copy of the view gives the patch its own pixels: the mask drawn below does not
    // reach the run's frame, and later stamps do not reach the patch.
    patch.frame = view->Clone(Proc::IDataVideo::CLONE_DEEP);
    patch.left = std::uint32_t(changed.x);
    patch.top = std::uint32_t(changed.y);
    // Right and bottom are exclusive: x = 10 with width 5 gives left 10 and right 15.
    patch.right = std::uint32_t(changed.x + changed.width);
    patch.bottom = std::uint32_t(changed.y + changed.height);
    if (look_ && !shown.empty()) {
        const PixFmtDescription& d = Describe(*patch.frame);
        cv::Mat pixels = WritableView(*patch.frame, CV_8UC(d.GetBytesPerPixel(0)));
        // The mask is cut to the same rectangle so that both matrices match in size, and the
        // result is written over the patch's pixels.
        ShowMask(pixels, shown(changed), d, *look_, pixels);
    }
    return patch;
}

// Without a look MakePatch sends plain pixels. A null package passes the first test unmatched, as
// dynamic_cast of null gives null, and is settled by the second.
std::optional<MaskLook> PaintRun::CanvasLook(const SettingsPainterEffectsPackage* package)
{
    if (const auto* removal = dynamic_cast<const SettingsPainterSelCommonRemoveBackground*>(package))
        return removal->IsEdgeStage() ? MaskLook::EDGE : MaskLook::MARKS;
    // A blender's or a face painter's mask says where its effect goes, not what is selected.
    if (package == nullptr || dynamic_cast<const SettingsPainterEffectBlenderBase*>(package))
        return std::nullopt;
    return MaskLook::DIMMED;
}

} // namespace Zantro::PictureCore::Internal
