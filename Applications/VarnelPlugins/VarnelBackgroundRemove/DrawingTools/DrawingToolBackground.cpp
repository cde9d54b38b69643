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

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QMouseEvent>

#include <glog/logging.h>

#include <algorithm>
#include <stdexcept>

namespace Zantro::Varnel::VarnelBackgroundRemove {

namespace {

using namespace PictureCore;
using Brush = IPictureCoreBrush;

std::vector<CoreUtil::Contour> SelectionContours(const Proc::IDataVideo& marks, int smoothing)
{
    return CoreUtil::FindContours(marks, {Brush::INDEX_SELECT_FOUND, Brush::INDEX_SELECT_FOREGROUND}, smoothing);
}

void RemoveFromScene(QGraphicsItem& item, QGraphicsScene* scene)
{
    if (item.scene() && item.scene() == scene)
        scene->removeItem(&item);
}

} // namespace

class DrawingToolBackground::GrayRegionItem : public QGraphicsPixmapItem, private VarnelDrawingTools::Unrenderable
{
public:
    GrayRegionItem() : Unrenderable(this) {}
    ~GrayRegionItem() override = default;
};

DrawingToolBackground::DrawingToolBackground(QGraphicsView& view,
                                             const boost::intrusive_ptr<IPictureCoreDrawer>& drawer,
                                             bool connectContourEvents)
    : DrawingToolBaseBrush(view, drawer), grayRegionItem(std::make_unique<GrayRegionItem>())
{
    grayRegionItem->setZValue(UIDefaultValue::ZValue::GreyAreaOverlay);
    grayRegionItem->setTransformationMode(Qt::SmoothTransformation);
    using Connector = Util::ObjectsConnector;
    using Ids = VarnelInt::IObjectsConnectorID;
    Connector::RegisterEmitter(Ids::SELECTED_AREA_CLICKED_INSIDE, this,
                               &DrawingToolBackground::selectedAreaClickedInside);
    Connector::RegisterEmitter(Ids::SET_PROGRESS_BAR_WIDGET, this, &DrawingToolBackground::setProgressBarWidget);
    if (connectContourEvents) {
        OnUpdateItems();
        Connector::RegisterReceiver(REMOVE_BACKGROUND_UPDATE_CONTOUR, this, &DrawingToolBackground::OnUpdateItems);
        Connector::RegisterReceiver(REMOVE_BACKGROUND_SET_SMOOTH_CONTOURS, this,
                                    &DrawingToolBackground::OnSetSmoothContours);
        Connector::RegisterReceiver(REMOVE_BACKGROUND_SET_SMOOTH_CONTOURS_FINISHED, this,
                                    &DrawingToolBackground::OnSetSmoothContoursFinished);
    }
    emit setProgressBarWidget(ProgressBarWidgetType::Compact);
}

DrawingToolBackground::~DrawingToolBackground()
{
    emit selectedAreaClickedInside(MenuActionNone);
    emit setProgressBarWidget(ProgressBarWidgetType::Dialog);
    // Deleting a graphics item takes it off its scene.
    grayRegionItem.reset();
    contourItems.clear();
}

bool DrawingToolBackground::HasBothMarks(const IPictureCoreDrawer& drawer)
{
    return drawer.GetMaskInfo(-1).state == MaskInfo::STATE_MARKS && drawer.HasMarks({Brush::INDEX_SELECT_FOREGROUND}) &&
           drawer.HasMarks({Brush::INDEX_SELECT_BACKGROUND});
}

bool DrawingToolBackground::HandleMousePressEvent(QMouseEvent* event)
{
    const IPictureCoreDrawer& drawer = *GetDrawer();
    if (event->button() == Qt::LeftButton) {
        // Every stroke starts with the painter smoothing at the panel's value.
        if (const boost::intrusive_ptr<ISettingsPainter> current = drawer.GetPainter()) {
            const boost::intrusive_ptr<ISettingsPainter> copy = current->Clone();
            auto* selection = dynamic_cast<SettingsPainterSelCommonRemoveBackground*>(copy.get());
            if (selection && selection->GetSmoothBoundary() != smoothContours) {
                selection->SetSmoothBoundary(smoothContours);
                GetDrawer()->SetPainter(copy);
            }
        }
    } else if (event->button() == Qt::RightButton) {
        MenuActionType type = MenuActionNone;
        const boost::intrusive_ptr<Proc::IDataVideo> marks = drawer.GetCurrentImage({-1});
        if (marks && HasBothMarks(drawer)) {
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

void DrawingToolBackground::HandleResetWorkspaceController()
{
    QGraphicsScene* scene = GetView().scene();
    for (const auto& item : contourItems)
        RemoveFromScene(*item, scene);
    RemoveFromScene(*grayRegionItem, scene);
    contourItems.clear();
}

void DrawingToolBackground::OnSetSmoothContours(int value)
{
    smoothContours = value;
    OnUpdateItems();
}

void DrawingToolBackground::OnUpdateItems()
{
    HandleResetWorkspaceController();
    const IPictureCoreDrawer& drawer = *GetDrawer();
    if (!HasBothMarks(drawer))
        return;
    const boost::intrusive_ptr<Proc::IDataVideo> marks = drawer.GetCurrentImage({-1});
    if (!marks)
        return;
    for (const CoreUtil::Contour& contour : SelectionContours(*marks, smoothContours)) {
        auto item = std::make_unique<VarnelDrawingTools::PathItem>(GetView(), true);
        for (const Geometry::Point<int>& p : contour)
            item->AddPoint(QPoint(p.x, p.y));
        item->Close();
        GetView().scene()->addItem(item.get());
        contourItems.push_back(std::move(item));
    }
    UpdateGrayRegion();
}

void DrawingToolBackground::GrayRegionAlpha(const Proc::IDataVideo& marks, const Proc::IDataVideo& painted, QImage& out)
{
    const Proc::PlaneReadOnly a = marks.GetConstPlane(0);
    const Proc::PlaneReadOnly b = painted.GetConstPlane(0);
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
        throw std::invalid_argument("The overlay's marks and painted selection differ in size");
    const int width = int(a.GetWidth());
    const int height = int(a.GetHeight());
    out = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* mark = a.GetOffsetPtr(0, std::size_t(y));
        const std::uint8_t* cover = b.GetOffsetPtr(0, std::size_t(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const bool shaded = mark[x] != Brush::INDEX_SELECT_BACKGROUND && cover[x] == 0;
            // Black at half opacity, premultiplied: only the alpha is set.
            line[x] = shaded ? QRgb(128u << 24) : QRgb(0);
        }
    }
}

void DrawingToolBackground::UpdateGrayRegion()
{
    const IPictureCoreDrawer& drawer = *GetDrawer();
    const boost::intrusive_ptr<Proc::IDataVideo> marks = drawer.GetCurrentImage({-1});
    if (!marks)
        return;
    // A fresh zeroed frame: contours paint only what they cover.
    const boost::intrusive_ptr<Proc::IDataVideo> painted = drawer.CreateMask();
    CoreUtil::PaintContours(SelectionContours(*marks, smoothContours), *painted, true);
    QImage overlay;
    GrayRegionAlpha(*marks, *painted, overlay);
    grayRegionItem->setPixmap(QPixmap::fromImage(overlay));
    GetView().scene()->addItem(grayRegionItem.get());
}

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
    const CropInfo crop(p, p + 1, q, q + 1);
    // The engine publishes a failure as a ThrowEvent.
    drawer.ApplyMask(marks, MaskInfo(crop, MaskInfo::MaskInfoEx(copy, current.ex.blender)));
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
