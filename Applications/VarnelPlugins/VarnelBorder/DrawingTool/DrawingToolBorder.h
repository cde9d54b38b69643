#pragma once

#include <VarnelBorder/VarnelBorderExport.h>

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/DrawingTools/DrawingToolEmpty.h>

#include <Interfaces/INeedsCaching.h>

#include <QPointer>
#include <QRectF>

#include <memory>

class QGraphicsScene;

namespace Zantro::PictureCore {
class BorderInfo;
}

namespace Zantro::Varnel {
class IWorkspaceController;
}

namespace Zantro::Varnel::VarnelBorder {

class BorderItem;

// The canvas tool of the border mode. It keeps the preview of the image's border shape on the
// canvas, hands the panel's border to the engine ("SET_BORDER") and burns it into the image on
// "APPLY_BORDER" and before every save, as one history entry. It takes no mouse or key input.
class VARNELBORDER_EXPORT DrawingToolBorder : public DrawingToolEmpty,
                                              public virtual DrawerEventHandlerUI,
                                              public virtual INeedsCaching
{
    Q_OBJECT

public:
    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolBorder() override;

    void HandleResetWorkspaceController() override;

    // The preview on the canvas; null while no border is shown.
    BorderItem* GetItem() const { return item; }

signals:
    // The preview grew or shrank the picture: the view fits it again.
    void pictureExtentChanged();
    void getWorkspaceController(std::weak_ptr<IWorkspaceController>& controller);

protected:
    DrawingToolBorder(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);

    void HandleFrameInternal(const DrawerEventFrame& event) override;
    void HandleFrameTemporaryInternal(const DrawerEventFrameTemporary& event) override;
    void HandleChangeShapeItemInternal(const DrawerEventShapeItem& event) override;

private slots:
    // changeFinished false only moves the preview; true hands the record to the engine.
    void OnSetBorder(const PictureCore::BorderInfo& info, bool changeFinished);
    void OnApplyBorder();
    void CreateItem(const PictureCore::BorderInfo& info);
    void OnRenderingStarted(bool isStarted);

private:
    void DestroyItem();
    // The preview's extent in the scene, empty without a preview.
    QRectF Extent() const;
    // Announces a preview extent that differs from `before`.
    void NoteExtent(const QRectF& before);

    BorderItem* item = nullptr;
    // The scene holding `item`; it deletes the item when it goes first.
    QPointer<QGraphicsScene> itemScene;
};

} // namespace Zantro::Varnel::VarnelBorder
