#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

#include <CoreIface/IRefCountable.h>

#include <QObject>

#include <string>

class QContextMenuEvent;
class QEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintDevice;
class QPaintEvent;
class QPixmap;

// Lets qobject_cast and qt_metacast("IRefCountable") reach the counted part of a QObject.
Q_DECLARE_INTERFACE(Zantro::IRefCountable, "IRefCountable")

namespace Zantro::Varnel {

// A canvas tool: receives the workspace view's mouse, key and paint events while its paint mode
// is active. Owned through boost::intrusive_ptr, never by a Qt parent.
class VARNELPLUGINSINT_EXPORT IDrawingTool : public QObject, public virtual IRefCountable
{
    Q_OBJECT
    Q_INTERFACES(Zantro::IRefCountable)

public:
    // The sign drawn in the centre of the brush cursor; -1 asks for the type last drawn.
    enum CursorType : int
    {
        CursorPlus = 0,
        CursorMinus = 1,
        CursorPlain = 2,
    };

    static const std::string EMPTY_DRAWER;

    virtual void setActive(bool active) = 0;
    virtual void cancelDrawing() = 0;
    // Each handler returns true when it consumed the event: the view then skips its own handling.
    virtual bool HandleLeaveEvent(QEvent* event) = 0;
    virtual bool HandleKeyPressEvent(QKeyEvent* event) = 0;
    virtual bool HandleKeyReleaseEvent(QKeyEvent* event) = 0;
    virtual bool HandleContextMenuEvent(QContextMenuEvent* event) = 0;
    virtual bool HandleMousePressEvent(QMouseEvent* event) = 0;
    virtual bool HandleMouseMoveEvent(QMouseEvent* event) = 0;
    virtual bool HandleMouseReleaseEvent(QMouseEvent* event) = 0;
    virtual bool HandleMouseDoubleClickEvent(QMouseEvent* event) = 0;
    virtual void HandlePaintEvent(QPaintEvent* event, QPaintDevice* device) = 0;
    virtual void HandleResetWorkspaceController() = 0;
    virtual void updateCursor() = 0;
    virtual QPixmap GetCursorImage(double scale, CursorType type) const = 0;

protected:
    IDrawingTool();
    ~IDrawingTool() override;
};

} // namespace Zantro::Varnel
