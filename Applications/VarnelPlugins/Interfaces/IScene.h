#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

#include <QGraphicsScene>

namespace Zantro::Varnel {

// The canvas scene.
class VARNELPLUGINSINT_EXPORT IScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit IScene(QObject* parent);
    ~IScene() override;

    // The rectangle the image occupies, in scene coordinates.
    virtual QRectF GetImageSceneRect() = 0;
};

} // namespace Zantro::Varnel
