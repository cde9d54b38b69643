#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <Interfaces/IScene.h>

#include <QColor>

namespace Zantro::Util {
class ImageUtils;
}

namespace Zantro::Varnel {

class IWorkspaceController;

// The scene of one open image, on which the canvas and the tools' items live.
class VARNELUTIL_EXPORT WorkspaceScene : public IScene
{
    Q_OBJECT
public:
    WorkspaceScene(const Util::ImageUtils& imageUtils, IWorkspaceController* controller, QObject* parent);
    ~WorkspaceScene() override;

    QRectF GetImageSceneRect() override;
    void SetBackgroundColor(const QColor& color);
    // Repaints the canvas from the engine's current frame.
    void UpdateCanvas();

private:
    const Util::ImageUtils& imageUtils;
    IWorkspaceController* controller;
};

// Carries the scene colour that style sheets set ("qproperty-sceneColor").
class VARNELUTIL_EXPORT WorkspaceScenePropertyHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sceneColor READ GetSceneColor WRITE SetSceneColor)
public:
    explicit WorkspaceScenePropertyHelper(QObject* parent = nullptr);
    ~WorkspaceScenePropertyHelper() override;

    const QString& GetSceneColor() const { return sceneColor; }
    void SetSceneColor(const QString& color);

signals:
    void sceneColorSet();

private:
    QString sceneColor;
};

} // namespace Zantro::Varnel
