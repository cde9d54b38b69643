#pragma once

#include <VarnelUtil/UI/Widgets/IColorSelectPlane.h>

#include <QFrame>
#include <QPointer>

namespace Zantro::Varnel {

class ClickSlider;
class PickerPlane;

// The saturation/value square with a hue slider under it; the square is painted for the slider's hue.
class VARNELUTIL_EXPORT PickerColorSelectPlane : public QFrame, public IColorSelectPlane
{
    Q_OBJECT

public:
    explicit PickerColorSelectPlane(QWidget* parent = nullptr);

    void SetColor(const QColor& color) override;
    QColor GetColor() const override;
    void SetColorPixmap(const QPixmap& pixmap) override;
    void SetSelectPixmap(const QPixmap& pixmap) override;

signals:
    void colorChanged(const QColor& color);

private slots:
    void OnColorSliderValueChanged(int value);

private:
    QPixmap GeneratePixmap(int hue) const;

    QPointer<PickerPlane> plane;
    QPointer<ClickSlider> hueSlider;
};

} // namespace Zantro::Varnel
