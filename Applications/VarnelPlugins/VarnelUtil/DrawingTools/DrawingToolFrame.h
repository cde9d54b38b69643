#pragma once

#include <VarnelUtil/DrawingTools/DrawingTool.h>

class QColor;
class QPoint;
class QPointF;
class QRect;
class QRectF;

namespace Zantro::Varnel {

// The part of the frame under a point: corners have even values, sides odd ones, clockwise from
// the top-left corner.
enum AreaPlace : int
{
    AreaOutside = -2, // outside the frame, or the frame is hidden
    AreaInside = -1,
    AreaTopLeft = 0,
    AreaTop = 1,
    AreaTopRight = 2,
    AreaRight = 3,
    AreaBottomRight = 4,
    AreaBottom = 5,
    AreaBottomLeft = 6,
    AreaLeft = 7,
};

// The base of tools that lay a rectangle over the image: drawn, moved, resized by its corners and
// sides, nudged with the arrow keys and turned, always kept inside the image and optionally at a
// fixed aspect ratio. The frame is kept in image (scene) coordinates; derived tools learn of every
// change through OnAreaChangedInternal and decide what the frame means.
class VARNELUTIL_EXPORT DrawingToolFrame : public DrawingTool
{
    Q_OBJECT

public:
    // What a left-button drag is doing.
    enum State : int
    {
        Idle = 0,
        Drawing = 1,
        Resizing = 2,
        Moving = 3,
    };

    void cancelDrawing() override;
    // Arrow keys move the frame by one pixel while it can move that way.
    bool HandleKeyPressEvent(QKeyEvent* event) override;
    bool HandleMousePressEvent(QMouseEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;
    bool HandleMouseReleaseEvent(QMouseEvent* event) override;
    bool HandleMouseDoubleClickEvent(QMouseEvent* event) override;
    // The shade outside the frame, the dashed outline and the corner handles, in viewport pixels.
    void HandlePaintEvent(QPaintEvent* event, QPaintDevice* device) override;
    void updateCursor() override;

protected:
    DrawingToolFrame(QGraphicsView& view, boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer);
    ~DrawingToolFrame() override;

    // A press starts drawing a new frame.
    virtual void OnFramePaintStartedInternal();
    // Every change of the frame, with GetFrameArea().
    virtual void OnAreaChangedInternal(const QRect& area);
    // Called by cancelDrawing.
    virtual void Cleanup();

    // `pos` in viewport pixels.
    AreaPlace AreaForMousePosition(const QPoint& pos) const;
    // Makes the frame `area`, with the held ratio and the image bounds applied.
    void ChangeAreaInternal(const QRect& area);
    // The frame in whole pixels, the second point taken as an exclusive corner.
    QRect GetFrameArea() const;
    // The rectangle through the two corner points, normalised.
    QRectF GetFrameAreaF() const;
    // (0, 0, width, height) of the current image.
    QRectF GetImageRect() const;
    // Turns the frame by 90 degrees about its centre and inverts the held ratio.
    void RotateFrameInternal();
    // No bounds check.
    void SetFrameArea(const QRectF& area);
    // The cursor shown where a press would start a new frame.
    void SetFrameCursor(const QCursor& cursor);
    // Does not repaint.
    void SetVisible(bool visible);
    // Holding the ratio takes it from the current frame (1 for an empty one).
    void UpdateKeepRatio(bool keep);
    // Painted over the view outside the frame; transparent unless a derived tool sets it.
    void SetShadeColor(const QColor& color);
    State GetState() const;

private:
    QPoint CornerPointForPlace(AreaPlace place) const;
    void CorrectMove(QRectF frame);
    void DoResize(const QPointF& delta, bool constrain);
    void SetCursorForMousePosition(const QPoint& pos);
    void SetSecondPoint(const QPointF& point);
    void SetState(State state);
    void StartNewFrame(const QPointF& scenePos);
    bool CoversWholeImage() const;
    void Repaint();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
