/*
 * Lays two pictures out side by side in one item group with a line between them. The constructor
 * checks both frames, connects zoom and scrolling to UpdateSeparator, builds the group and then
 * stretches the line for the first time. BuildSideBySide has to lay the items out twice, because
 * the gap depends on the zoom that fits the group and that zoom depends on the group's size.
 */
#include "DrawingToolCompareImages.h"

#include "CanvasItem.h"

#include <VarnelUtil/Workspace/IScalableView.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/ScalableViewEmitter.h>

#include <PictureCore/IPictureCoreDrawer.h>

#include <ProcIface/IDataVideo.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsView>
#include <QPen>
#include <QScrollBar>

#include <algorithm>

namespace Zantro::Varnel {

namespace {

const QColor SEPARATOR_COLOR(QStringLiteral("#E54A2F"));
constexpr double SEPARATOR_WIDTH = 2.0;
constexpr double CANVAS_SPACING = 2.0;
// The gap around the separator, in screen pixels at the zoom that fits the whole group.
constexpr double GAP = 20.0;
// The cap on the fit keeps the gap from vanishing for tiny pictures: it is at least 20 / 10 + 1 =
// 3 scene units.
constexpr double MAX_FIT_SCALE = 10.0;

bool HasPixels(const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    return frame && frame->GetFrameInfo().width > 0 && frame->GetFrameInfo().height > 0;
}

} // namespace

boost::intrusive_ptr<IDrawingTool>
DrawingToolCompareImages::Create(QGraphicsView& view,
                                 const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return new DrawingToolCompareImages(view, drawer);
}

DrawingToolCompareImages::DrawingToolCompareImages(QGraphicsView& view,
                                                   const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolOriginalBase(view, drawer)
{
    // Registered ahead of the checks, because errorCreate may be emitted a few lines further down.
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::COMPARE_TOOL_ERROR_CREATE, this,
                                            &DrawingToolCompareImages::errorCreate, true);
    const boost::intrusive_ptr<Proc::IDataVideo> original = drawer->GetOriginalImage();
    const boost::intrusive_ptr<Proc::IDataVideo> current = drawer->GetCurrentImage();
    if (!HasPixels(original) || !HasPixels(current)) {
        emit errorCreate();
        // Leaves separator_ null and nothing connected.
        return;
    }

    if (auto* scalable = dynamic_cast<IScalableView*>(&view)) {
        if (ScalableViewEmitter* emitter = scalable->GetEmitter())
            connect(emitter, &ScalableViewEmitter::scaleChanged, this, &DrawingToolCompareImages::UpdateSeparator);
    }
    // Queued, so the line is measured after the scroll bar's handlers have finished.
    // UpdateSeparator ignores its argument, hence the 0.0.
    connect(
        view.verticalScrollBar(), &QScrollBar::valueChanged, this, [this]() { UpdateSeparator(0.0); },
        Qt::QueuedConnection);

    // Has to come before the first UpdateSeparator, which returns at once while separator_ is
    // null.
    BuildSideBySide(ApplyCurrentGeometry(original), current);
    UpdateSeparator(0.0);
}

DrawingToolCompareImages::~DrawingToolCompareImages() = default;

bool DrawingToolCompareImages::HandleContextMenuEvent(QContextMenuEvent*)
{
    return true;
}

void DrawingToolCompareImages::BuildSideBySide(const boost::intrusive_ptr<Proc::IDataVideo>& original,
                                               const boost::intrusive_ptr<Proc::IDataVideo>& current)
{
    auto* left = new CanvasItem(GetImageUtils(), original, nullptr);
    auto* right = new CanvasItem(GetImageUtils(), current, nullptr);
    // The frames' sizes, not the pixmaps': a large frame's pixmap is still being made.
    const QSizeF leftSize = left->boundingRect().size();
    const QSizeF rightSize = right->boundingRect().size();
    const double leftWidth = leftSize.width();
    const double height = std::max(leftSize.height(), rightSize.height());

    separator_ = new QGraphicsLineItem(0.0, 0.0, 0.0, 1.0);
    QPen pen(QBrush(SEPARATOR_COLOR), SEPARATOR_WIDTH, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // A cosmetic pen keeps its width in screen pixels at every zoom.
    pen.setCosmetic(true);
    separator_->setPen(pen);

    // Centres the lower picture against the higher one; the higher one gets offset 0.
    left->setPos(0.0, (height - leftSize.height()) / 2.0);
    right->setPos(leftWidth + CANVAS_SPACING, (height - rightSize.height()) / 2.0);

    auto* group = new QGraphicsItemGroup;
    SetShownItem(group);
    const QList<QGraphicsItem*> members = {left, right, separator_};
    // Joining the group makes it the parent that deletes the items, so separator_ is a plain
    // pointer that owns nothing. The items keep their scene positions when they join or leave.
    for (QGraphicsItem* item : members)
        group->addToGroup(item);
    const QSize size = group->boundingRect().size().toSize();
    // The group measures an item when it is added, so the items are taken out before they move and
    // added again afterwards.
    for (QGraphicsItem* item : members)
        group->removeFromGroup(item);

    // The gap stays about GAP screen pixels wide at the zoom that fits the group; a view
    // without a viewport yet takes the pictures at 100 %.
    const QSize viewport = GetView().viewport()->size();
    double fit = std::min(double(viewport.width()) / size.width(), double(viewport.height()) / size.height());
    // The negated test catches NaN as well as zero.
    if (!(fit > 0.0))
        fit = 1.0;
    fit = std::min(fit, MAX_FIT_SCALE);
    // A group of 2000 x 1000 in a viewport of 1000 x 800 fits at 0.5, so the gap is 20 / 0.5 + 1 =
    // 41 scene units, about 20 pixels on the screen.
    const double gap = GAP / fit + 1.0;

    separator_->setPos(leftWidth + gap, 0.0);
    right->setPos(separator_->x() + gap, right->y());
    for (QGraphicsItem* item : members)
        group->addToGroup(item);
    // Moves the group right by one gap; the 2 * gap added to the scene width below leaves the same
    // margin on both outer sides.
    group->setPos(gap, 0.0);

    const QSize groupSize = group->boundingRect().size().toSize();
    ShowInScene(QSizeF(groupSize.width() + 2.0 * gap, groupSize.height()), FullViewBackground);
}

void DrawingToolCompareImages::UpdateSeparator(double)
{
    if (!GetScene() || !separator_)
        return;
    const QGraphicsView& view = GetView();
    const QRectF visible = view.mapToScene(view.rect()).boundingRect();
    // BuildSideBySide puts the line and the group at y = 0, so scene heights serve directly as the
    // line's own coordinates.
    separator_->setLine(0.0, visible.top(), 0.0, visible.bottom());
}

} // namespace Zantro::Varnel
