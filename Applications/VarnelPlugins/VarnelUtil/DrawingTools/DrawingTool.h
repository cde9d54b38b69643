#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <Interfaces/IDrawingTool.h>

#include <CoreIface/RefCountImpl.h>

#include <QPointer>

#include <boost/intrusive_ptr.hpp>

#include <memory>

class QCursor;
class QGraphicsView;

namespace Zantro::PictureCore {
class IPictureCoreDrawer;
class SettingsBrush;
} // namespace Zantro::PictureCore

namespace Zantro::Varnel {

// The base of every canvas tool: reference counting, the view and the engine drawer, the
// default answers of the events a tool leaves to the view, mouse tracking and the cursors.
class VARNELUTIL_EXPORT DrawingTool : public IDrawingTool
{
    Q_OBJECT

public:
    unsigned int AddRef() const override;
    unsigned int GetRefCount() const override;
    unsigned int Release() const override;

    void setActive(bool active) override;
    bool HandleLeaveEvent(QEvent* event) override;
    bool HandleKeyReleaseEvent(QKeyEvent* event) override;
    bool HandleContextMenuEvent(QContextMenuEvent* event) override;
    void HandleResetWorkspaceController() override;
    // The round brush cursor at `scale` (the screen factor); type -1 keeps the type drawn last.
    QPixmap GetCursorImage(double scale, CursorType type) const override;

    // Draws the cursor image of a brush `diameter` screen pixels wide.
    static QPixmap DrawBrushCursor(int diameter, unsigned int smooth, CursorType type, const QColor& fill);

protected:
    DrawingTool(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingTool() override;

    QGraphicsView& GetView() const;
    const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& GetDrawer() const;

    void SetMouseTracking(bool on);
    // Shows `cursor` on the viewport, its pixmap scaled to the screen; not in drag mode.
    void UpdateCursorImpl(const QCursor& cursor);
    void setCursor(Qt::CursorShape shape);
    // Shows the brush cursor of `type`; not in drag mode.
    void setTypedCursor(CursorType type);
    bool DragModeActivated() const;
    // The view's zoom factor.
    double GetScaleFactor() const;
    // The drawer's current brush, never null; throws std::logic_error while none is configured.
    boost::intrusive_ptr<const PictureCore::SettingsBrush> GetSettings() const;

private slots:
    void OnScreenDpiChanged();
    void OnBeforeResetWorkspaceController();

private:
    virtual QColor GetCursorFillColor() const;

    RefCountImpl refCount_;
    // The view may go first (a tool held past its tab): the destructor then leaves it alone.
    QPointer<QGraphicsView> view_;
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer_;
    struct State;
    std::unique_ptr<State> d;
};

} // namespace Zantro::Varnel
