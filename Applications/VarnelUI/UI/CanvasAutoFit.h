#pragma once

#include <QObject>
#include <QPointer>

class QGraphicsView;

namespace Zantro::Varnel {

class ScalableViewEmitter;
class WorkspaceScaleWidget;

// Keeps a newly shown photo fitted into the canvas, never enlarged past its own size, while the
// canvas still changes size (the window being laid out, maximised, the band coming or going),
// until the user zooms: a wheel turn on the canvas or a press on the scale bar.
class CanvasAutoFit : public QObject
{
    Q_OBJECT

public:
    CanvasAutoFit(QGraphicsView* view, ScalableViewEmitter* emitter, WorkspaceScaleWidget* scale, QObject* parent);
    ~CanvasAutoFit() override;

    // Fits now and keeps fitting.
    void Start();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();

    QPointer<QGraphicsView> view_;
    QPointer<WorkspaceScaleWidget> scale_;
    bool active_ = false;
    bool pending_ = false;
};

} // namespace Zantro::Varnel
