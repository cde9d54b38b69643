#pragma once

#include <VarnelCopyPaste/DrawingTools/DrawingToolCopyEventer.h>

#include <VarnelUtil/DrawingTools/IDrawingToolSelectArea.h>

#include <PictureCore/IMaskContours.h>

#include <QPointF>

#include <string>

class QContextMenuEvent;
class QGraphicsView;
class QKeyEvent;
class QMouseEvent;
class QPoint;

namespace Zantro::PictureCore {
class IPictureCoreDrawer;
}

namespace Zantro::Varnel::VarnelCopyPaste {

// A copy selection tool over a selection-drawing base: the outline the base reports closed
// becomes the engine's mask contours, shown as marching dashes; a drag inside the selection or
// the arrow keys move it; the edit actions copy it to the clipboard, cut it or delete it.
// Base provides HandlePoint* of IDrawingToolSelectArea's users, Cleanup, ClearPaths(bool) and the
// list of outline items `paths`.
template <class Base>
class DrawingToolCopy : public Base, public DrawingToolCopyEventer
{
public:
    bool HandleKeyPressEvent(QKeyEvent* event) override;
    bool HandleKeyReleaseEvent(QKeyEvent* event) override;
    bool HandleContextMenuEvent(QContextMenuEvent* event) override;
    bool HandleMousePressEvent(QMouseEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;
    bool HandleMouseReleaseEvent(QMouseEvent* event) override;
    // Drops the selection and its outline and disables the edit actions.
    void Cleanup() override;
    // Names the tool in the statistics events.
    virtual const std::string& GetToolTypeName() const = 0;

    void HandlePointFirst(const QPoint& p) override;
    void HandlePoint(const QPoint& p) override;
    void HandlePointLast(const QPoint& p) override;
    AreaPlace GetAreaPlace() const override;

    void ResetSelection() override;
    void ClearContour() override;

protected:
    DrawingToolCopy(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolCopy() override;

    void CopySelection() override;
    void CutSelection() override;
    void DeleteSelection() override;

    // After a selection was made or moved: drops invalid contours, else shows the outline, enables
    // the edit actions and reports the tool.
    void FinishSelection();
    // One outline item per polygon of the contours, shifted by the drag under way.
    void RebuildOutline();

    boost::intrusive_ptr<PictureCore::IMaskContours> contours;
    bool moving = false;
    // Scene coordinates; currentPoint is pressPoint plus the offset the selection may move by.
    QPointF pressPoint;
    QPointF currentPoint;
    int areaPlace = 8;

private:
    void UpdateHover(const QPointF& scenePos);
    QPointF AllowedPoint(const QPointF& scenePos) const;
    void ShowOutline();
    void Track(const std::string& name, const std::string& key, const std::string& value);
};

} // namespace Zantro::Varnel::VarnelCopyPaste
