#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QDoubleSpinBox>

namespace Zantro::Varnel {

// A double spin box whose owner is told by apply() to use the current value.
class VARNELUTIL_EXPORT DoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit DoubleSpinBox(QWidget* parent = nullptr);

signals:
    void apply();
};

} // namespace Zantro::Varnel
