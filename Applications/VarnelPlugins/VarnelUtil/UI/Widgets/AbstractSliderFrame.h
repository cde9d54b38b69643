#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QFrame>

class QAbstractSpinBox;

namespace Zantro::Varnel {

class ClickSlider;

// Turns the presses, wheels and focus changes of a spin box and its click slider into one gesture:
// valueChangeStarted(), then valueChangeFinished().
class VARNELUTIL_EXPORT AbstractSliderFrame : public QFrame
{
    Q_OBJECT

public:
    explicit AbstractSliderFrame(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void SetupUI(QAbstractSpinBox* spinBox, ClickSlider* slider);
    void clearFocus();
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void valueChangeStarted();
    void valueChangeFinished();

protected:
    void focusInEvent(QFocusEvent* event) override;

    QAbstractSpinBox* nextSpinBox = nullptr;

private:
    void FinishSpinBoxWheel();

    QAbstractSpinBox* spinBox = nullptr;
    bool wheelOnSpinBox = false;
};

} // namespace Zantro::Varnel
