#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QSpinBox>

namespace Zantro::Varnel {

// An integer spin box whose owner is told by apply() to use the current value.
class VARNELUTIL_EXPORT IntSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit IntSpinBox(QWidget* parent = nullptr);

signals:
    void apply();
};

} // namespace Zantro::Varnel
