#pragma once

#include <VarnelUtil/DrawingTools/DrawingToolEmpty.h>

#include <QPointer>
#include <QRectF>

#include <vector>

namespace Zantro::Varnel::VarnelRetouch {

class FaceToolsSettings;
class IRetouchSetting;

// Eye widening and face shape: paints nothing itself. With several faces it frames every face
// while the pointer is over the image, highlights the one under it and makes the clicked one
// the face the retouch applies to.
class DrawingToolFaceEffects : public DrawingToolEmpty
{
    Q_OBJECT

public:
    DrawingToolFaceEffects(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolFaceEffects() override;

    bool HandleLeaveEvent(QEvent* event) override;
    bool HandleMousePressEvent(QMouseEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;
    bool HandleMouseReleaseEvent(QMouseEvent* event) override;
    void HandlePaintEvent(QPaintEvent* event, QPaintDevice* device) override;

    // The face with the longest frame diagonal among frames given as (x1, y1, x2, y2); the
    // earlier of equal ones; -1 when none is longer than 0.
    static int LargestFace(const std::vector<QRect>& frames);

public slots:
    void OnInitDrawingTool(IRetouchSetting* retouch);
    void OnSetupDrawingTool();
    void OnActiveFaceChanged(int faceNum);

private:
    // By index into the setting's faces, which a new detection replaces: never by pointer.
    struct FaceEntry
    {
        bool isActive = false;
        bool isHovered = false;
    };

    // The frame of face `index` in view coordinates; empty when the faces changed meanwhile.
    QRectF FrameOf(std::size_t index) const;
    void UpdateHover(const QPoint& pos);
    bool OverImage(const QPoint& pos) const;

    void RepaintViewport() const;

    // Either may go first when the tab closes.
    QPointer<FaceToolsSettings> faceSetting_;
    QPointer<QWidget> viewport_;
    std::vector<FaceEntry> faceEntries_;
    bool cursorOverImage_ = true;
};

} // namespace Zantro::Varnel::VarnelRetouch
