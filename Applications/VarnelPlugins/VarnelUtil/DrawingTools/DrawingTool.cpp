/*
 * Gives the canvas tools their shared state and builds the round brush cursor. setTypedCursor asks
 * GetCursorImage for a picture at the averaged screen factor; that reads the brush from the
 * drawer, works out the diameter and has DrawBrushCursor paint it. The last picture stays in State
 * next to the values it was requested with. Two connector events lead into the virtual
 * updateCursor and HandleResetWorkspaceController, so a subclass reacts by overriding those.
 */
#include "DrawingTool.h"

#include <VarnelUtil/Utils/QtUtils.h>

#include <Interfaces/AppendCallStack.h>
#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsBrush.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QCursor>
#include <QGraphicsView>
#include <QPainter>

#include <boost/throw_exception.hpp>

#include <cmath>

namespace Zantro::Varnel {

using ConnectorID = VarnelInt::IObjectsConnectorID;

namespace {

bool Near(double a, double b)
{
    return std::abs(a - b) <= 1e-5;
}

} // namespace

struct DrawingTool::State
{
    bool mouseTracking = false;
    CursorType cursorType = CursorPlain;
    QPixmap cursorPixmap;
    boost::intrusive_ptr<const PictureCore::SettingsBrush> cursorSettings;
    double cursorScale = 0.0;
};

DrawingTool::DrawingTool(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : view_(&view), drawer_(drawer), d(std::make_unique<State>())
{
    Util::ObjectsConnector::RegisterReceiver(ConnectorID::SCREEN_DPI_CHANGED, this, &DrawingTool::OnScreenDpiChanged,
                                             true);
    Util::ObjectsConnector::RegisterReceiver(ConnectorID::BEFORE_RESET_WORKSPACECONTROLLER, this,
                                             &DrawingTool::OnBeforeResetWorkspaceController, false);
}

DrawingTool::~DrawingTool()
{
    // A tool that did not switch tracking on leaves the view's setting alone.
    if (d->mouseTracking && view_)
        SetMouseTracking(false);
}

unsigned int DrawingTool::AddRef() const
{
    return refCount_.AddRefImpl();
}

unsigned int DrawingTool::GetRefCount() const
{
    return refCount_.GetRefCountImpl();
}

unsigned int DrawingTool::Release() const
{
    // The count is copied to a local because refCount_ is gone once the object has deleted itself.
    const unsigned int count = refCount_.ReleaseImpl();
    if (count == 0)
        delete this;
    return count;
}

void DrawingTool::setActive(bool) {}

bool DrawingTool::HandleLeaveEvent(QEvent*)
{
    return false;
}

bool DrawingTool::HandleKeyReleaseEvent(QKeyEvent*)
{
    return false;
}

bool DrawingTool::HandleContextMenuEvent(QContextMenuEvent*)
{
    return false;
}

void DrawingTool::HandleResetWorkspaceController() {}

QGraphicsView& DrawingTool::GetView() const
{
    // The view must still exist here: the reference is taken without a null test.
    return *view_;
}

const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& DrawingTool::GetDrawer() const
{
    return drawer_;
}

void DrawingTool::SetMouseTracking(bool on)
{
    d->mouseTracking = on;
    view_->setAttribute(Qt::WA_MouseTracking, on);
    // A scroll area receives its mouse events on the viewport, so setting the attribute on the
    // view alone would not bring moves without a pressed button.
    view_->viewport()->setAttribute(Qt::WA_MouseTracking, on);
    view_->viewport()->update();
}

void DrawingTool::UpdateCursorImpl(const QCursor& cursor)
{
    if (DragModeActivated())
        return;
    // A cursor made from a standard shape has no pixmap to scale and is set as it is.
    if (cursor.pixmap().isNull()) {
        view_->viewport()->setCursor(cursor);
        return;
    }
    const QPoint hotSpot = cursor.hotSpot();
    view_->viewport()->setCursor(
        QCursor(Scale(cursor.pixmap(), GetDpiFactor(GetMainWindow())), hotSpot.x(), hotSpot.y()));
}

void DrawingTool::setCursor(Qt::CursorShape shape)
{
    view_->viewport()->setCursor(QCursor(shape));
}

void DrawingTool::setTypedCursor(CursorType type)
{
    if (DragModeActivated())
        return;
    const QPointF dpi = GetDpiFactor(GetMainWindow());
    const QPixmap image = GetCursorImage((dpi.x() + dpi.y()) * 0.5, type);
    // A negative hot spot makes Qt take the centre of the pixmap, which puts the middle of the
    // brush circle under the pointer.
    view_->viewport()->setCursor(QCursor(image, -1, -1));
}

bool DrawingTool::DragModeActivated() const
{
    return view_->dragMode() != QGraphicsView::NoDrag;
}

double DrawingTool::GetScaleFactor() const
{
    // m11 is the horizontal scale; it equals the zoom as long as the view is neither rotated nor
    // sheared.
    return view_->transform().m11();
}

boost::intrusive_ptr<const PictureCore::SettingsBrush> DrawingTool::GetSettings() const
{
    boost::intrusive_ptr<const PictureCore::SettingsBrush> settings = drawer_->GetBrushSettings();
    if (!settings)
        BOOST_THROW_EXCEPTION(
            AppendCallStack(std::logic_error("Brush is not configured! Settings are not available.")));
    return settings;
}

QPixmap DrawingTool::GetCursorImage(double scale, CursorType type) const
{
    const boost::intrusive_ptr<const PictureCore::SettingsBrush> settings = GetSettings();
    // The settings are compared by value, so an equal brush in another object still matches. Type
    // -1 skips the stored picture and draws again with the stored type.
    if (type != -1 && type == d->cursorType && d->cursorSettings && *settings == *d->cursorSettings &&
        Near(d->cursorScale, scale))
        return d->cursorPixmap;

    if (type != -1)
        d->cursorType = type;
    d->cursorSettings = settings;
    d->cursorScale = scale;

    // A brush of size 50 at zoom 0.5 on a screen with factor 2 gives 50 pixels.
    const int diameter = int(std::lround(settings->GetSize() * GetScaleFactor() * scale));
    d->cursorPixmap = DrawBrushCursor(diameter, settings->GetSmooth(), d->cursorType, GetCursorFillColor());
    return d->cursorPixmap;
}

QPixmap DrawingTool::DrawBrushCursor(int diameter, unsigned int smooth, CursorType type, const QColor& fill)
{
    QPixmap pixmap(std::max(diameter, 0), std::max(diameter, 0));
    pixmap.fill(Qt::transparent);
    if (diameter <= 0)
        return pixmap;

    // An outline one pixel wide reaches one pixel beyond the size given to drawEllipse, so n keeps
    // it inside the pixmap.
    const int n = diameter - 1;
    const int e = n / 2;
    QPainter painter(&pixmap);
    painter.setBrush(QBrush(fill));
    if (int(smooth) > 0) {
        // The inner ring shrinks as smooth, a percentage, grows. Diameter 21 and smooth 50 give n
        // = 20, e = 10 and f = 5: a black ring 10 wide at 5, with a white one 12 wide at 4 around
        // it.
        const int f = int(std::lround((1.0 - smooth / 100.0) * (n * 0.5)));
        const int ring = f == 0 ? 0 : 2 * f + 2;
        painter.setPen(QColor(Qt::white));
        painter.drawEllipse(e - f - 1, e - f - 1, ring, ring);
        painter.setPen(QColor(Qt::black));
        painter.drawEllipse(e - f, e - f, 2 * f, 2 * f);
    }
    painter.setPen(QColor(Qt::white));
    painter.drawEllipse(1, 1, n - 2, n - 2);
    painter.setPen(QColor(Qt::black));
    painter.drawEllipse(0, 0, n, n);
    // Plus and minus share the horizontal bar below; plus adds this vertical one. The arms are 4
    // pixels long whatever the diameter.
    if (type == CursorPlus)
        painter.drawLine(e, e - 4, e, e + 4);
    if (type == CursorPlus || type == CursorMinus)
        painter.drawLine(e - 4, e, e + 4, e);
    return pixmap;
}

QColor DrawingTool::GetCursorFillColor() const
{
    return Qt::transparent;
}

void DrawingTool::OnScreenDpiChanged()
{
    updateCursor();
}

void DrawingTool::OnBeforeResetWorkspaceController()
{
    HandleResetWorkspaceController();
}

} // namespace Zantro::Varnel
