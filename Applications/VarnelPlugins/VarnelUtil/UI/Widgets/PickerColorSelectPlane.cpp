/*
 * Combines a hue slider with a square whose picture is generated for the slider's hue. A slider
 * move repaints the square and reports the colour the square then holds; a pick in the square is
 * forwarded directly. SetColor goes the other way, setting slider, picture and marker together
 * without the slider's handler running.
 */
#include <VarnelUtil/UI/Widgets/PickerColorSelectPlane.h>

#include <VarnelUtil/UI/Widgets/ClickSlider.h>
#include <VarnelUtil/UI/Widgets/PickerPlane.h>

#include <QImage>
#include <QPixmap>
#include <QVBoxLayout>

namespace Zantro::Varnel {

namespace {

const QSize kSquareSize(216, 155);

} // namespace

PickerColorSelectPlane::PickerColorSelectPlane(QWidget* parent)
    : QFrame(parent), plane(new PickerPlane(this)), hueSlider(new ClickSlider(this))
{
    plane->setObjectName("pickerPlane");
    hueSlider->setObjectName("hueSlider");
    hueSlider->setMinimum(0);
    // Both ends are the same red; 360 is turned into 0 before a picture is generated.
    hueSlider->setMaximum(360);
    hueSlider->setValue(0);
    hueSlider->setOrientation(Qt::Horizontal);
    connect(plane, &PickerPlane::colorChanged, this, &PickerColorSelectPlane::colorChanged);
    connect(hueSlider, &QSlider::valueChanged, this, &PickerColorSelectPlane::OnColorSliderValueChanged);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(plane);
    layout->addSpacing(7);
    layout->addWidget(hueSlider);
}

QPixmap PickerColorSelectPlane::GeneratePixmap(int hue) const
{
    QImage image(kSquareSize, QImage::Format_RGB32);
    const double width = kSquareSize.width() - 1;
    const double height = kSquareSize.height() - 1;
    for (int i = 0; i < kSquareSize.height(); ++i) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(i));
        // Saturation grows to the right and value falls downwards. Dividing by size minus one lets
        // the edges reach exactly 0 and 1: column 215 has saturation 1, row 77 has value 1 - 77 /
        // 154 = 0.5, and row 154 is black.
        for (int j = 0; j < kSquareSize.width(); ++j)
            line[j] = QColor::fromHsvF(hue / 360.0, j / width, 1.0 - i / height, 1.0).rgb();
    }
    return QPixmap::fromImage(image);
}

void PickerColorSelectPlane::OnColorSliderValueChanged(int value)
{
    plane->SetColorPixmap(GeneratePixmap(value == 360 ? 0 : value));
    emit colorChanged(GetColor());
}

void PickerColorSelectPlane::SetColor(const QColor& color)
{
    // With its signals blocked the slider does not start OnColorSliderValueChanged, which would
    // emit colorChanged before the marker has moved. The picture must therefore be painted by hand
    // below.
    const bool wasBlocked = hueSlider->blockSignals(true);
    int hue = color.hsvHue();
    // Greys, black and white have no hue and report -1; keeping the slider's hue stops the square
    // from jumping to red.
    if (hue < 0)
        hue = hueSlider->value();
    hueSlider->setValue(hue);
    plane->SetColorPixmap(GeneratePixmap(hue == 360 ? 0 : hue));
    plane->SetColor(color);
    hueSlider->blockSignals(wasBlocked);
}

QColor PickerColorSelectPlane::GetColor() const
{
    return plane->GetColor();
}

void PickerColorSelectPlane::SetColorPixmap(const QPixmap& pixmap)
{
    plane->SetColorPixmap(pixmap);
}

void PickerColorSelectPlane::SetSelectPixmap(const QPixmap& pixmap)
{
    plane->SetSelectPixmap(pixmap);
}

} // namespace Zantro::Varnel
