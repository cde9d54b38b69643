/*
 * Forwards the view's events to whichever tool the provider currently returns. Each handler goes
 * through GetCurrentDrawingTool, so a change of paint mode takes effect with the next event and no
 * tool is cached here. The provider is held weakly: once it is gone, forwarded calls throw
 * std::logic_error, except cancelDrawing, which swallows it. The object counts its own references
 * and deletes itself when the last one is released.
 */
#include "UniversalDrawingTool.h"

#include "IRequestCurrentDrawingTool.h"

#include <Interfaces/AppendCallStack.h>
#include <Interfaces/IDrawingToolProvider.h>
#include <Interfaces/IObjectsConnectorID.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QPixmap>

#include <boost/throw_exception.hpp>

namespace Zantro::Varnel {

using ConnectorID = VarnelInt::IObjectsConnectorID;

UniversalDrawingTool::UniversalDrawingTool(const std::weak_ptr<IDrawingToolProvider>& provider) : provider_(provider)
{
    // These ids link the object with partners that hold no pointer to it: unhandled keys go out,
    // while a used control cancels the drawing and a request for the current tool gets its answer.
    Util::ObjectsConnector::RegisterEmitter(ConnectorID::UNHANDLED_KEY_EVENT, this,
                                            &UniversalDrawingTool::unhandledKeyEvent, false);
    Util::ObjectsConnector::RegisterReceiver(ConnectorID::UI_CONTROL_USED, this, &UniversalDrawingTool::cancelDrawing,
                                             false);
    Util::ObjectsConnector::RegisterReceiver(ConnectorID::REQUEST_CURRENT_DRAWING_TOOL, this,
                                             &UniversalDrawingTool::OnRequestCurrentDrawingTool, false);
}

UniversalDrawingTool::~UniversalDrawingTool() = default;

unsigned int UniversalDrawingTool::AddRef() const
{
    return refCount_.AddRefImpl();
}

unsigned int UniversalDrawingTool::GetRefCount() const
{
    return refCount_.GetRefCountImpl();
}

unsigned int UniversalDrawingTool::Release() const
{
    // The count is kept in a local because the member is gone after the delete. Since the object
    // deletes itself, it must live on the heap once references to it are counted.
    const unsigned int count = refCount_.ReleaseImpl();
    if (count == 0)
        delete this;
    return count;
}

boost::intrusive_ptr<IDrawingTool> UniversalDrawingTool::GetCurrentDrawingTool() const
{
    // The locked pointer keeps the provider alive until its tool has been fetched.
    const std::shared_ptr<IDrawingToolProvider> provider = provider_.lock();
    if (!provider)
        BOOST_THROW_EXCEPTION(
            AppendCallStack(std::logic_error("The drawingToolProvider is not defined or already destroyed.")));
    // Passing true asks for the existing tool, so that successive events of one stroke can reach
    // the same object.
    return provider->GetDrawingToolForCurrentPaintMode(true);
}

// Activation is not passed on to the current tool.
void UniversalDrawingTool::setActive(bool) {}

void UniversalDrawingTool::cancelDrawing()
{
    // The catch covers the whole call, so a std::logic_error thrown by the tool's own
    // cancelDrawing is dropped as well; other exceptions pass through.
    try {
        GetCurrentDrawingTool()->cancelDrawing();
    } catch (const std::logic_error&) {
    }
}

bool UniversalDrawingTool::HandleLeaveEvent(QEvent* event)
{
    return GetCurrentDrawingTool()->HandleLeaveEvent(event);
}

bool UniversalDrawingTool::HandleKeyPressEvent(QKeyEvent* event)
{
    // The temporary pointer holds a reference to the tool until its handler returns, even if the
    // handler switches the mode. The signal is emitted only after the tool has declined the key.
    if (GetCurrentDrawingTool()->HandleKeyPressEvent(event))
        return true;
    emit unhandledKeyEvent(event);
    return false;
}

bool UniversalDrawingTool::HandleKeyReleaseEvent(QKeyEvent* event)
{
    return GetCurrentDrawingTool()->HandleKeyReleaseEvent(event);
}

bool UniversalDrawingTool::HandleContextMenuEvent(QContextMenuEvent* event)
{
    return GetCurrentDrawingTool()->HandleContextMenuEvent(event);
}

bool UniversalDrawingTool::HandleMousePressEvent(QMouseEvent* event)
{
    return GetCurrentDrawingTool()->HandleMousePressEvent(event);
}

bool UniversalDrawingTool::HandleMouseMoveEvent(QMouseEvent* event)
{
    return GetCurrentDrawingTool()->HandleMouseMoveEvent(event);
}

bool UniversalDrawingTool::HandleMouseReleaseEvent(QMouseEvent* event)
{
    return GetCurrentDrawingTool()->HandleMouseReleaseEvent(event);
}

bool UniversalDrawingTool::HandleMouseDoubleClickEvent(QMouseEvent* event)
{
    return GetCurrentDrawingTool()->HandleMouseDoubleClickEvent(event);
}

void UniversalDrawingTool::HandlePaintEvent(QPaintEvent* event, QPaintDevice* device)
{
    GetCurrentDrawingTool()->HandlePaintEvent(event, device);
}

void UniversalDrawingTool::HandleResetWorkspaceController()
{
    GetCurrentDrawingTool()->HandleResetWorkspaceController();
}

void UniversalDrawingTool::updateCursor()
{
    GetCurrentDrawingTool()->updateCursor();
}

QPixmap UniversalDrawingTool::GetCursorImage(double scale, CursorType type) const
{
    return GetCurrentDrawingTool()->GetCursorImage(scale, type);
}

void UniversalDrawingTool::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    // The tool itself is dropped; the call makes the provider look it up now, and throws if the
    // provider is gone. By then the new controller is already stored.
    GetCurrentDrawingTool();
}

void UniversalDrawingTool::OnRequestCurrentDrawingTool(IRequestCurrentDrawingTool& request)
{
    // If the provider returns no tool, the request is left untouched.
    if (const boost::intrusive_ptr<IDrawingTool> tool = GetCurrentDrawingTool())
        request.SetDrawingTool(*tool);
}

} // namespace Zantro::Varnel
