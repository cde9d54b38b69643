#pragma once

#include <VarnelUtil/UI/Widgets/IColorChanger.h>

#include <QFrame>

#include <memory>

namespace Zantro::Varnel {

// The colour-choosing panel of the colour picker button's popup: swatch and picker planes, read-out,
// recent colours and opacity. A change made in one part is shown by all others and reported once.
class VARNELUTIL_EXPORT ColorPickerDialog : public QFrame, public IColorChanger
{
    Q_OBJECT

public:
    ColorPickerDialog();
    explicit ColorPickerDialog(QWidget* parent);
    ~ColorPickerDialog() override;

    void SetColor(const QColor& color) override;
    // The current colour with the opacity slider's value as alpha.
    QColor GetColor() const override;
    void SetOpacityEnabled(bool enabled);

signals:
    void colorChanged(const QColor& color);
    void needClose();

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void UpdateColor(const QColor& color);
    void UpdateCurrentSelectedColor(const QColor& color);
    void RetranslateUi();

    struct Form;
    struct Current;
    std::unique_ptr<Form> ui;
    std::unique_ptr<Current> current;
};

} // namespace Zantro::Varnel
