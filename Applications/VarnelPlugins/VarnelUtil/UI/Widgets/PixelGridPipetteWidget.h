#pragma once

#include <VarnelUtil/UI/Widgets/PipetteWidget.h>

#include <QPointer>

class QLabel;

namespace Zantro::Varnel {

// The pipette's read-out with a magnifier: every screen pixel around the cursor as a 15-pixel
// cell on a black grid, with a cross on the sampled one. The style sheet sets the magnifier's size
// (qproperty-GridWidth, qproperty-GridHeight); 208 x 112 shows the whole area.
class VARNELUTIL_EXPORT PixelGridPipetteWidget : public PipetteWidget
{
    Q_OBJECT
    Q_PROPERTY(int StyleShift MEMBER styleShift)
    Q_PROPERTY(int GridWidth MEMBER gridWidth)
    Q_PROPERTY(int GridHeight MEMBER gridHeight)

public:
    PixelGridPipetteWidget();
    explicit PixelGridPipetteWidget(QWidget* parent);
    ~PixelGridPipetteWidget() override;

    void SetScreenArea(const QPixmap& area) override;

private:
    QPointer<QLabel> label;
    int gridWidth = 0;
    int gridHeight = 0;
    int styleShift = 0;
};

} // namespace Zantro::Varnel
