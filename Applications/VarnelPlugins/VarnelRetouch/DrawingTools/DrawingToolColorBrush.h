#pragma once

#include "DrawingToolMarkedBrush.h"

#include <QPointer>

#include <memory>
#include <string>

namespace Zantro::Varnel {
class IWorkspaceController;
}

namespace Zantro::Varnel::VarnelRetouch {

class ColorBrushSetting;
class IRetouchSetting;

// The make-up brush and eraser: the stroke of the brush base, after the first press of an edit
// has picked the base colour of the chroma replacement from the image under it. On a photo with
// faces each stroke stays within its colour's part of them (MakeUpRegion); on one without, a
// colour that belongs on faces lands nowhere and the tip says so.
class DrawingToolColorBrush : public DrawingToolMarkedBrush
{
    Q_OBJECT

public:
    DrawingToolColorBrush(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolColorBrush() override;

    bool HandleMousePressEvent(QMouseEvent* event) override;
    void updateCursor() override;

signals:
    void getWorkspaceController(std::weak_ptr<IWorkspaceController>& controller);

public slots:
    void OnInitDrawingTool(IRetouchSetting* retouch);

protected:
    void EndStroke(const QPoint& point) override;

private:
    void PickBaseColor(const QPointF& point);
    // Finds the faces of the image, once per image, before the first press asks for them, and
    // builds the regions' colour tables: behind the waiting tip, since loading the face model and
    // the search hold the window for a second.
    void FindFacesSoon();
    // The mask of the setting's part of the faces on the image, or null (no faces, no model, a
    // retouch without a part); made once per retouch and faces, with the area of the scene its
    // strokes colour (region_.area).
    boost::intrusive_ptr<Proc::IDataVideo> RegionMask();
    // Shows the no-faces message when the setting's colour lands nowhere on this image; whether it did.
    bool ShowNoFaces();

    struct Region
    {
        std::string key;
        boost::intrusive_ptr<Proc::IDataVideo> mask;
        QPainterPath area;
    };
    Region region_;
    bool detectionPending_ = false;
    // This tool showed the no-faces message: it goes with the tool.
    bool noFacesShown_ = false;

    // Not owned; guarded, since the list may drop it while the tool lives.
    QPointer<QObject> colorSetting_;
    CursorType cursorType_ = CursorPlus;
};

} // namespace Zantro::Varnel::VarnelRetouch
