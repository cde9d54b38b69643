#pragma once

#include <QFrame>

#include <memory>

namespace Zantro::Varnel::VarnelRetouch {

// The intensity of the face retouches: first a wide button that starts the face detection;
// a click turns it into the intensity slider and reports the slider's value as one change.
class SliderButtonWidget : public QFrame
{
    Q_OBJECT

public:
    explicit SliderButtonWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~SliderButtonWidget() override;

    void ShowButton();
    void ShowSlider();
    // Silent, also when the range moves the value.
    void SetSliderRange(int minimum, int maximum);
    void SetSliderValue(int value);
    void SetCaption(const QString& text);

signals:
    void valueChanging(int value);
    void valueChangeFinished();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Ui;
    std::unique_ptr<Ui> ui;
};

} // namespace Zantro::Varnel::VarnelRetouch
