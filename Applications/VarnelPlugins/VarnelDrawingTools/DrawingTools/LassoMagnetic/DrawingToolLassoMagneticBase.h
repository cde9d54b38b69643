#pragma once

#include <VarnelDrawingTools/SceneItems/ICallBackHelper.h>
#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/DrawingTools/DrawingToolEmpty.h>

#include <PictureCore/ParamListString.h>

#include <QSharedPointer>

#include <memory>
#include <string>
#include <vector>

class QAction;

namespace Zantro::Varnel::VarnelDrawingTools {

class LassoPolygon;

// The magnetic lasso: a left press starts an outline, every move adds a vertex snapped to the
// strongest colour edge near the stroke, presses fix anchors, and the outline closes at its start
// circle, on Return or from the menu. Plus and minus outlines make one selection; crossing ones
// are split, overlapping ones merged. The whole set is the engine's lasso shape: every change is
// written to it and every engine change of it (undo, redo, a session) rebuilds the outlines.
// Derived tools name the usage event of a new outline.
class VARNELDRAWINGTOOLS_EXPORT DrawingToolLassoMagneticBase : public DrawingToolEmpty,
                                                               public virtual DrawerEventHandlerUI,
                                                               public ICallBackHelper
{
    Q_OBJECT

public:
    ~DrawingToolLassoMagneticBase() override;

    bool HandleKeyPressEvent(QKeyEvent* event) override;
    bool HandleContextMenuEvent(QContextMenuEvent* event) override;
    bool HandleMousePressEvent(QMouseEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;
    bool HandleMouseReleaseEvent(QMouseEvent* event) override;
    bool HandleMouseDoubleClickEvent(QMouseEvent* event) override;
    void HandlePaintEvent(QPaintEvent* event, QPaintDevice* device) override;
    void HandleResetWorkspaceController() override;
    void updateCursor() override;

    // The usage event sent when an outline is started; empty sends none.
    virtual std::string TrackOnceEventName() = 0;

    void mouseMoveEvent(const QPointF& delta, PointButtonItem* item) override;
    void mousePressEvent(PointButtonItem* item) override;
    void mouseReleaseEvent(PointButtonItem* item) override;
    void handleContextMenu(const QPointF& pos, PointButtonItem* item) override;

    const std::vector<QSharedPointer<LassoPolygon>>& Polygons() const;
    // Takes the tool's items off the scene; canvas events must not reach it afterwards.
    void HandleResetWorkspaceControllerImpl();

signals:
    void trackOnceEvent(const std::string& name, const PictureCore::ParamListString& parameters);

protected:
    DrawingToolLassoMagneticBase(QGraphicsView& view, boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer);

    void HandleFrameInternal(const DrawerEventFrame& event) override;
    void HandleChangeShapeItemInternal(const DrawerEventShapeItem& event) override;

private slots:
    void OnApply();
    void OnCloseInfoTip();
    void OnDeleteCurrentPoint();
    void OnDeleteCurrentPolygon();
    void OnFinishPaint();
    void OnLocaleChanged();
    void OnResetSelection();
    void OnScroll();
    void OnSetLassoMinus(bool minus);
    void OnUpdateButtonsPosition();

private:
    enum ContextAction : int
    {
        DeletePoint = 0,
        DeletePolygon = 1,
        CloseOutline = 2,
    };

    bool ActivatePoint(PointButtonItem* item);
    bool ButtonUnderMouse() const;
    // Whether the cursor is within 10 view pixels of an outline; with apply, an anchor is made
    // there and becomes current.
    bool CheckForCorrect(bool apply);
    // Splits crossing outlines and merges overlapping ones.
    void CheckIntersection();
    bool CheckSelfIntersection();
    QAction* FindAction(ContextAction action) const;
    QCursor GetLassoMagneticCursor() const;
    void HandleAction(ContextAction action);
    // The snapping frame and the transparency mask from the engine's current image.
    void InitFrames();
    void Magnetize();
    bool NeedScroll(int& where) const;
    bool ProcessPaintMode();
    // Ends the outline in progress; with discard, deletes the current outline.
    void Reset(bool discard);
    void UpdateFakePoint(bool visible);
    void UpdateGreyRegion();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
