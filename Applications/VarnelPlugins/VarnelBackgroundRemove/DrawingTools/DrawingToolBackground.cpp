/*
 * Keeps a marking tool's outlines and grey shade in step with the drawer's marks. OnUpdateItems
 * takes the current marks frame, raises a serial number and hands MakeLook to the thread pool; the
 * result is queued back to the window's thread, where ShowLook swaps the scene items if its serial
 * is still the newest. The tool and its jobs share the LookQueue, so a job never touches a tool
 * that is gone. Mouse presses also pass through here: a left one brings the painter's smoothing up
 * to date, a right one reports whether it hit the selection.
 */
#include "DrawingToolBackground.h"

#include <VarnelBackgroundRemove/Constants.h>

#include <VarnelDrawingTools/SceneItems/PathItem.h>
#include <VarnelDrawingTools/SceneItems/Unrenderable.h>
#include <VarnelUtil/DrawingTools/UIDefaultValue.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/CoreUtil.h>
#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/MaskInfo.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QMouseEvent>
#include <QThreadPool>

#include <glog/logging.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace Zantro::Varnel::VarnelBackgroundRemove {

namespace {

using namespace PictureCore;
using Brush = IPictureCoreBrush;

// The longer side of the grey overlay: a larger photo's overlay is made reduced and shown scaled
// up, a shade that needs no more detail than the screen shows.
constexpr int OVERLAY_SIDE = 2048;
// Fractional bits of the contour points scaled onto a reduced overlay.
constexpr int CONTOUR_SHIFT = 8;

// Copies nothing: the matrix points into the frame's own memory with the pitch as its row step, so
// the frame must outlive it. The const_cast is there only because cv::Mat takes a mutable pointer;
// the result must not be written to.
cv::Mat PlaneView(const Proc::IDataVideo& frame)
{
    const Proc::PlaneReadOnly plane = frame.GetConstPlane(0);
    return cv::Mat(int(plane.GetHeight()), int(plane.GetWidth()), CV_8U,
                   const_cast<std::uint8_t*>(plane.GetOffsetPtr(0, 0)), std::size_t(plane.GetPitch()));
}

// Both indices count as selected, the same pair the right press tests, so the outlines and the
// menu agree on what is inside.
std::vector<CoreUtil::Contour> SelectionContours(const Proc::IDataVideo& marks, int smoothing)
{
    return CoreUtil::FindContours(marks, {Brush::INDEX_SELECT_FOUND, Brush::INDEX_SELECT_FOREGROUND}, smoothing);
}

// An item on no scene, or on another one, is left alone, since QGraphicsScene::removeItem accepts
// only its own items. A null scene never matches, because item.scene() is tested first.
void RemoveFromScene(QGraphicsItem& item, QGraphicsScene* scene)
{
    if (item.scene() && item.scene() == scene)
        scene->removeItem(&item);
}

} // namespace

struct DrawingToolBackground::LookQueue
{
    explicit LookQueue(DrawingToolBackground* owner) : tool(owner) {}

    // Read and cleared on the window's thread only.
    DrawingToolBackground* tool;
    // The newest look asked for: an older one is not made or, made, not shown.
    std::atomic<std::uint64_t> newest{0};
};

struct DrawingToolBackground::SelectionLook
{
    // False without both kinds of marks: nothing is shown.
    bool shown = false;
    // In pixels of the full image, even when the overlay is reduced.
    std::vector<CoreUtil::Contour> contours;
    QImage overlay;
    // From the overlay's pixels to the image's.
    double overlayScale = 1;
};

class DrawingToolBackground::GrayRegionItem : public QGraphicsPixmapItem, private VarnelDrawingTools::Unrenderable
{
public:
    GrayRegionItem() : Unrenderable(this) {}
    ~GrayRegionItem() override = default;
};

// The grey item is made here but joins the scene only in ShowLook, so a tool that passes false for
// connectContourEvents starts with nothing shown.
DrawingToolBackground::DrawingToolBackground(QGraphicsView& view,
                                             const boost::intrusive_ptr<IPictureCoreDrawer>& drawer,
                                             bool connectContourEvents)
    : DrawingToolBaseBrush(view, drawer), grayRegionItem(std::make_unique<GrayRegionItem>()),
      looks(std::make_shared<LookQueue>(this))
{
    grayRegionItem->setZValue(UIDefaultValue::ZValue::GreyAreaOverlay);
    grayRegionItem->setTransformationMode(Qt::SmoothTransformation);
    using Connector = Util::ObjectsConnector;
    using Ids = VarnelInt::IObjectsConnectorID;
    Connector::RegisterEmitter(Ids::SELECTED_AREA_CLICKED_INSIDE, this,
                               &DrawingToolBackground::selectedAreaClickedInside);
    Connector::RegisterEmitter(Ids::SET_PROGRESS_BAR_WIDGET, this, &DrawingToolBackground::setProgressBarWidget);
    if (connectContourEvents) {
        // The brush and the eraser are switched between: the new tool's outlines are there at once,
        // never missing for a moment.
        if (const boost::intrusive_ptr<Proc::IDataVideo> marks = CurrentMarks()) {
            // smoothContours still has its initial 0 here. A different value from the panel no
            // longer matches askedSmoothing, so OnUpdateItems makes a second look; the same marks
            // at 0 are skipped.
            ShowLook(MakeLook(*marks, smoothContours));
            askedMarks = marks;
            askedSmoothing = smoothContours;
        }
        Connector::RegisterReceiver(REMOVE_BACKGROUND_UPDATE_CONTOUR, this, &DrawingToolBackground::OnUpdateItems);
        Connector::RegisterReceiver(REMOVE_BACKGROUND_SET_SMOOTH_CONTOURS, this,
                                    &DrawingToolBackground::OnSetSmoothContours);
        Connector::RegisterReceiver(REMOVE_BACKGROUND_SET_SMOOTH_CONTOURS_FINISHED, this,
                                    &DrawingToolBackground::OnSetSmoothContoursFinished);
    }
    // Comes after the emitter's registration, as a Qt signal reaches only what is connected at the
    // moment it is emitted.
    emit setProgressBarWidget(ProgressBarWidgetType::Compact);
}

DrawingToolBackground::~DrawingToolBackground()
{
    // A look still being made finds no tool to show it.
    looks->tool = nullptr;
    // Clearing the pointer is enough to keep a look from being shown; raising the serial also lets
    // jobs that have not started return before the costly tracing.
    ++looks->newest;
    emit selectedAreaClickedInside(MenuActionNone);
    emit setProgressBarWidget(ProgressBarWidgetType::Dialog);
    // Deleting a graphics item takes it off its scene.
    grayRegionItem.reset();
    contourItems.clear();
}

// The state is tested first, so the frame is fetched only at the marking stage; a missing frame
// counts as no marks.
bool DrawingToolBackground::HasBothMarks(const IPictureCoreDrawer& drawer)
{
    if (drawer.GetMaskInfo(-1).state != MaskInfo::STATE_MARKS)
        return false;
    const boost::intrusive_ptr<Proc::IDataVideo> marks = drawer.GetCurrentImage({-1});
    return marks &&
           CoreUtil::HoldsMarks(*marks, {Brush::INDEX_SELECT_FOREGROUND, Brush::INDEX_SELECT_BACKGROUND}, true);
}

bool DrawingToolBackground::HandleMousePressEvent(QMouseEvent* event)
{
    const IPictureCoreDrawer& drawer = *GetDrawer();
    if (event->button() == Qt::LeftButton) {
        // Every stroke starts with the painter smoothing at the panel's value.
        if (const boost::intrusive_ptr<ISettingsPainter> current = drawer.GetPainter()) {
            // The painter is changed on a clone and set back, not edited in place, since others
            // may hold the same object. A painter of another class fails the cast and stays
            // installed as it is.
            const boost::intrusive_ptr<ISettingsPainter> copy = current->Clone();
            auto* selection = dynamic_cast<SettingsPainterSelCommonRemoveBackground*>(copy.get());
            if (selection && selection->GetSmoothBoundary() != smoothContours) {
                selection->SetSmoothBoundary(smoothContours);
                GetDrawer()->SetPainter(copy);
            }
        }
    } else if (event->button() == Qt::RightButton) {
        // Starts at none and is emitted for every right press, so a press on the background or
        // beside the image clears what an earlier press reported.
        MenuActionType type = MenuActionNone;
        const boost::intrusive_ptr<Proc::IDataVideo> marks = drawer.GetCurrentImage({-1});
        if (marks && HasBothMarks(drawer)) {
            // Scene units are image pixels. toPoint rounds to the nearest one: on an image 100
            // wide, 99.6 becomes 100 and is refused below, while -0.3 becomes 0 and is accepted.
            const QPoint p = GetView().mapToScene(event->pos()).toPoint();
            const Conf::FrameInfo& size = marks->GetFrameInfo();
            if (p.x() >= 0 && p.y() >= 0 && std::uint32_t(p.x()) < size.width && std::uint32_t(p.y()) < size.height) {
                const std::uint8_t index =
                    *marks->GetConstPlane(0).GetOffsetPtr(std::size_t(p.x()), std::size_t(p.y()));
                if (index == Brush::INDEX_SELECT_FOREGROUND || index == Brush::INDEX_SELECT_FOUND)
                    type = MenuActionCopy;
            }
        }
        emit selectedAreaClickedInside(type);
    }
    return DrawingToolBaseBrush::HandleMousePressEvent(event);
}

// Raising the serial discards looks under way. Forgetting askedMarks matters as much: otherwise
// the same frame asked for again would be taken as already shown, and the scene would stay empty.
void DrawingToolBackground::HandleResetWorkspaceController()
{
    ++looks->newest;
    askedMarks = nullptr;
    RemoveItems();
}

// The outlines are deleted, while the grey item is only taken off the scene and kept for the next
// ShowLook.
void DrawingToolBackground::RemoveItems()
{
    QGraphicsScene* scene = GetView().scene();
    for (const auto& item : contourItems)
        RemoveFromScene(*item, scene);
    RemoveFromScene(*grayRegionItem, scene);
    contourItems.clear();
}

// The value is stored first because OnUpdateItems reads it. Only the outlines follow here; the
// selection itself is applied again in OnSetSmoothContoursFinished.
void DrawingToolBackground::OnSetSmoothContours(int value)
{
    smoothContours = value;
    OnUpdateItems();
}

void DrawingToolBackground::OnUpdateItems()
{
    const boost::intrusive_ptr<Proc::IDataVideo> marks = CurrentMarks();
    if (!marks) {
        HandleResetWorkspaceController();
        return;
    }
    // The panel asks twice for each change (the smoothing and the outlines): the frame's pixels,
    // kept alive by askedMarks, tell whether these marks are already on their way.
    const int smoothing = smoothContours;
    // Comparing addresses works only while the old frame is held: once freed, its memory could be
    // given to new marks, which would then pass for the old ones.
    if (askedMarks && smoothing == askedSmoothing &&
        askedMarks->GetConstPlane(0).GetOffsetPtr(0, 0) == marks->GetConstPlane(0).GetOffsetPtr(0, 0))
        return;
    askedMarks = marks;
    askedSmoothing = smoothing;
    // With three quick changes the serials are 1, 2 and 3. Job 1, not yet started, returns at its
    // first test; job 2, already tracing, finishes but is dropped on the window's thread; only 3
    // is shown.
    const std::uint64_t serial = ++looks->newest;
    // The job captures counted references to the queue and the frame and never the tool itself, so
    // both last until it ends.
    QThreadPool::globalInstance()->start([queue = looks, marks, smoothing, serial] {
        if (queue->newest != serial)
            return;
        std::shared_ptr<const SelectionLook> look;
        // An exception must not leave a pool job, as it would end the program. After a failure the
        // look shown before stays.
        try {
            look = std::make_shared<const SelectionLook>(MakeLook(*marks, smoothing));
        } catch (const std::exception& error) {
            LOG(ERROR) << "Tracing the selection's outlines failed: " << error.what();
            return;
        }
        // qApp is the context because it lives on the window's thread and outlasts the tool;
        // naming the tool here would mean reading its pointer on the pool's thread.
        QMetaObject::invokeMethod(
            qApp,
            [queue, look, serial] {
                // The destructor clears the pointer on this same thread, so the tool cannot go
                // between the test and the call.
                if (queue->tool && queue->newest == serial)
                    queue->tool->ShowLook(*look);
            },
            Qt::QueuedConnection);
    });
}

boost::intrusive_ptr<Proc::IDataVideo> DrawingToolBackground::CurrentMarks() const
{
    const IPictureCoreDrawer& drawer = *GetDrawer();
    return drawer.GetMaskInfo(-1).state == MaskInfo::STATE_MARKS ? drawer.GetCurrentImage({-1}) : nullptr;
}

DrawingToolBackground::SelectionLook DrawingToolBackground::MakeLook(const Proc::IDataVideo& marks, int smoothing)
{
    SelectionLook look;
    if (!CoreUtil::HoldsMarks(marks, {Brush::INDEX_SELECT_FOREGROUND, Brush::INDEX_SELECT_BACKGROUND}, true))
        return look;
    const cv::Mat full = PlaneView(marks);
    look.shown = true;
    look.contours = SelectionContours(marks, smoothing);
    // A 6000x4000 photo gives 2048 / 6000 = 0.3413 and an overlay of 2048x1365; a 1000x800 one
    // keeps scale 1. The lower bound of 1 is for thin images: 10000x2 would otherwise round to a
    // height of 0.
    const double scale = std::min(1.0, double(OVERLAY_SIDE) / std::max(full.cols, full.rows));
    const cv::Size size(std::max(1, int(std::lround(full.cols * scale))),
                        std::max(1, int(std::lround(full.rows * scale))));
    cv::Mat reduced = full;
    // The bytes are mark indices, not shades: any blending interpolation would invent indices
    // between two neighbours.
    if (size != full.size())
        cv::resize(full, reduced, size, 0, 0, cv::INTER_NEAREST);
    // The contours painted as the engine paints them, onto the overlay's grid.
    std::vector<std::vector<cv::Point>> outlines;
    outlines.reserve(look.contours.size());
    // For the 6000-wide photo x = 3000 becomes 262144, which is 1024 in 1/256 pixel steps.
    // Rounding after the shift keeps the outline's place within a pixel.
    const double toGrid = scale * (1 << CONTOUR_SHIFT);
    for (const CoreUtil::Contour& contour : look.contours) {
        std::vector<cv::Point>& outline = outlines.emplace_back();
        outline.reserve(contour.size());
        for (const Geometry::Point<int>& p : contour)
            outline.emplace_back(int(std::lround(p.x * toGrid)), int(std::lround(p.y * toGrid)));
    }
    cv::Mat painted(size, CV_8U, cv::Scalar(0));
    // The outlines go in as one call because fillPoly fills by parity: a contour inside another
    // one stays a hole, which separate calls would paint over.
    cv::fillPoly(painted, outlines, cv::Scalar(255), cv::LINE_8, CONTOUR_SHIFT);
    GrayRegionAlpha(reduced, painted, look.overlay);
    // The width's ratio serves both axes: 6000 / 2048 = 2.93 brings a height of 1365 back to about
    // 3999 of 4000, the difference being the rounding of the size.
    look.overlayScale = double(full.cols) / size.width;
    return look;
}

void DrawingToolBackground::ShowLook(const SelectionLook& look)
{
    RemoveItems();
    if (!look.shown)
        return;
    for (const CoreUtil::Contour& contour : look.contours) {
        auto item = std::make_unique<VarnelDrawingTools::PathItem>(GetView(), true);
        for (const Geometry::Point<int>& p : contour)
            item->AddPoint(QPoint(p.x, p.y));
        item->Close();
        GetView().scene()->addItem(item.get());
        contourItems.push_back(std::move(item));
    }
    // The conversion waits until here because QPixmap belongs to the window's thread, while
    // MakeLook runs on others and so delivers a QImage.
    grayRegionItem->setPixmap(QPixmap::fromImage(look.overlay));
    grayRegionItem->setScale(look.overlayScale);
    GetView().scene()->addItem(grayRegionItem.get());
}

void DrawingToolBackground::GrayRegionAlpha(const cv::Mat& marks, const cv::Mat& painted, QImage& out)
{
    if (marks.type() != CV_8U || painted.type() != CV_8U || marks.size() != painted.size())
        throw std::invalid_argument("The overlay's marks and painted selection differ in size");
    // A fresh image shares its pixels with no other, so scanLine has nothing to detach while
    // several threads call it. Each row is written by one of them, which needs no lock.
    out = QImage(marks.cols, marks.rows, QImage::Format_ARGB32_Premultiplied);
    cv::parallel_for_(cv::Range(0, marks.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const std::uint8_t* mark = marks.ptr<std::uint8_t>(y);
            const std::uint8_t* cover = painted.ptr<std::uint8_t>(y);
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < marks.cols; ++x) {
                const bool shaded = mark[x] != Brush::INDEX_SELECT_BACKGROUND && cover[x] == 0;
                // Black at half opacity, premultiplied: only the alpha is set.
                line[x] = shaded ? QRgb(128u << 24) : QRgb(0);
            }
        }
    });
}

// Applies the released smoothing to the selection itself: the painter that made the current entry
// is cloned, given the new value and handed to ApplyMask with the unchanged marks. It is the
// entry's painter, not the drawer's installed one, that is copied.
void DrawingToolBackground::OnSetSmoothContoursFinished()
{
    IPictureCoreDrawer& drawer = *GetDrawer();
    if (!HasBothMarks(drawer))
        return;
    const MaskInfo current = drawer.GetMaskInfo(-1);
    if (!current.ex.painter)
        return;
    const boost::intrusive_ptr<ISettingsPainter> copy = current.ex.painter->Clone();
    auto* selection = dynamic_cast<SettingsPainterSelCommonRemoveBackground*>(copy.get());
    if (!selection) {
        LOG(WARNING) << "The selection was made by " << copy->GetClassId() << ", not a background-removal painter";
        return;
    }
    selection->SetSmoothBoundary(smoothContours);
    const boost::intrusive_ptr<Proc::IDataVideo> marks = drawer.GetCurrentImage({-1});
    if (!marks)
        return;
    // The point the last stroke ended at; -1 (never painted) reads as the corner.
    const auto p = std::uint32_t(std::max(0, current.x));
    const auto q = std::uint32_t(std::max(0, current.y));
    // A crop of one pixel: a stroke that ended at (120, 45) gives 120 to 121 and 45 to 46, and one
    // never painted gives 0 to 1 on both axes.
    const CropInfo crop(p, p + 1, q, q + 1);
    // The engine publishes a failure as a ThrowEvent.
    drawer.ApplyMask(marks, MaskInfo(crop, MaskInfo::MaskInfoEx(copy, current.ex.blender)));
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
