/*
 * Lets the user draw, move and resize a rectangle over the image. A mouse press hit-tests the
 * frame and picks the state Drawing, Moving or Resizing, moves act on that state, and the release
 * returns to Idle. The frame is held as two floating-point scene points; SetSecondPoint rounds
 * them into frameRect and reports the area to the subclass, so firstPoint has to be set before it
 * is called. Geometry and limits are computed in scene units, hit tests and painting in viewport
 * pixels.
 */
#include "DrawingToolFrame.h"

#include <VarnelUtil/Utils/QtUtils.h>

#include <PictureCore/IPictureCoreDrawer.h>

#include <QCursor>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Zantro::Varnel {

namespace {

// Grab distances are in viewport pixels, so a handle is equally easy to catch at every zoom.
constexpr int CORNER_GRAB_DISTANCE = 6;
constexpr int SIDE_GRAB_DISTANCE = 4;
constexpr int HANDLE_LENGTH = 10;
const QColor FRAME_GREY(210, 210, 210);

QCursor MoveCursor()
{
    return QCursor(QPixmap(QStringLiteral(":/VarnelUtil/Cursors/move.png")), 16, 16);
}

bool IsOneOf(int place, std::initializer_list<int> places)
{
    return std::find(places.begin(), places.end(), place) != places.end();
}

// The point of the frame that a corner or side handle drags, in scene coordinates.
QPointF HandlePoint(const QRectF& frame, int place)
{
    switch (place) {
    case AreaTopLeft:
        return frame.topLeft();
    case AreaTop:
        return {frame.center().x(), frame.top()};
    case AreaTopRight:
        return frame.topRight();
    case AreaRight:
        return {frame.right(), frame.center().y()};
    case AreaBottomRight:
        return frame.bottomRight();
    case AreaBottom:
        return {frame.center().x(), frame.bottom()};
    case AreaBottomLeft:
        return frame.bottomLeft();
    case AreaLeft:
        return {frame.left(), frame.center().y()};
    default:
        return frame.center();
    }
}

} // namespace

// The frame exists twice: the two points hold the exact position, frameRect the rounded one that
// painting, the arrow keys and GetFrameArea use.
struct DrawingToolFrame::Impl
{
    // Width divided by height. It is sampled from the frame when keepRatio is switched on, and
    // stays 0 until then.
    float ratio = 0.0f;
    bool keepRatio = false;
    QColor shadeColor = Qt::transparent;
    bool visible = true;
    State state = Idle;
    // While a frame is being drawn, secondPoint may lie left of or above firstPoint; GetFrameAreaF
    // puts them in order for its callers.
    QPointF firstPoint;
    QPointF secondPoint;
    QCursor frameCursor;
    QRect frameRect;
    // The pointer's scene position at the last step, from which Moving takes its increment.
    QPointF lastPos;
    // The handle DoResize works on. ChangeAreaInternal sets it as well, without any mouse press.
    AreaPlace grabPlace = AreaOutside;
    // From the pointer to the grabbed handle at the press: the handle follows the pointer itself,
    // not the sum of its moves, so a handle held at the image border while the pointer is beyond
    // it does not fall behind the pointer.
    QPointF grabOffset;
};

DrawingToolFrame::DrawingToolFrame(QGraphicsView& view, boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer)
    : DrawingTool(view, drawer), d(std::make_unique<Impl>())
{
    // The cursor has to follow the pointer over the handles with no button pressed. The base
    // destructor switches tracking off again.
    SetMouseTracking(true);
}

DrawingToolFrame::~DrawingToolFrame()
{
    Repaint();
}

void DrawingToolFrame::OnFramePaintStartedInternal() {}

void DrawingToolFrame::OnAreaChangedInternal(const QRect&) {}

void DrawingToolFrame::Cleanup() {}

void DrawingToolFrame::cancelDrawing()
{
    Cleanup();
}

bool DrawingToolFrame::HandleMouseDoubleClickEvent(QMouseEvent*)
{
    return false;
}

void DrawingToolFrame::Repaint()
{
    GetView().viewport()->update();
}

QRect DrawingToolFrame::GetFrameArea() const
{
    // A QRect built from two points includes both of them: points 0 and 100 give a width of 101.
    // Taking one off yields the 100 pixels actually covered, and a side of 1 is kept so that the
    // area never becomes empty.
    QRect area = d->frameRect;
    if (area.width() > 1)
        area.setWidth(area.width() - 1);
    if (area.height() > 1)
        area.setHeight(area.height() - 1);
    return area;
}

QRectF DrawingToolFrame::GetFrameAreaF() const
{
    return QRectF(d->firstPoint, d->secondPoint).normalized();
}

QRectF DrawingToolFrame::GetImageRect() const
{
    const Conf::FrameInfo info = GetDrawer()->GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
    // The image starts at the scene's origin; CorrectMove and the arrow keys rely on that zero.
    return QRectF(0.0, 0.0, double(info.width), double(info.height));
}

DrawingToolFrame::State DrawingToolFrame::GetState() const
{
    return d->state;
}

void DrawingToolFrame::SetFrameArea(const QRectF& area)
{
    d->firstPoint = area.topLeft();
    SetSecondPoint(area.bottomRight());
    Repaint();
}

void DrawingToolFrame::SetFrameCursor(const QCursor& cursor)
{
    d->frameCursor = cursor;
}

void DrawingToolFrame::SetVisible(bool visible)
{
    d->visible = visible;
    // Hiding the frame changes the hit test to AreaOutside, and with it the cursor.
    updateCursor();
}

void DrawingToolFrame::SetShadeColor(const QColor& color)
{
    d->shadeColor = color;
}

void DrawingToolFrame::UpdateKeepRatio(bool keep)
{
    d->keepRatio = keep;
    if (!keep)
        return;
    const QRectF frame = GetFrameAreaF();
    // A frame without width or height has no usable ratio and counts as square, which avoids a
    // division by zero.
    d->ratio = frame.width() == 0.0 || frame.height() == 0.0 ? 1.0f : float(frame.width() / frame.height());
}

void DrawingToolFrame::SetSecondPoint(const QPointF& point)
{
    d->secondPoint = point;
    d->frameRect = QRect(QPoint(qRound(d->firstPoint.x()), qRound(d->firstPoint.y())),
                         QPoint(qRound(d->secondPoint.x()), qRound(d->secondPoint.y())))
                       .normalized();
    // The hook runs on every call, even when the rounded area is the same as before.
    OnAreaChangedInternal(GetFrameArea());
}

void DrawingToolFrame::SetState(State state)
{
    // The state is stored first, because both painting and the cursor choice read it.
    d->state = state;
    Repaint();
    updateCursor();
}

void DrawingToolFrame::StartNewFrame(const QPointF& scenePos)
{
    // The hook runs while the old frame is still in place; after it both points sit on the press
    // position and the frame is empty.
    OnFramePaintStartedInternal();
    d->firstPoint = scenePos;
    SetSecondPoint(scenePos);
    SetState(Drawing);
}

bool DrawingToolFrame::CoversWholeImage() const
{
    // Compares the sizes only, not the position.
    return GetImageRect().size().toSize() == GetFrameArea().size();
}

QPoint DrawingToolFrame::CornerPointForPlace(AreaPlace place) const
{
    const QGraphicsView& view = GetView();
    // frameRect's bottomRight is the rounded second point itself, so the corners lie on the
    // frame's outer edges.
    const QRect corners(view.mapFromScene(QPointF(d->frameRect.topLeft())),
                        view.mapFromScene(QPointF(d->frameRect.bottomRight())));
    switch (place) {
    // A side shares the corner at its clockwise end: left goes with top left, top with top right.
    case AreaTopLeft:
    case AreaLeft:
        return corners.topLeft();
    case AreaTop:
    case AreaTopRight:
        return corners.topRight();
    case AreaRight:
    case AreaBottomRight:
        return corners.bottomRight();
    case AreaBottom:
    case AreaBottomLeft:
        return corners.bottomLeft();
    default:
        return {-1, -1};
    }
}

AreaPlace DrawingToolFrame::AreaForMousePosition(const QPoint& pos) const
{
    if (!d->visible)
        return AreaOutside;
    const QRect bounds = GetView().mapFromScene(GetFrameAreaF()).boundingRect();
    const AreaPlace fallback = bounds.contains(pos) ? AreaInside : AreaOutside;

    // Corners come before sides and sides before the inside, so a handle wins where the zones
    // overlap, and it can also be caught from just outside the frame. With the Manhattan distance
    // an offset of (3, 3) still hits a corner, (4, 3) does not.
    for (const AreaPlace corner : {AreaTopLeft, AreaTopRight, AreaBottomRight, AreaBottomLeft}) {
        if ((CornerPointForPlace(corner) - pos).manhattanLength() <= CORNER_GRAB_DISTANCE)
            return corner;
    }

    // A side strip ends with the side, so a point in line with an edge but beyond the frame is not
    // a hit.
    const bool withinX = pos.x() >= bounds.left() && pos.x() <= bounds.right();
    const bool withinY = pos.y() >= bounds.top() && pos.y() <= bounds.bottom();
    if (std::abs(bounds.top() - pos.y()) <= SIDE_GRAB_DISTANCE && withinX)
        return AreaTop;
    if (std::abs(bounds.right() - pos.x()) <= SIDE_GRAB_DISTANCE && withinY)
        return AreaRight;
    if (std::abs(bounds.bottom() - pos.y()) <= SIDE_GRAB_DISTANCE && withinX)
        return AreaBottom;
    if (std::abs(bounds.left() - pos.x()) <= SIDE_GRAB_DISTANCE && withinY)
        return AreaLeft;
    return fallback;
}

void DrawingToolFrame::CorrectMove(QRectF frame)
{
    const QRectF image = GetImageRect();
    const QRectF both = frame.united(image);
    // The union shows how far the frame sticks out. A frame from 90 to 120 on an image 100 wide
    // has right edge 120, so the offset is -20 and the frame lands on 80 - 10 = 70 to 100. If it
    // sticks out equally on both sides, the two parts cancel and it stays.
    const QPointF offset(-std::min(0.0, both.left()) - std::max(0.0, both.right() - image.right()),
                         -std::min(0.0, both.top()) - std::max(0.0, both.bottom() - image.bottom()));
    if (!offset.isNull())
        frame.translate(offset);
    d->firstPoint = frame.topLeft();
    SetSecondPoint(frame.bottomRight());
    Repaint();
}

void DrawingToolFrame::DoResize(const QPointF& delta, bool constrain)
{
    // `delta` is how far the grabbed handle should travel. `constrain` is true for a mouse drag
    // and false for an area set by ChangeAreaInternal, whose delta already respects the ratio.
    const int place = d->grabPlace;
    const bool keep = d->keepRatio;
    const double ratio = d->ratio;
    double dx = delta.x();
    double dy = delta.y();
    if (keep && constrain) {
        // Moving the top edge up is a negative dy but must push the right edge outwards, and
        // moving the bottom edge down must push the left edge to a smaller x, so these sides need
        // the opposite sign.
        const double sign = IsOneOf(place, {AreaTop, AreaTopRight, AreaBottom, AreaBottomLeft}) ? -1.0 : 1.0;
        if (place == AreaRight || place == AreaLeft) {
            dy = sign * dx / ratio;
        } else if (place == AreaTop || place == AreaBottom) {
            dx = sign * dy * ratio;
        } else {
            // A corner takes the frame that reaches the pointer on both axes: dragged along the
            // image's side, past its edge, it grows to that edge.
            const double sx = IsOneOf(place, {AreaTopRight, AreaBottomRight}) ? 1.0 : -1.0;
            const double sy = IsOneOf(place, {AreaBottomRight, AreaBottomLeft}) ? 1.0 : -1.0;
            // Growth is measured as width. With ratio 2, a bottom right corner pulled by (10, 20)
            // compares 10 with 20 * 2 = 40 and moves by (40, 20).
            const double growth = std::max(sx * dx, sy * dy * ratio);
            dx = sx * growth;
            dy = sy * growth / ratio;
        }
    }

    // Amounts added to the left, top, right and bottom edges; with the ratio held a dragged side
    // also moves the next side clockwise.
    double l = 0.0, t = 0.0, r = 0.0, b = 0.0;
    switch (place) {
    case AreaTopLeft:
        l = dx;
        t = dy;
        break;
    case AreaTop:
        t = dy;
        r = keep ? dx : 0.0;
        break;
    case AreaTopRight:
        t = dy;
        r = dx;
        break;
    case AreaRight:
        r = dx;
        b = keep ? dy : 0.0;
        break;
    case AreaBottomRight:
        r = dx;
        b = dy;
        break;
    case AreaBottom:
        l = keep ? dx : 0.0;
        b = dy;
        break;
    case AreaBottomLeft:
        l = dx;
        b = dy;
        break;
    case AreaLeft:
        l = dx;
        t = keep ? dy : 0.0;
        break;
    default:
        break;
    }

    const QRectF now = GetFrameAreaF();

    // An edge dragged past the opposite one stops there: the frame never turns inside out.
    if (now.width() - l + r < 0.0) {
        // Moving one edge by the whole width leaves a width of 0. With the ratio held, the height
        // has to collapse too; the test for zero finds which horizontal edge is already moving, so
        // that this same edge takes the change.
        if (l != 0.0) {
            l = now.width();
            if (keep) {
                if (t != 0.0)
                    t = now.width() / ratio;
                else
                    b = -now.width() / ratio;
            }
        } else {
            r = -now.width();
            if (keep) {
                if (b != 0.0)
                    b = -now.width() / ratio;
                else
                    t = now.width() / ratio;
            }
        }
    }
    if (now.height() - t + b < 0.0) {
        // The same for the height, with the vertical edges as partners.
        if (t != 0.0) {
            t = now.height();
            if (keep) {
                if (l != 0.0)
                    l = ratio * now.height();
                else
                    r = -ratio * now.height();
            }
        } else {
            b = -now.height();
            if (keep) {
                if (r != 0.0)
                    r = -ratio * now.height();
                else
                    l = ratio * now.height();
            }
        }
    }

    // The dragged edge stops at the image border; an edge moved only by the ratio pushes the
    // frame back inside while it fits.
    const QRectF image = GetImageRect();
    QRectF adjusted = now.adjusted(l, t, r, b);
    // With the ratio held both sides have to fit, since pushing the frame back along one axis
    // cannot help if it is too large along the other.
    const bool fitsAcross = image.width() >= adjusted.width() && (!keep || image.height() >= adjusted.height());
    const bool fitsDown = image.height() >= adjusted.height() && (!keep || image.width() >= adjusted.width());
    bool shifted = false;
    QPointF shift;

    if (adjusted.left() < image.left()) {
        if ((constrain && IsOneOf(place, {AreaTopLeft, AreaBottomLeft, AreaLeft})) || !fitsAcross) {
            // With the left edge at 10 and l = -25 the frame would start at -15, so l becomes 0 -
            // 10 = -10. At ratio 2 the top edge then moves by -5, or the bottom edge by 5.
            l = image.left() - now.left();
            if (keep) {
                if (t != 0.0)
                    t = l / ratio;
                else
                    b = -l / ratio;
            }
            // The cut may have changed the height as well, so the vertical tests below need the
            // new rectangle.
            adjusted = now.adjusted(l, t, r, b);
        } else {
            shift.setX(image.left() - adjusted.left());
            shifted = true;
        }
    } else if (adjusted.right() > image.right()) {
        // The right edge mirrors the left one: bottom grows with a positive r, top with a negative
        // t.
        if ((constrain && IsOneOf(place, {AreaTopRight, AreaRight, AreaBottomRight})) || !fitsAcross) {
            r = image.right() - now.right();
            if (keep) {
                if (b != 0.0)
                    b = r / ratio;
                else
                    t = -r / ratio;
            }
            adjusted = now.adjusted(l, t, r, b);
        } else {
            shift.setX(image.right() - adjusted.right());
            shifted = true;
        }
    }

    if (adjusted.top() < image.top()) {
        if ((constrain && IsOneOf(place, {AreaTopLeft, AreaTop, AreaTopRight})) || !fitsDown) {
            t = image.top() - now.top();
            if (keep) {
                // Here the height leads and the width follows, so the amount is multiplied by the
                // ratio instead of divided.
                if (l != 0.0)
                    l = ratio * t;
                else
                    r = -ratio * t;
            }
        } else {
            shift.setY(image.top() - adjusted.top());
            shifted = true;
        }
    } else if (adjusted.bottom() > image.bottom()) {
        if ((constrain && IsOneOf(place, {AreaBottomRight, AreaBottom, AreaBottomLeft})) || !fitsDown) {
            b = image.bottom() - now.bottom();
            if (keep) {
                if (r != 0.0)
                    r = ratio * b;
                else
                    l = -ratio * b;
            }
        } else {
            shift.setY(image.bottom() - adjusted.bottom());
            shifted = true;
        }
    }

    QRectF frame = now.adjusted(l, t, r, b);
    // The shift was worked out before a later cut could shrink the frame. If the result already
    // lies inside the image, moving it would only displace it.
    if (shifted && !image.contains(frame))
        frame.translate(shift);
    d->firstPoint = frame.topLeft();
    SetSecondPoint(frame.bottomRight());
    Repaint();
}

void DrawingToolFrame::ChangeAreaInternal(const QRect& area)
{
    // The size change is applied at the bottom right corner, so the top left one stays put unless
    // the frame must be pushed back into the image.
    d->grabPlace = AreaBottomRight;
    int w = area.width();
    int h = area.height();
    // A side of 0 means not given. The frame then keeps its position, and the missing side comes
    // from the ratio or, without one, stays as it is.
    if (w != 0 && h != 0) {
        d->firstPoint = QPointF(area.topLeft());
        d->secondPoint = QPointF(area.bottomRight());
    }
    const QRectF now = GetFrameAreaF();
    if (d->keepRatio) {
        const QRectF image = GetImageRect();
        const float ratio = d->ratio;
        // To the nearest pixel: 300 at 4:5 is 375, though 300 / 0.8f is a hair below it.
        if (h != 0) {
            // With the ratio held a given height leads and the width passed in is replaced. If the
            // result is wider than the image, the width is capped and the height is derived from
            // it instead.
            w = int(std::lround(double(h) * ratio));
            if (w > image.width()) {
                w = int(image.width());
                h = int(std::lround(double(w) / ratio));
            }
        } else {
            h = int(std::lround(double(w) / ratio));
            // At ratio 0.8 a width of 300 asks for a height of 375; an image only 350 high gives
            // 350 and a width of 280.
            if (h > image.height()) {
                h = int(image.height());
                w = int(std::lround(double(h) * ratio));
            }
        }
    }
    // bottomRight is one pixel short of the full size: an area 300 wide at x = 10 ends at 309, so
    // the frame measures 299 and the delta of 1 completes it.
    const QPointF delta(w != 0 ? w - now.width() : 0.0, h != 0 ? h - now.height() : 0.0);
    // Not constrained, so an area that fits but sticks out is moved rather than cut: 40 wide at 80
    // on an image 100 wide ends up from 60 to 100.
    DoResize(delta, false);
}

void DrawingToolFrame::RotateFrameInternal()
{
    d->ratio = 1.0f / d->ratio;
    const float ratio = d->ratio;
    const QRectF now = GetFrameAreaF();
    const QPointF centre = now.center();
    const double halfWidth = now.width() / 2.0;
    const double halfHeight = now.height() / 2.0;
    // Width and height trade places around the centre: 200 x 100 centred on (150, 100) becomes 100
    // x 200 from (100, 0) to (200, 200).
    QRectF turned(QPointF(centre.x() - halfHeight, centre.y() - halfWidth),
                  QPointF(centre.x() + halfHeight, centre.y() + halfWidth));

    const QRectF image = GetImageRect();
    // Too large a side is cut at the image border or, with the ratio held, set to the image's full
    // side with the other one derived from it. The height is tested second because this step may
    // have changed it.
    if (turned.width() > image.width()) {
        if (d->keepRatio) {
            turned.setLeft(image.left());
            turned.setRight(image.right());
            turned.setHeight(turned.width() / ratio);
        } else {
            turned.setLeft(std::max(image.left(), turned.left()));
            turned.setRight(std::min(image.right(), turned.right()));
        }
    }
    if (turned.height() > image.height()) {
        if (d->keepRatio) {
            turned.setTop(image.top());
            turned.setBottom(image.bottom());
            turned.setWidth(turned.height() * ratio);
        } else {
            turned.setTop(std::max(image.top(), turned.top()));
            turned.setBottom(std::min(image.bottom(), turned.bottom()));
        }
    }
    // The turned frame may still stick out by its position, which CorrectMove puts right.
    CorrectMove(turned);
}

bool DrawingToolFrame::HandleMousePressEvent(QMouseEvent* event)
{
    // Other buttons are taken without effect, so they do not reach the view.
    if (event->button() != Qt::LeftButton)
        return true;
    const QPointF scenePos = GetView().mapToScene(event->pos());
    if (d->state != Idle)
        return true;

    const AreaPlace place = AreaForMousePosition(event->pos());
    if (place == AreaOutside) {
        // A press outside both frame and image is handed back to the view.
        if (!GetImageRect().contains(scenePos))
            return false;
        StartNewFrame(scenePos);
        return true;
    }
    if (place == AreaInside) {
        // A frame over the whole image cannot move: a press inside starts a new one.
        if (CoversWholeImage()) {
            StartNewFrame(scenePos);
        } else {
            SetState(Moving);
            d->lastPos = scenePos;
        }
        return true;
    }
    d->grabPlace = place;
    d->lastPos = scenePos;
    // A handle at (100, 50) pressed at (103, 48) gives the offset (-3, 2), so the frame does not
    // jump on the first move.
    d->grabOffset = HandlePoint(GetFrameAreaF(), place) - scenePos;
    SetState(Resizing);
    return true;
}

bool DrawingToolFrame::HandleMouseMoveEvent(QMouseEvent* event)
{
    const QPointF scenePos = GetView().mapToScene(event->pos());
    switch (d->state) {
    case Drawing: {
        const QRectF image = GetImageRect();
        // Only the moving corner needs the clamp: StartNewFrame got a first point from inside the
        // image or the frame.
        SetSecondPoint(QPointF(std::clamp(scenePos.x(), image.left(), image.right()),
                               std::clamp(scenePos.y(), image.top(), image.bottom())));
        Repaint();
        break;
    }
    case Resizing:
        // The delta is taken against the handle's present position. With the offset (-3, 2) a
        // pointer at (113, 48) wants the handle at (110, 50); if it stands at (100, 50), the delta
        // is (10, 0).
        DoResize(scenePos + d->grabOffset - HandlePoint(GetFrameAreaF(), d->grabPlace), true);
        d->lastPos = scenePos;
        break;
    case Moving:
        CorrectMove(GetFrameAreaF().translated(scenePos - d->lastPos));
        d->lastPos = scenePos;
        break;
    case Idle:
        break;
    }
    updateCursor();
    return true;
}

bool DrawingToolFrame::HandleMouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return true;
    SetState(Idle);
    const QPointF first = d->firstPoint;
    const QPointF second = d->secondPoint;
    // A frame drawn leftwards or upwards gets its points in order here. The hook is not called and
    // frameRect is left as it is.
    d->firstPoint = QPointF(std::min(first.x(), second.x()), std::min(first.y(), second.y()));
    d->secondPoint = QPointF(std::max(first.x(), second.x()), std::max(first.y(), second.y()));
    return true;
}

bool DrawingToolFrame::HandleKeyPressEvent(QKeyEvent* event)
{
    if (!IsArrowMoveEvent(event))
        return false;
    const QRectF image = GetImageRect();
    const QRect& frame = d->frameRect;
    QPointF step;
    switch (event->key()) {
    case Qt::Key_Left:
        if (frame.x() > 0)
            step.setX(-1.0);
        break;
    case Qt::Key_Up:
        if (frame.y() > 0)
            step.setY(-1.0);
        break;
    case Qt::Key_Right:
        // frameRect counts both end points, so a frame from 0 to 100 has width 101 and 0 + 101 - 1
        // = 100 stops it at the border of an image 100 wide.
        if (frame.x() + frame.width() - 1 < image.width())
            step.setX(1.0);
        break;
    case Qt::Key_Down:
        if (frame.y() + frame.height() - 1 < image.height())
            step.setY(1.0);
        break;
    default:
        break;
    }
    // At the border the key is reported as unhandled.
    if (step.isNull())
        return false;
    // Both points move by the same step, so the size stays exact.
    d->firstPoint += step;
    SetSecondPoint(d->secondPoint + step);
    Repaint();
    return true;
}

void DrawingToolFrame::updateCursor()
{
    // UpdateCursorImpl makes the same test; returning here also saves the hit test.
    if (DragModeActivated())
        return;
    // Hit tests work in viewport pixels, the coordinates of the view's mouse events.
    SetCursorForMousePosition(GetView().viewport()->mapFromGlobal(QCursor::pos()));
}

void DrawingToolFrame::SetCursorForMousePosition(const QPoint& pos)
{
    QCursor cursor;
    switch (d->state) {
    case Drawing:
        cursor = d->frameCursor;
        break;
    case Moving:
        cursor = MoveCursor();
        break;
    case Idle:
    case Resizing: {
        AreaPlace place = d->grabPlace;
        // While resizing, the grabbed handle decides the shape even if the pointer has left it. In
        // Idle the position decides, and an empty frame counts as outside, so that it offers no
        // handles.
        if (d->state == Idle)
            place = d->firstPoint == d->secondPoint ? AreaOutside : AreaForMousePosition(pos);
        switch (place) {
        case AreaOutside:
            cursor = GetImageRect().contains(GetView().mapToScene(pos)) ? d->frameCursor : QCursor(Qt::ArrowCursor);
            break;
        case AreaInside:
            // Matches HandleMousePressEvent, where a press inside a frame over the whole image
            // starts a new one.
            cursor = CoversWholeImage() ? d->frameCursor : MoveCursor();
            break;
        case AreaTopLeft:
        case AreaBottomRight:
            cursor = QCursor(Qt::SizeFDiagCursor);
            break;
        case AreaTopRight:
        case AreaBottomLeft:
            cursor = QCursor(Qt::SizeBDiagCursor);
            break;
        case AreaTop:
        case AreaBottom:
            cursor = QCursor(Qt::SizeVerCursor);
            break;
        case AreaRight:
        case AreaLeft:
            cursor = QCursor(Qt::SizeHorCursor);
            break;
        }
        break;
    }
    }
    UpdateCursorImpl(cursor);
}

void DrawingToolFrame::HandlePaintEvent(QPaintEvent*, QPaintDevice* device)
{
    if (!d->visible)
        return;
    const QGraphicsView& view = GetView();
    const QRect frame(view.mapFromScene(QPointF(d->frameRect.topLeft())),
                      view.mapFromScene(QPointF(d->frameRect.bottomRight())) - QPoint(1, 1));
    if (frame.width() < 0 || frame.height() < 0)
        return;

    QPainter painter(device);
    const QRect viewportRect = view.viewport()->rect();
    if (d->state != Drawing) {
        // Everything but the frame is clipped in, so one fill shades the outside. The clip is
        // lifted before the outline, which straddles the frame's edge. During Drawing the image
        // stays unshaded.
        painter.setClipRegion(QRegion(viewportRect).subtracted(QRegion(frame)), Qt::ReplaceClip);
        painter.fillRect(viewportRect, QBrush(d->shadeColor));
        painter.setClipping(false);
    }

    // Grey dashes lying on black ones: both patterns give ten-pixel dashes and gaps.
    QPen outline(QBrush(Qt::black), 4.0, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    // Qt counts dashes in pen widths, 2.5 * 4 here and 5 * 2 below, so a change of width needs a
    // new pattern.
    outline.setDashPattern({2.5, 2.5});
    painter.setPen(outline);
    painter.drawRect(frame);
    outline.setColor(FRAME_GREY);
    outline.setWidthF(2.0);
    outline.setDashPattern({5.0, 5.0});
    painter.setPen(outline);
    painter.drawRect(frame);

    // On a small frame the handle arms are shortened so that they stay within it.
    const int across = std::min(frame.width() - 2, HANDLE_LENGTH);
    const int down = std::min(frame.height() - 2, HANDLE_LENGTH);
    const QPoint topLeft = CornerPointForPlace(AreaTopLeft) + QPoint(1, 1);
    const QPoint topRight = CornerPointForPlace(AreaTopRight) + QPoint(-1, 1);
    const QPoint bottomRight = CornerPointForPlace(AreaBottomRight) + QPoint(-1, -1);
    const QPoint bottomLeft = CornerPointForPlace(AreaBottomLeft) + QPoint(1, -1);
    const QVector<QLine> handles = {
        {topLeft, topLeft + QPoint(across, 0)},          {topLeft, topLeft + QPoint(0, down)},
        {topRight, topRight + QPoint(-across, 0)},       {topRight, topRight + QPoint(0, down)},
        {bottomRight, bottomRight + QPoint(-across, 0)}, {bottomRight, bottomRight + QPoint(0, -down)},
        {bottomLeft, bottomLeft + QPoint(across, 0)},    {bottomLeft, bottomLeft + QPoint(0, -down)},
    };
    // The black lines are 2 pixels wider than the grey ones on top, which leaves a dark rim of 1
    // pixel that shows on light pictures.
    painter.setPen(QPen(QBrush(Qt::black), 6.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLines(handles);
    painter.setPen(QPen(QBrush(FRAME_GREY), 4.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLines(handles);
}

} // namespace Zantro::Varnel
