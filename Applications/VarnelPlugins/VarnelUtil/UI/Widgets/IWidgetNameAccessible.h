#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

class QString;
class QWidget;

namespace Zantro::Varnel {

// A control that a panel names from outside (its accessible name doubles as its caption).
class ZANTRO_DECL_EXPORT IWidgetNameAccessible
{
public:
    virtual ~IWidgetNameAccessible();

protected:
    virtual const QWidget* GetWidget() const = 0;
    virtual QWidget* GetWidget() = 0;
    virtual void SetAccessibleName(const QString& name) = 0;
};

} // namespace Zantro::Varnel
