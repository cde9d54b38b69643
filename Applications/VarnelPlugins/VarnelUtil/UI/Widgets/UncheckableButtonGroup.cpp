/*
 * Notes at the press whether the button was already checked, and at the click either selects the
 * none button or reports the new id.
 */
#include <VarnelUtil/UI/Widgets/UncheckableButtonGroup.h>

namespace Zantro::Varnel {

UncheckableButtonGroup::UncheckableButtonGroup(QPointer<QAbstractButton> none, QObject* parent, int noneId)
    : QButtonGroup(parent), noneButton(none)
{
    if (noneButton) {
        addButton(noneButton, noneId);
        noneButton->setCheckable(true);
        noneButton->setChecked(true);
    }
    connect(this, qOverload<QAbstractButton*>(&QButtonGroup::buttonPressed), this,
            [this](QAbstractButton* button) { uncheckPending = button != noneButton && button->isChecked(); });
    connect(this, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this, [this](QAbstractButton* button) {
        if (uncheckPending && noneButton) {
            uncheckPending = false;
            // This click runs both handlers again for the none button, which reports its id; the
            // return avoids a second signal.
            noneButton->click();
            return;
        }
        emit currentButtonChanged(id(button));
    });
}

} // namespace Zantro::Varnel
