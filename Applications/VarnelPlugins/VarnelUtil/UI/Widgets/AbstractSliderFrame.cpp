#include <VarnelUtil/UI/Widgets/AbstractSliderFrame.h>

#include <VarnelUtil/UI/Widgets/ClickSlider.h>

#include <ZQtUtil/SystemUtils.h>

#include <QAbstractSpinBox>
#include <QKeyEvent>

namespace Zantro::Varnel {

AbstractSliderFrame::AbstractSliderFrame(QWidget* parent, Qt::WindowFlags flags) : QFrame(parent, flags)
{
    setFocusPolicy(Qt::TabFocus);
}

void AbstractSliderFrame::SetupUI(QAbstractSpinBox* box, ClickSlider* slider)
{
    spinBox = box;
    // A typed number is one value, taken when the user presses Enter or leaves the box, not one
    // value a keystroke.
    spinBox->setKeyboardTracking(false);
    connect(slider, &QSlider::sliderReleased, this, &AbstractSliderFrame::valueChangeFinished);
    connect(slider, &ClickSlider::wheelFinished, this, &AbstractSliderFrame::valueChangeFinished);
    connect(slider, &ClickSlider::sliderPressedBeforeChanged, this, &AbstractSliderFrame::valueChangeStarted);
    spinBox->installEventFilter(this);
    slider->setFocusPolicy(Qt::NoFocus);
}

void AbstractSliderFrame::clearFocus()
{
    QFrame::clearFocus();
    if (spinBox)
        spinBox->clearFocus();
}

void AbstractSliderFrame::focusInEvent(QFocusEvent*)
{
    if (!spinBox)
        return;
    spinBox->setFocus(Qt::OtherFocusReason);
    spinBox->selectAll();
}

bool AbstractSliderFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (!spinBox || watched != spinBox)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The typed text is taken whole, here, before the focus moves on.
            spinBox->interpretText();
            if (nextSpinBox) {
                nextSpinBox->setFocus(Qt::OtherFocusReason);
                nextSpinBox->selectAll();
            } else {
                spinBox->clearFocus();
            }
            return true;
        }
        // Typing ends a wheel gesture under way on the spin box.
        FinishSpinBoxWheel();
        break;
    }
    case QEvent::Leave:
        FinishSpinBoxWheel();
        break;
    case QEvent::FocusOut:
        // Leaving the box takes what was typed before the gesture ends.
        spinBox->interpretText();
        emit valueChangeFinished();
        break;
    case QEvent::Wheel:
        if (!spinBox->hasFocus()) {
            if (QWidget* window = Util::SpontaneousDialog::GetMainWindow()) {
                window->raise();
                window->activateWindow();
            }
        }
        wheelOnSpinBox = true;
        emit valueChangeStarted();
        break;
    case QEvent::FocusIn:
        emit valueChangeStarted();
        break;
    default:
        break;
    }
    return false;
}

void AbstractSliderFrame::FinishSpinBoxWheel()
{
    if (!wheelOnSpinBox)
        return;
    wheelOnSpinBox = false;
    emit valueChangeFinished();
}

} // namespace Zantro::Varnel
