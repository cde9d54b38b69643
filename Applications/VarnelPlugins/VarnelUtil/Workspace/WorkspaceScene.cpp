#include "WorkspaceScene.h"

namespace Zantro::Varnel {

WorkspaceScene::WorkspaceScene(const Util::ImageUtils& utils, IWorkspaceController* workspaceController,
                               QObject* parent)
    : IScene(parent), imageUtils(utils), controller(workspaceController)
{}

WorkspaceScene::~WorkspaceScene() = default;

QRectF WorkspaceScene::GetImageSceneRect()
{
    return sceneRect();
}

void WorkspaceScene::SetBackgroundColor(const QColor& color)
{
    setBackgroundBrush(color);
}

void WorkspaceScene::UpdateCanvas()
{
    update();
}

WorkspaceScenePropertyHelper::WorkspaceScenePropertyHelper(QObject* parent) : QObject(parent) {}

WorkspaceScenePropertyHelper::~WorkspaceScenePropertyHelper() = default;

void WorkspaceScenePropertyHelper::SetSceneColor(const QString& color)
{
    sceneColor = color;
    emit sceneColorSet();
}

} // namespace Zantro::Varnel
