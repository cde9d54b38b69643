#pragma once

#include <VarnelUtil/DrawingTools/DrawingToolFrame.h>

namespace Zantro::Varnel {

// The canvas half of a crop tool: the frame starts over the whole image, the outside is shaded
// dark and a rule-of-thirds grid is drawn inside. Every change of the frame is announced to the
// crop panel, the panel may set the frame, and the crop is applied when the panel asks for it or
// the user presses Return or Enter. Panel and tool meet only through connector events.
class VARNELUTIL_EXPORT DrawingToolCropBase : public DrawingToolFrame
{
    Q_OBJECT

public:
    // Return and Enter apply the crop; the arrow keys move the frame.
    bool HandleKeyPressEvent(QKeyEvent* event) override;
    // The frame, and the thirds grid inside a frame of at least 33 x 33 viewport pixels.
    void HandlePaintEvent(QPaintEvent* event, QPaintDevice* device) override;

signals:
    // The new frame area, in image pixels.
    void areaChanged(const QRect& rect);

protected:
    DrawingToolCropBase(QGraphicsView& view, boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer);
    ~DrawingToolCropBase() override;

    void OnAreaChangedInternal(const QRect& area) override;
    // Applies the crop of the current frame area to the image.
    virtual void DoCropInternal() = 0;

private slots:
    void OnCropAreaChanged(const QRect& area);
    void DoCrop();
};

} // namespace Zantro::Varnel
