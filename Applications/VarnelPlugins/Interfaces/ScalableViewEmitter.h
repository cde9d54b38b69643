#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

#include <QObject>

namespace Zantro::Varnel {

// Owned by the workspace view; tells other objects about zoom and drag changes. The signal
// order is part of the contract: it is their meta-object index.
class VARNELPLUGINSINT_EXPORT ScalableViewEmitter : public QObject
{
    Q_OBJECT

public:
    explicit ScalableViewEmitter(QObject* parent);
    ~ScalableViewEmitter() override;

signals:
    void scaleChanged(double scale);
    // Dragging of the view starts (true) or ends (false).
    void activateDragMode(bool active);
    void scaledByWheel();
    void scaledByGesture();
    // Dragging of the view becomes possible or impossible.
    void enableDragMode(bool enabled);
    void viewResized();
    // The scene took another size: the image was cropped, turned, framed or replaced.
    void sceneResized();
};

} // namespace Zantro::Varnel
