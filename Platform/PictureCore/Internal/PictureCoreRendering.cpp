/*
 * Paints shapes onto the image and turns the result, or a new blank frame, into history entries.
 * DrawPicture composes one shape's picture with the help of ShapeOf, Silhouette and ShadowOffset,
 * and MergeShape uses it to bake that shape into the pixels. RenderShapes leaves the painting to a
 * renderer instead: it takes a snapshot under mutex_, works without the lock, and pushes its
 * result if the current entry is still the one it started from. Methods that add an entry publish
 * the change after releasing their lock and trim the history last. RenderScene and GetSceneImage
 * read the scene without adding an entry.
 */
#include "PictureCoreImpl.h"
#include "PictureCoreSupport.h"

#include <PictureCore/ForegroundInfo.h>
#include <PictureCore/IDrawable.h>
#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/IShapeRenderer.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/PixmapInfo.h>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>
#include <opencv2/imgproc.hpp>

#include <QBitmap>
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace Zantro::PictureCore::Internal {

namespace {

// The look the canvas gives a pasted picture, in the picture's own pixels: its corners rounded
// by `rounding` of half its shorter side (a rectangular picture only), its outline a pen of
// `outlineThickness` of its shorter shown side whose outer half shows, and a drop shadow of
// alpha 180 offset by 5 % of its shorter shown side (at least 5 pixels), blurred by
// `shadowBlur` times ten offsets.
constexpr int SHADOW_ALPHA = 180;
constexpr double SHADOW_OFFSET_RATIO = 0.05;
constexpr double SHADOW_OFFSET_MIN = 5.0;
constexpr double EPSILON = 1e-5;

// Turns one axis of the shadow direction into whole pixels. The fraction is cut off, so an offset
// of 7.8 gives 7 forward and -7 backward; a direction that is neither of the two gives 0, which
// leaves that axis unshifted.
int ShadowOffset(int direction, double offset)
{
    using Rendering = PixmapInfoDetails::RenderingType;
    return direction == Rendering::SHADOW_FORWARD    ? int(offset)
           : direction == Rendering::SHADOW_BACKWARD ? -int(offset)
                                                     : 0;
}

// The outline of the picture's opaque part, in its pixels.
QPainterPath ShapeOf(const QImage& picture, bool rectangular, double radius)
{
    QPainterPath path;
    // A rectangular picture is outlined by its bounds, whatever its alpha holds; a radius of 0
    // gives square corners.
    if (rectangular) {
        path.addRoundedRect(QRectF(picture.rect()), radius, radius);
        return path;
    }
    // The region made from the alpha mask enters the path as many separate rectangles. Without
    // simplified() a pen would also stroke the edges where those rectangles meet inside the shape.
    path.addRegion(QRegion(QBitmap::fromImage(picture.createAlphaMask())));
    return path.simplified();
}

// `picture` in the colour `colour` where it is opaque, blurred by `radius` pixels.
QImage Silhouette(const QImage& picture, const QColor& colour, double radius)
{
    // The image grows by the radius on each side so that the blur has room to spread past the
    // picture's edge. A 100 x 60 picture with radius 24.5 gets a margin of 25 and becomes 150 x
    // 110. DrawPicture works the margin back out from the widths, so it must stay equal on both
    // sides.
    const int margin = int(std::ceil(radius));
    // Premultiplied pixels keep the blur from mixing in the colour of fully transparent
    // neighbours, which would tint the soft edge.
    QImage out(picture.width() + 2 * margin, picture.height() + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    {
        QPainter painter(&out);
        painter.drawImage(margin, margin, picture);
        // SourceIn replaces the colour and multiplies the new alpha by the one already there: a
        // fill of alpha 180 over a half transparent pixel leaves about 90, and transparent pixels
        // stay transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(out.rect(), colour);
    }
    // With a zero radius sigma would be 0 too, and OpenCV can't derive a kernel from an empty size
    // and a zero sigma. The silhouette then keeps its hard edge.
    if (radius > 0) {
        // The matrix borrows the image's memory and row stride, so the blur writes straight into
        // the image. The painter has to be finished by then, which is why it lives in its own
        // block above.
        cv::Mat pixels(out.height(), out.width(), CV_8UC4, out.bits(), std::size_t(out.bytesPerLine()));
        cv::GaussianBlur(pixels, pixels, cv::Size(0, 0), radius / 2.0);
    }
    return out;
}

// How a shape's picture sits on the image: centred on the shape's position, turned by its
// angle and scaled by its scale, with its opacity; a pasted picture with its rounding, outline
// and shadow.
void DrawPicture(QImage& target, const QImage& given, const ShapeInfoBase& shape)
{
    // A ForegroundInfo shape brings a scale but no opacity, so it is drawn fully opaque; any other
    // kind that is not a PixmapInfo keeps the defaults set here.
    ScaleType scale;
    double opacity = 1.0;
    QImage picture = given;
    const auto* pixmap = shape.As<PixmapInfo>();
    if (pixmap) {
        scale = pixmap->scale;
        opacity = pixmap->rendering.opacity / 255.0;
    } else if (const auto* foreground = shape.As<ForegroundInfo>()) {
        scale = foreground->scale;
    }
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    // The opacity holds for everything this painter draws, so shadow, outline and picture fade
    // together.
    painter.setOpacity(opacity);
    // Positions are fractions of the target's size: x = 0.25 on an image 800 pixels wide puts the
    // centre at 200. The same record therefore fits an image of any size.
    const QPointF centre(shape.GetPosition().x * target.width(), shape.GetPosition().y * target.height());
    // The painter's origin is moved to the shape's centre, so the picture starts half its size up
    // and to the left. Rotation and scaling then work around the centre.
    const QPointF corner(-picture.width() / 2.0, -picture.height() / 2.0);
    QPainterPath outline;
    QPen pen;
    if (pixmap) {
        const auto& rendering = pixmap->rendering;
        const bool rectangular = rendering.rectangular;
        const double shorter = std::min(picture.width(), picture.height());
        if (rectangular && rendering.rounding > EPSILON) {
            // Half the shorter side is the largest radius that fits, so a rounding above 1 acts
            // like 1. A 200 x 100 picture with rounding 0.4 gets a radius of 20.
            const double radius = std::min(shorter * rendering.rounding * 0.5, shorter * 0.5);
            QImage rounded(picture.size(), QImage::Format_ARGB32_Premultiplied);
            rounded.fill(Qt::transparent);
            QPainter clip(&rounded);
            clip.setRenderHint(QPainter::Antialiasing);
            clip.setClipPath(ShapeOf(picture, true, radius));
            clip.drawImage(0, 0, picture);
            // Painting has to end before the image is shared with `picture`, which the silhouette
            // and the final draw read from here on.
            clip.end();
            picture = rounded;
            outline = ShapeOf(picture, true, radius);
        } else if (rendering.outlineThickness > EPSILON) {
            outline = ShapeOf(picture, rectangular, 0.0);
        }
        // The shorter side as it appears on the image: an 800 x 400 picture at scale 0.5 shows as
        // 400 x 200, which gives 200.
        const double shown = std::min(picture.width() * scale.x, picture.height() * scale.y);
        if (rendering.outlineThickness > EPSILON) {
            const auto& c = rendering.outlineColor;
            pen = QPen(QColor(c[0], c[1], c[2], c[3]), rendering.outlineThickness * shown, Qt::SolidLine, Qt::SquareCap,
                       Qt::RoundJoin);
        }
        if (rendering.shadowEnabled) {
            // A shown side of 200 gives an offset of 10, while one of 60 would give 3 and is
            // raised to 5, so that small pictures still cast a visible shadow.
            const double offset = std::max(shown * SHADOW_OFFSET_RATIO, SHADOW_OFFSET_MIN);
            const int ox = ShadowOffset(rendering.shadowDirectionX, offset);
            const int oy = ShadowOffset(rendering.shadowDirectionY, offset);
            // The blur follows the larger of the two whole-pixel offsets: with offsets 10 and 0
            // and a shadowBlur of 0.5 it is 50, and Silhouette gets half of that, 25. When neither
            // axis is shifted the blur is 0 as well.
            const double blur = rendering.shadowBlur * 10 * std::max(std::abs(ox), std::abs(oy));
            const auto& c = rendering.shadowColor;
            // The shadow falls in the image's pixels: its offset and blur are not scaled.
            const QImage silhouette = Silhouette(picture, QColor(c[0], c[1], c[2], SHADOW_ALPHA), blur / 2.0);
            // This recovers the margin Silhouette added, so that the picture's part of the
            // silhouette lines up with the picture before the shift.
            const double margin = (silhouette.width() - picture.width()) / 2.0;
            painter.save();
            // The shift is part of the translation that precedes the rotation, so the shadow falls
            // the same way however far the shape is turned.
            painter.translate(centre + QPointF(ox, oy));
            painter.rotate(shape.GetPosition().angle);
            painter.scale(scale.x, scale.y);
            painter.drawImage(corner - QPointF(margin, margin), silhouette);
            // Dropping the shadow's transform matters because the one below is built up from the
            // image's own coordinates; otherwise the two would be combined.
            painter.restore();
        }
    }
    // Qt applies the last transform to the points first: the picture is scaled, then turned, then
    // moved to its centre. Another order would skew it under uneven scales or swing it around the
    // image's corner.
    painter.translate(centre);
    painter.rotate(shape.GetPosition().angle);
    painter.scale(scale.x, scale.y);
    if (!outline.isEmpty() && pen.widthF() > 0) {
        // Only the outer half of the pen shows: the picture covers the inner one.
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline.translated(corner));
    }
    painter.drawImage(corner, picture);
}

} // namespace

// Gets the scene from the drawable when there is one, and falls back to the current image when
// there is none or when it returns no frame. It takes no lock itself.
boost::intrusive_ptr<Proc::IDataVideo> PictureCoreImpl::RenderScene() const
{
    IDrawable* drawable = GetDrawable();
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    if (drawable) {
        // The scene paints with Qt's widgets classes: it renders on the GUI thread only.
        QCoreApplication* application = QCoreApplication::instance();
        // A blocking queued call to the thread one is already on would wait for itself forever, so
        // that case renders directly. From another thread the caller sleeps until the GUI thread
        // is done, which keeps the captured `frame` alive; a caller must not hold a lock the GUI
        // thread may be waiting for.
        if (!application || QThread::currentThread() == application->thread())
            frame = drawable->Render({});
        else
            QMetaObject::invokeMethod(
                application, [&] { frame = drawable->Render({}); }, Qt::BlockingQueuedConnection);
    }
    return frame ? frame : GetCurrentImage({});
}

// A default region and one that covers the scene exactly both mean the whole scene, which is
// copied without a conversion to QImage and back.
boost::intrusive_ptr<Proc::IDataVideo> PictureCoreImpl::GetSceneImage(const FrameRegion& region) const
{
    const boost::intrusive_ptr<Proc::IDataVideo> scene = RenderScene();
    const Conf::FrameInfo size = scene->GetFrameInfo();
    const bool whole =
        region == FrameRegion() || (region.x == 0 && region.y == 0 && std::uint32_t(region.width) == size.width &&
                                    std::uint32_t(region.height) == size.height);
    // The deep copy gives the caller pixels of its own, apart from the frame RenderScene returned.
    if (whole)
        return scene->Clone(Proc::IDataVideo::CLONE_DEEP);
    // A region that sticks out is cut to the part inside: on a 100 x 100 scene, one of 50 x 50 at
    // x = 80, y = 0 yields 20 x 50. The result can therefore be smaller than asked for.
    const QRect cut =
        QRect(region.x, region.y, region.width, region.height) & QRect(0, 0, int(size.width), int(size.height));
    if (cut.isEmpty())
        throw PictureCoreException() << TagDescription("The region lies outside the image")
                                     << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
    return runner_.ImageToFrame(runner_.FrameToImage(scene).copy(cut), scene->GetPixFmt());
}

// Starts a blank frame as a new history entry, with the given shapes placed on it. The size check
// and the painting come before the lock, so a refused size leaves the history untouched.
void PictureCoreImpl::CreateCustomFrame(const CustomFrameSettings& settings, const std::vector<ShapeInfo>& shapes)
{
    const Conf::FrameInfo& size = settings.frameInfo;
    if (size.width == 0 || size.height == 0 || size.width > CustomFrameSettings::SIDE_MAX ||
        size.height > CustomFrameSettings::SIDE_MAX)
        throw PictureCoreException() << TagDescription("A custom frame of " + std::to_string(size.width) + " x " +
                                                       std::to_string(size.height) + " pixels cannot be made")
                                     << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
    QImage image(int(size.width), int(size.height), QImage::Format_ARGB32);
    const std::uint32_t c = settings.background;
    // The background holds red in its lowest byte, then green, blue, and alpha in the highest:
    // 0x80FF0000 is blue 255 with alpha 128.
    image.fill(QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF), int(c >> 24)));
    boost::intrusive_ptr<Proc::IDataVideo> frame = runner_.ImageToFrame(image, static_cast<PixFmt>(settings.pixFmt));
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        DropRun();
        // The list starts empty, so shapes of the current entry do not carry over. PutShape gives
        // ids to those that lack one, and no shape gets a picture here.
        std::vector<StateShape> placed;
        for (const ShapeInfo& shape : shapes) {
            if (!shape.IsEmpty())
                PutShape(placed, shape, nullptr);
        }
        EffectsSettings entry;
        entry.SetPackageName(settings.settingsName);
        SessionState state = MakeState(entry, unsigned(history_.Position()), std::move(frame));
        state.settings.GeneralSettings().SetFileName(ioPath(settings.fileName));
        state.shapes = std::move(placed);
        // This name is what FindCustomFrameStep later looks for.
        state.customFrame = settings.settingsName;
        history_.Push(history_.Position(), std::move(state));
    }
    PublishHistoryChanged(
        IDrawerEventHandler::CHANGE_APPLY,
        {IDrawerEventHandler::CHANGE_OPEN, IDrawerEventHandler::CHANGE_APPLY, IDrawerEventHandler::CHANGE_REMOVED});
    history_.Trim();
}

// Returns the index of the nearest entry, from the current one backwards, that was made as a
// custom frame under this name, or -1. Entries past the current position are not searched.
int PictureCoreImpl::FindCustomFrameStep(const std::string& settingsName) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // The test runs before the decrement, so the unsigned index stops at 0 without wrapping: at
    // position 3 the loop sees 3, 2, 1 and 0.
    for (std::size_t i = history_.Position() + 1; i-- > 0;) {
        // Entries that are not custom frames have an empty name, which must not match an empty
        // settingsName.
        if (!history_[i].customFrame.empty() && history_[i].customFrame == settingsName)
            return int(i);
    }
    return -1;
}

// Bakes one shape's picture into the image and removes the shape from the list, as a single entry.
// A shape that is unknown or has no picture of its own is left alone.
void PictureCoreImpl::MergeShape(const ShapeInfo& shape)
{
    WaitCutoutEnd();
    if (shape.IsEmpty())
        return;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // A copy is edited, so the current entry keeps the shape and undo can bring it back.
        std::vector<StateShape> shapes = history_.Current().shapes;
        const auto it = std::find_if(shapes.begin(), shapes.end(),
                                     [&](const StateShape& s) { return s.info->GetId() == shape->GetId(); });
        if (it == shapes.end() || !it->frame)
            return;
        DropRun();
        const boost::intrusive_ptr<Proc::IDataVideo>& current = history_.FrameAt(history_.Position());
        // The record given is the one shown: it may be newer than the stored one.
        QImage image = runner_.FrameToImage(current).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        DrawPicture(image, runner_.FrameToImage(it->frame).convertToFormat(QImage::Format_ARGB32_Premultiplied),
                    *shape.GetImpl());
        shapes.erase(it);
        EffectsSettings settings;
        settings.SetPackageName(VAL_EFFECT_SETTINGS_PACKAGE_NAME_NONE);
        SessionState state =
            MakeState(settings, unsigned(history_.Position()), runner_.ImageToFrame(image, current->GetPixFmt()));
        // The image keeps its size here, so the selection still fits and is carried over.
        state.mask = history_.Current().mask;
        state.maskId = history_.Current().maskId;
        state.shapes = std::move(shapes);
        history_.Push(history_.Position(), std::move(state));
    }
    PublishHistoryChanged(
        IDrawerEventHandler::CHANGE_APPLY,
        {IDrawerEventHandler::CHANGE_OPEN, IDrawerEventHandler::CHANGE_APPLY, IDrawerEventHandler::CHANGE_RENDERED});
    history_.Trim();
}

// Offers each present shape to the renderer. Those it returns a frame for become part of the
// picture, and the rest stay shapes in the new entry.
void PictureCoreImpl::RenderShapes(IShapeRenderer& renderer)
{
    std::uint64_t stateId = 0;
    std::vector<StateShape> shapes;
    boost::intrusive_ptr<Proc::IDataVideo> picture;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        DropRun();
        // The id is compared again after rendering, to notice another entry having become current
        // in the meantime.
        stateId = history_.Current().id;
        shapes = history_.Current().shapes;
        // A view: the renderer may paint into it without reaching the history's frame.
        picture = history_.FrameAt(history_.Position())->Clone(Proc::IDataVideo::CLONE_VIEW);
    }
    const Conf::FrameInfo before = picture->GetFrameInfo();
    std::vector<StateShape> kept;
    bool rendered = false;
    // The renderers run without the engine's lock: they may ask the engine for frames.
    try {
        for (StateShape& shape : shapes) {
            IShapeRenderer::Result result;
            if (shape.info->IsPresent())
                result = renderer.Render(picture, shape.info);
            // No frame means the shape was not rendered, either because the renderer declined it
            // or because it is not present. It stays in the list, in its old order.
            if (!result.frame) {
                kept.push_back(std::move(shape));
                continue;
            }
            // The size has to be read before `picture` is replaced below, since the region is
            // given in terms of the picture the renderer was handed.
            const Conf::FrameInfo size = picture->GetFrameInfo();
            // The shapes left are placed on the new picture where they were on the old one.
            if (result.region.x != 0 || result.region.y != 0 || std::uint32_t(result.region.width) != size.width ||
                std::uint32_t(result.region.height) != size.height) {
                // Those already kept were moved out of `shapes`, which leaves them empty there.
                for (StateShape& other : shapes) {
                    if (!other.info.IsEmpty()) {
                        other.info.Crop(size, result.region);
                        // Zero marks a moved shape until the lock is held again, because
                        // nextShapeRevision_ may not be touched without it.
                        other.revision = 0;
                    }
                }
                for (StateShape& other : kept) {
                    other.info.Crop(size, result.region);
                    other.revision = 0;
                }
            }
            picture = result.frame;
            rendered = true;
        }
    } catch (...) {
        LOG(ERROR) << "Rendering the shapes failed: " << boost::current_exception_diagnostic_information();
        PublishFailure(std::current_exception(), IStatisticsEventHandler::NAME_PROGRAM_ERROR, {});
        // Nothing has been pushed yet, so a failure partway through drops the shapes already
        // rendered too and leaves the document as it was.
        return;
    }
    if (!rendered)
        return;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (history_.Current().id != stateId) {
            LOG(WARNING) << "The document changed while its shapes were rendered; the rendering is dropped";
            return;
        }
        const boost::intrusive_ptr<Proc::IDataVideo> frame = runner_.ToWorkingFormat(picture);
        const Conf::FrameInfo after = frame->GetFrameInfo();
        // Shapes the new picture moved are changed records.
        for (StateShape& shape : kept) {
            // The new number differs from the published one, which is how PublishShapes recognises
            // a changed shape.
            if (shape.revision == 0)
                shape.revision = nextShapeRevision_++;
        }
        EffectsSettings settings;
        settings.SetPackageName(VAL_EFFECT_SETTINGS_PACKAGE_NAME_NONE);
        SessionState state = MakeState(settings, unsigned(history_.Position()), frame);
        // A selection of the old size does not fit a bigger picture.
        if (after.width == before.width && after.height == before.height) {
            state.mask = history_.Current().mask;
            state.maskId = history_.Current().maskId;
        }
        state.shapes = std::move(kept);
        history_.Push(history_.Position(), std::move(state));
    }
    PublishHistoryChanged(
        IDrawerEventHandler::CHANGE_APPLY,
        {IDrawerEventHandler::CHANGE_OPEN, IDrawerEventHandler::CHANGE_APPLY, IDrawerEventHandler::CHANGE_RENDERED});
    history_.Trim();
}

} // namespace Zantro::PictureCore::Internal
