#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPointer>

namespace Zantro::Varnel {

// An exclusive button group in which clicking the checked button unchecks it, by checking the
// owner's none button.
class VARNELUTIL_EXPORT UncheckableButtonGroup : public QButtonGroup
{
    Q_OBJECT

public:
    UncheckableButtonGroup(QPointer<QAbstractButton> noneButton, QObject* parent, int noneId);

signals:
    void currentButtonChanged(int id);

private:
    QPointer<QAbstractButton> noneButton;
    bool uncheckPending = false;
};

} // namespace Zantro::Varnel
