#pragma once

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseBrush.h>

#include <QPointer>

namespace Zantro::Varnel::VarnelRetouch {

class ColorBrushSetting;
class IRetouchSetting;

// The make-up brush and eraser: the stroke of the brush base, after the first press of an edit
// has picked the base colour of the chroma replacement from the image under it.
class DrawingToolColorBrush : public VarnelDrawingTools::DrawingToolBaseBrush
{
    Q_OBJECT

public:
    DrawingToolColorBrush(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolColorBrush() override;

    bool HandleMousePressEvent(QMouseEvent* event) override;
    void updateCursor() override;

public slots:
    void OnInitDrawingTool(IRetouchSetting* retouch);

private:
    void PickBaseColor(const QPointF& point);

    // Not owned; guarded, since the list may drop it while the tool lives.
    QPointer<QObject> colorSetting_;
    CursorType cursorType_ = CursorPlus;
};

} // namespace Zantro::Varnel::VarnelRetouch
