#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/Workspace/DragHandler.h>
#include <VarnelUtil/Workspace/SceneBackgroundMode.h>

#include <Interfaces/IScene.h>
#include <PictureCore/IDrawable.h>

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <string>

namespace Zantro::PictureCore {
class IPictureCoreDrawer;
}

namespace Zantro::Util {
class ImageUtils;
}

namespace Zantro::Varnel {

class BorderDashItem;
class CanvasItem;
class IWorkspaceController;

// The scene of one open image: the canvas with the engine's frame, the tools' items and a dashed
// border. Paints the area around the image in the scene colour, pads the band that items reach
// beyond the image with their colour, copies selected items to clipboard text and pastes such
// text back through the engine, routes drops to the item under the cursor or to the window's drop
// handling, and renders itself into a frame for the engine.
class VARNELUTIL_EXPORT WorkspaceScene : public IScene, public PictureCore::IDrawable, public DragHandler
{
    Q_OBJECT
public:
    // The controller keeps its engine alive for the scene's lifetime.
    WorkspaceScene(const Util::ImageUtils& imageUtils, IWorkspaceController& controller, QObject* parent = nullptr);
    ~WorkspaceScene() override;

    void SetBackgroundColor(const QColor& color);
    // Repaints the canvas from the engine's current frame.
    void UpdateCanvas();
    // The image rectangle of the current background mode, widened by the items that reach beyond it.
    QRectF GetImageSceneRect() override;
    // Null when the image has no pixels or the picture cannot be allocated.
    boost::intrusive_ptr<Proc::IDataVideo> Render(const Margins& margins) override;

signals:
    void renderingStarted(bool started);
    void copySceneItemsStarted(const std::string& text);

public slots:
    void onSceneBgModeChanged(SceneBackgroundMode mode);
    // Text that is not what a copy made gives nothing.
    void onPasteSelectedSceneItemsFromClipboard(const std::string& text, const QPointF& position);
    void onCopySelectedSceneItemsToClipboard();

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    QRectF BaseRect() const;
    // Widens rect by the items beyond the image, refreshes the border region and imageRect;
    // returns the pad colour.
    QColor ExtendByItems(QRectF rect);
    // The topmost item under the position that takes drops itself, or null.
    QGraphicsItem* DropTargetAt(const QPointF& position) const;

    const Util::ImageUtils& imageUtils;
    PictureCore::IPictureCoreDrawer* drawer;
    QPointer<CanvasItem> canvasItem;
    BorderDashItem* borderItem;
    SceneBackgroundMode backgroundMode = CanvasBackground;
    QRectF imageRect;
    bool rendering = false;
    QColor sceneColor;
};

// Carries the scene colour that style sheets set ("qproperty-sceneColor").
class VARNELUTIL_EXPORT WorkspaceScenePropertyHelper : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString sceneColor READ GetSceneColor WRITE SetSceneColor NOTIFY sceneColorSet)
public:
    explicit WorkspaceScenePropertyHelper(QWidget* parent = nullptr);
    ~WorkspaceScenePropertyHelper() override;

    const QString& GetSceneColor() const { return sceneColor; }
    void SetSceneColor(const QString& color);

signals:
    void sceneColorSet();

private:
    QString sceneColor;
};

} // namespace Zantro::Varnel
