#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/DrawingTools/IRequestCurrentDrawingTool.h>
#include <VarnelUtil/UI/Widgets/NamedSliderWidget.h>

#include <QPointer>

class QTimer;

namespace Zantro::Varnel {

class BrushWindow;

// The brush-size slider: while it moves, the current canvas tool's brush is shown at actual size
// beside it, fading 800 ms after the change ends or at once when the pointer leaves.
class VARNELUTIL_EXPORT IndicativeSliderWidget : public NamedSliderWidget, public virtual IRequestCurrentDrawingTool
{
    Q_OBJECT
public:
    explicit IndicativeSliderWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~IndicativeSliderWidget() override;

signals:
    // Whoever holds the current canvas tool answers through SetDrawingTool during the emission.
    void requestDrawingTool(IRequestCurrentDrawingTool& request);

protected:
    bool event(QEvent* event) override;

private:
    void SetDrawingTool(IDrawingTool& tool) override;
    void UpdateSize(int value);
    void TimerReset() const;
    void HideBrushWindow() const;
    void MoveBrushWindow() const;

    QPointer<BrushWindow> brushWindow_;
    QPointer<QTimer> hideTimer_;
};

} // namespace Zantro::Varnel
