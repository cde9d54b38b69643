/*
 * Turns an outline drawn with Base into mask contours and lets the user move, copy, cut or delete
 * them. HandlePointLast creates the contours from the outline; FinishSelection then checks them,
 * rebuilds the visible outline and enables the edit menu. The mouse and key handlers move the same
 * contours, and the edit menu hooks read them. The contours are the selection itself, paths holds
 * only its picture, and moving marks a drag of existing contours. Cleanup takes all of this back
 * to no selection.
 */
#pragma once

// The members of DrawingToolCopy, included where a tool instantiates it.

#include <VarnelCopyPaste/DrawingTools/DrawingToolCopy.h>

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseLassoPolygon.h>
#include <VarnelDrawingTools/SceneItems/PathItem.h>

#include <VarnelUtil/DrawingTools/DrawingToolFrame.h>
#include <VarnelUtil/Utils/QtUtils.h>

#include <PictureCore/CutSettings.h>
#include <PictureCore/IEffectSettings.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <ProcIface/IDataVideo.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <type_traits>

namespace Zantro::Varnel::VarnelCopyPaste {

template <class Base>
DrawingToolCopy<Base>::DrawingToolCopy(QGraphicsView& view,
                                       const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : Base(view, drawer)
{
    // UpdateHover refreshes the cursor only when the place changes, so the first cursor has to be
    // set here.
    Base::updateCursor();
}

template <class Base>
DrawingToolCopy<Base>::~DrawingToolCopy()
{
    this->GetView().viewport()->update();
    contours.reset();
}

template <class Base>
void DrawingToolCopy<Base>::UpdateHover(const QPointF& scenePos)
{
    // A drag counts as inside even when the pointer leaves the contours, because they stay at
    // their old place until the release. The cursor therefore does not flicker during the drag.
    const QPoint p = scenePos.toPoint();
    const int place = moving || (contours && contours->Contains({p.x(), p.y()})) ? AreaInside : AreaOutside;
    if (place == areaPlace)
        return;
    areaPlace = place;
    Base::updateCursor();
}

// Needs contours; the callers check moving first. The wanted offset is rounded to whole pixels and
// then limited by ClampOffset. With a press at (10, 10) and the pointer at (14.6, 9), the wanted
// offset is (5, -1); if that is clamped to (3, -1), the result is (13, 9).
template <class Base>
QPointF DrawingToolCopy<Base>::AllowedPoint(const QPointF& scenePos) const
{
    const QPoint wanted = (scenePos - pressPoint).toPoint();
    const auto allowed = contours->ClampOffset({wanted.x(), wanted.y()});
    return pressPoint + QPointF(allowed.x, allowed.y);
}

template <class Base>
bool DrawingToolCopy<Base>::HandleMousePressEvent(QMouseEvent* event)
{
    const QPointF scenePos = this->GetView().mapToScene(event->pos());
    UpdateHover(scenePos);
    const bool inside = GetAreaPlace() == AreaInside;
    // During a drag UpdateHover reports inside, so moving is tested as well: the selection's
    // actions are offered only when it is at rest under the pointer.
    if (event->button() == Qt::RightButton)
        emit selectedAreaClickedInside(moving || !inside ? MenuActionNone : SELECTION_ACTIONS);
    if (event->button() != Qt::LeftButton)
        return true;
    pressPoint = scenePos;
    currentPoint = scenePos;
    moving = inside;
    // A press outside starts a new outline in Base. The old contours are not dropped here but in
    // HandlePointFirst.
    if (!inside)
        return Base::HandleMousePressEvent(event);
    return true;
}

template <class Base>
bool DrawingToolCopy<Base>::HandleMouseMoveEvent(QMouseEvent* event)
{
    const QPointF scenePos = this->GetView().mapToScene(event->pos());
    UpdateHover(scenePos);
    if (!moving)
        return Base::HandleMouseMoveEvent(event);
    // Only the outline follows; the contours move on the release.
    currentPoint = AllowedPoint(scenePos);
    RebuildOutline();
    this->GetView().viewport()->update();
    return true;
}

template <class Base>
bool DrawingToolCopy<Base>::HandleMouseReleaseEvent(QMouseEvent* event)
{
    const QPointF scenePos = this->GetView().mapToScene(event->pos());
    UpdateHover(scenePos);
    // Letting go of another button does not end the drag; moving stays set until the left button
    // is released.
    if (!moving || event->button() != Qt::LeftButton)
        return Base::HandleMouseReleaseEvent(event);
    // This must be cleared before FinishSelection, because RebuildOutline adds the drag offset
    // while moving is set. For a drag from (10, 10) to (15, 12) the contours move by (5, 2), and
    // the outline would otherwise be drawn another (5, 2) further on.
    moving = false;
    currentPoint = AllowedPoint(scenePos);
    const QPoint offset = (currentPoint - pressPoint).toPoint();
    contours->Move({offset.x(), offset.y()});
    FinishSelection();
    this->GetView().viewport()->update();
    return true;
}

template <class Base>
bool DrawingToolCopy<Base>::HandleKeyPressEvent(QKeyEvent* event)
{
    // Without a selection the arrow keys are left to Base.
    if (!contours || !IsArrowMoveEvent(event))
        return Base::HandleKeyPressEvent(event);
    PictureCore::IMaskContours::Point wanted{0, 0};
    switch (event->key()) {
    case Qt::Key_Left:
        wanted.x = -1;
        break;
    case Qt::Key_Up:
        wanted.y = -1;
        break;
    case Qt::Key_Right:
        wanted.x = 1;
        break;
    // Down is the default case, so this relies on IsArrowMoveEvent accepting no keys but the four
    // arrows.
    default:
        wanted.y = 1;
        break;
    }
    // Each key event, repeats included, asks for one pixel; at a limit ClampOffset can reduce that
    // step.
    contours->Move(contours->ClampOffset(wanted));
    RebuildOutline();
    return true;
}

template <class Base>
bool DrawingToolCopy<Base>::HandleKeyReleaseEvent(QKeyEvent* event)
{
    if (!contours || !IsArrowMoveEvent(event))
        return false;
    // A held key reports once, when it is let go.
    if (!event->isAutoRepeat())
        FinishSelection();
    return true;
}

template <class Base>
bool DrawingToolCopy<Base>::HandleContextMenuEvent(QContextMenuEvent*)
{
    // Claims the event during a drag, and otherwise leaves it to the caller.
    return moving;
}

template <class Base>
void DrawingToolCopy<Base>::HandlePointFirst(const QPoint&)
{
    // A new outline replaces the selection from its first point on, so the edit menu is disabled
    // while it is being drawn.
    Cleanup();
}

template <class Base>
void DrawingToolCopy<Base>::HandlePoint(const QPoint&)
{}

template <class Base>
void DrawingToolCopy<Base>::HandlePointLast(const QPoint&)
{
    // The explicit instantiations compile every member for every Base. This test discards the call
    // to Contour() for a Base that does not derive from the lasso and polygon base.
    if constexpr (std::is_base_of_v<VarnelDrawingTools::DrawingToolBaseLassoPolygon, Base>) {
        const auto outline = Base::Contour();
        // Fewer than three points enclose no area. Nothing is created, and no statistics event is
        // sent.
        if (outline.size() < 3)
            return;
        contours = this->GetDrawer()->CreateMaskContours(outline);
        FinishSelection();
    }
}

template <class Base>
AreaPlace DrawingToolCopy<Base>::GetAreaPlace() const
{
    return static_cast<AreaPlace>(areaPlace);
}

// The common end of drawing, dragging and moving by keys. Invalid contours count as no selection:
// Cleanup resets them, so the second test catches both the missing and the rejected case.
template <class Base>
void DrawingToolCopy<Base>::FinishSelection()
{
    if (!contours || !contours->IsValid())
        Cleanup();
    if (!contours) {
        emit copyEnabled(MenuActionNone);
        return;
    }
    RebuildOutline();
    emit copyEnabled(SELECTION_ACTIONS);
    using Stats = PictureCore::IStatisticsEventHandler;
    Track(Stats::NAME_SELECTON_TOOL_APPLIED, Stats::KEY_TOOL_TYPE, GetToolTypeName());
}

// Needs contours. If they yield no polygons, the outline shown so far stays.
template <class Base>
void DrawingToolCopy<Base>::RebuildOutline()
{
    const auto polygons = contours->GetPolygons();
    if (polygons.empty())
        return;
    // During a drag the contours have not moved yet, so the offset is added to the drawn points
    // only. With a press at (10, 10) and the pointer at (13, 9), a contour point (20, 30) is drawn
    // at (23, 29).
    const QPointF offset = moving ? currentPoint - pressPoint : QPointF();
    Base::ClearPaths(true);
    for (const auto& polygon : polygons) {
        auto* item = new VarnelDrawingTools::PathItem(this->GetView(), true, nullptr, nullptr);
        this->paths.push_back(item);
        for (const auto& p : polygon)
            item->AddPoint(QPoint(int(p.x + offset.x()), int(p.y + offset.y())));
        item->Close();
    }
    ShowOutline();
}

// Adds only the items that are not yet in the scene, so it serves both new items and those that
// CopySelection and CutSelection took off for a while.
template <class Base>
void DrawingToolCopy<Base>::ShowOutline()
{
    QGraphicsScene* scene = this->GetView().scene();
    if (!scene)
        return;
    for (QGraphicsItem* item : this->paths)
        if (item->scene() != scene)
            scene->addItem(item);
}

// Also runs when nothing is selected, and still emits MenuActionNone then. The state is reset
// before the repaint is requested.
template <class Base>
void DrawingToolCopy<Base>::Cleanup()
{
    moving = false;
    contours.reset();
    Base::Cleanup();
    ClearContour();
    this->GetView().viewport()->update();
    emit copyEnabled(MenuActionNone);
}

template <class Base>
void DrawingToolCopy<Base>::ResetSelection()
{
    Cleanup();
}

template <class Base>
void DrawingToolCopy<Base>::ClearContour()
{
    Base::ClearPaths(true);
}

template <class Base>
void DrawingToolCopy<Base>::Track(const std::string& name, const std::string& key, const std::string& value)
{
    emit trackEventString(name, PictureCore::ParamListString{{key, value}});
}

template <class Base>
void DrawingToolCopy<Base>::CopySelection()
{
    if (!contours)
        return;
    // The outline is no part of the copied pixels; it comes back however the copy ends.
    Base::ClearPaths(false);
    try {
        emit copyFrameToClipboard(contours->GetFrame());
    } catch (...) {
        ShowOutline();
        throw;
    }
    using Stats = PictureCore::IStatisticsEventHandler;
    Track(Stats::NAME_COPYPASTE_APPLIED, Stats::KEY_ACTION_NAME, Stats::VAL_COPYPASTE_ACTION_NAME_COPY);
    ShowOutline();
}

template <class Base>
void DrawingToolCopy<Base>::CutSelection()
{
    if (!contours)
        return;
    Base::ClearPaths(false);
    try {
        emit copyFrameToClipboard(contours->GetFrame());
        // The frame goes to the clipboard before the pixels are cut: if copying throws, the
        // picture is unchanged. Cleanup has to wait until the effect has used the contours.
        this->GetDrawer()->ApplyEffect(PictureCore::CutSettings::Create(contours), {});
    } catch (...) {
        // The selection stays as it was.
        ShowOutline();
        throw;
    }
    Cleanup();
    using Stats = PictureCore::IStatisticsEventHandler;
    Track(Stats::NAME_COPYPASTE_APPLIED, Stats::KEY_ACTION_NAME, Stats::VAL_COPYPASTE_ACTION_NAME_CUT);
}

template <class Base>
void DrawingToolCopy<Base>::DeleteSelection()
{
    if (!contours)
        return;
    // No frame is taken here, so the outline can stay until Cleanup. If the effect throws, Cleanup
    // is not reached and the selection remains.
    this->GetDrawer()->ApplyEffect(PictureCore::CutSettings::Create(contours), {});
    Cleanup();
    using Stats = PictureCore::IStatisticsEventHandler;
    Track(Stats::NAME_COPYPASTE_APPLIED, Stats::KEY_ACTION_NAME, Stats::VAL_COPYPASTE_ACTION_NAME_DELETE);
}

} // namespace Zantro::Varnel::VarnelCopyPaste
