#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <Interfaces/IDrawingTool.h>
#include <Interfaces/IWorkspaceUser.h>

#include <CoreIface/RefCountImpl.h>

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace Zantro::Varnel {

class IDrawingToolProvider;
class IRequestCurrentDrawingTool;

// The one tool the workspace view talks to: every request goes on, unchanged, to the provider's
// tool of the current paint mode, fetched anew for each call.
class VARNELUTIL_EXPORT UniversalDrawingTool : public IDrawingTool, public IWorkspaceUser
{
    Q_OBJECT

public:
    explicit UniversalDrawingTool(const std::weak_ptr<IDrawingToolProvider>& provider);
    ~UniversalDrawingTool() override;

    unsigned int AddRef() const override;
    unsigned int GetRefCount() const override;
    unsigned int Release() const override;

    void setActive(bool active) override;
    bool HandleLeaveEvent(QEvent* event) override;
    // An event the tool leaves unhandled is announced with unhandledKeyEvent.
    bool HandleKeyPressEvent(QKeyEvent* event) override;
    bool HandleKeyReleaseEvent(QKeyEvent* event) override;
    bool HandleContextMenuEvent(QContextMenuEvent* event) override;
    bool HandleMousePressEvent(QMouseEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;
    bool HandleMouseReleaseEvent(QMouseEvent* event) override;
    bool HandleMouseDoubleClickEvent(QMouseEvent* event) override;
    void HandlePaintEvent(QPaintEvent* event, QPaintDevice* device) override;
    void HandleResetWorkspaceController() override;
    void updateCursor() override;
    QPixmap GetCursorImage(double scale, CursorType type) const override;

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

signals:
    void unhandledKeyEvent(QKeyEvent* event);

public slots:
    // Quiet when the provider is gone: a control used after the workspace closed changes nothing.
    void cancelDrawing() override;

private slots:
    void OnRequestCurrentDrawingTool(IRequestCurrentDrawingTool& request);

private:
    boost::intrusive_ptr<IDrawingTool> GetCurrentDrawingTool() const;

    RefCountImpl refCount_;
    std::weak_ptr<IDrawingToolProvider> provider_;
};

} // namespace Zantro::Varnel
