#pragma once

#include <VarnelCollage/VarnelCollageExport.h>

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseShape.h>

#include <Interfaces/INeedsCaching.h>

#include <PictureCore/ICoreEventHandler.h>

#include <memory>
#include <vector>

namespace Zantro::PictureCore {
class CollageInfo;
}

namespace Zantro::Varnel::VarnelCollage {

class CollageGroupItem;
class CollageHelper;
class CollageImageGroupItem;

// The canvas tool of the collage mode. It mirrors the engine's collage shape (the frame and its
// layout) and the image shape of each cell as scene items, re-lays the cells when the panel sends
// a layout on SET_COLLAGE and commits it when the change is finished, creating the collage
// document around the open photo when the frame size changes, and renders the collage into the
// image on APPLY_COLLAGE. Failures of the engine are reported on THROW.
class VARNELCOLLAGE_EXPORT DrawingToolCollage : public VarnelDrawingTools::DrawingToolBaseShape,
                                                public virtual INeedsCaching
{
    Q_OBJECT
public:
    // The collage document's pixel format and file name.
    static constexpr int COLLAGE_PIXEL_FORMAT = 28;
    static constexpr const char* COLLAGE_FILE_NAME = "collage.png";

    DrawingToolCollage(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolCollage() override;

    // The factory of the collage paint mode.
    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);

    bool HandleMousePressEvent(QMouseEvent* event) override;
    void HandleResetWorkspaceController() override;

    // The scene items the tool keeps: the current collage frame (null without one) and the cells.
    CollageGroupItem* GetCollageItem() const;
    const std::vector<CollageImageGroupItem*>& GetImageItems() const;
    const CollageHelper& GetCollageHelper() const;

signals:
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);

private slots:
    void OnSetCollage(const PictureCore::CollageInfo& info, bool changeFinished);
    void OnApplyCollage();
    void OnRenderingStarted(bool isStarted);
    void OnDragModeActivated(bool active);

protected:
    ISceneItem* CreateItem(const PictureCore::ShapeInfo& info) override;
    void HandleFrameInternal(const DrawerEventFrame& event) override;
    void HandleFrameTemporaryInternal(const DrawerEventFrameTemporary& event) override;
    void HandleChangeShapeItemInternal(const DrawerEventShapeItem& event) override;

private:
    void SetCollage(const PictureCore::CollageInfo& info, bool changeFinished);
    void HandleShape(const DrawerEventShapeItem& event);
    void Replay(int kind);
    void UpdateImageItem(CollageImageGroupItem& item, const PictureCore::ShapeInfo& shape);
    // Gives the cell its outline and colour, or hides it when its layout has no such cell.
    bool PlaceCell(CollageImageGroupItem& item);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelCollage
