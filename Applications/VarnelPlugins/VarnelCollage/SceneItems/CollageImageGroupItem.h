#pragma once

#include <VarnelCollage/VarnelCollageExport.h>

#include <VarnelCollage/Helpers/CollageImageHelper.h>

#include <VarnelDrawingTools/SceneItems/ShapeGroupBase.h>
#include <VarnelUtil/Workspace/IDragAndDropUser.h>

#include <PictureCore/ICoreEventHandler.h>

#include <memory>

class QGraphicsScene;

namespace Zantro::PictureCore {
class TranscalableImageInfo;
}

namespace Zantro::Varnel::VarnelCollage {

class CollageImageEditWidget;
class ICollageImageHelper;
class IEditImageHelper;

// One collage cell on the canvas: its photo clipped to the cell's rounded outline. An empty cell
// shows an add button (and an "Add Photo" menu); files, URLs and pictures can be dropped on it.
// Dragging pans the photo, the wheel zooms it from 1.0 to 2.0, dragging it out of the cell swaps
// it with the cell it is dropped on, and a right click opens the cell's edit pop-up. Every change
// goes to the engine as a new record; the engine's answer comes back through SetShapeInfo.
class VARNELCOLLAGE_EXPORT CollageImageGroupItem : public VarnelDrawingTools::ShapeGroupBase, public IDragAndDropUser
{
    Q_OBJECT
public:
    // A committed wheel zoom waits this long after the last wheel step.
    static constexpr int WHEEL_COMMIT_MS = 400;
    static constexpr double WHEEL_STEP = 0.025;

    // scene must have a view; editHelper is the canvas tool's and outlives the item.
    CollageImageGroupItem(QGraphicsScene* scene, PictureCore::IPictureCoreShape& shape,
                          const PictureCore::TranscalableImageInfo& info, IEditImageHelper* editHelper,
                          QGraphicsItem* parent = nullptr);
    ~CollageImageGroupItem() override;

    // The cell's outline in scene coordinates and the collage's background colour.
    void SetCellShape(const QPainterPath& outline, const QColor& background);
    // False while the view is in drag mode: the cell then takes no mouse input.
    void SetInteractive(bool interactive);
    // The cell's edit pop-up; it lives exactly as long as the item.
    CollageImageEditWidget* GetEditWidget() const;
    const ICollageImageHelper& GetImageHelper() const;
    // Paints the cell's photo, clipped to its outline, into a picture whose coordinates are the
    // scene's; an empty cell paints nothing.
    void PaintOutput(QPainter& painter) const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void OpenImage(const QPixmap& image) override;
    void OpenFile(const QString& path) override;
    // The file dialog for an empty cell.
    void Open() override;
    void Close() override;
    bool IsSelected() const override;

    // Shows or hides the cell by the record's present and visible flags and takes its photo.
    void SetShapeInfo(const PictureCore::ShapeInfoBase& info) override;
    PictureCore::ShapeInfoBase* GetShapeInfo() override;
    const PictureCore::ShapeInfoBase* GetShapeInfo() const override;
    void SetEnabled(bool enabled) override;
    bool IsEnabled() const override;
    void SetOpacity(int opacity) override;
    void SetRotation(int degrees) override;
    void SetViewScale(double scale) override;
    void SetRenderingStarted(bool started) override;
    void UpdateShapeGroup() override;
    // The menu's "Add Photo" in the cell's own context.
    void UpdateLocale() override;

    // Not supported: they throw std::runtime_error("Not implemented").
    const IMetrics& GetMetrics() const override;
    void Rotate(double degrees) override;
    void Resize(QSizeF size, QPointF fixedPoint) override;
    void Resize(double factor, QPointF fixedPoint) override;

signals:
    // A failed engine call, for the window to report (THROW).
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);

private slots:
    void EnhanceImage();
    void RotateImage(bool clockwise);
    void FlipImage(bool horizontal);
    void RemoveImage();
    // Swaps this cell's photo with the dragged cell's, as one engine step.
    void SwitchWithImage(const PictureCore::TranscalableImageInfo& dragged);

protected:
    void SetChildrenPosition() override;
    bool NeedBorder() const override;

    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override;
    bool sceneEvent(QEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    void ChangeScaling(double scaling, bool finished);
    void CommitWheel();
    void UpdateImagePosition();
    void UpdatePixmap();
    // Runs one change of the cell; a failure is logged and reported through throwEvent.
    void Commit(const char* what, const std::function<void()>& change);
    // The record, with frame as the cell's new photo unless it is null.
    void CommitInfo(const PictureCore::TranscalableImageInfo& info, const Frame& frame);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelCollage
