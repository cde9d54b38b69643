#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QLineEdit>
#include <QPointer>

class QToolButton;

namespace Zantro::Varnel {

// A line edit whose clear button ("clearBtn") shows only while the field has the focus.
class VARNELUTIL_EXPORT ClearableLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit ClearableLineEdit(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    QPointer<QToolButton> clearButton;
};

} // namespace Zantro::Varnel
