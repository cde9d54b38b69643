#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QWidget>

#include <memory>

namespace Zantro::Varnel {

// The dark strip that follows the pipette's cursor: a swatch, the red, green and blue values and
// the colour's hexadecimal name. Variants add a magnifier or an effect preview below it.
class VARNELUTIL_EXPORT PipetteWidget : public QWidget
{
public:
    PipetteWidget();
    explicit PipetteWidget(QWidget* parent);
    ~PipetteWidget() override;

    virtual void SetColor(const QColor& color);
    // The screen around the sampled pixel, 13 x 7 pixels with the sampled one in the middle.
    virtual void SetScreenArea(const QPixmap& area);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Below the read-out row, across both columns.
    void AddSecondRow(QWidget* widget);

private:
    struct Form;
    std::unique_ptr<Form> ui;
};

} // namespace Zantro::Varnel
