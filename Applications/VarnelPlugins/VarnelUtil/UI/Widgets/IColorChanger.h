#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

class QColor;

namespace Zantro::Varnel {

// Every colour control: SetColor shows a colour without reporting it back; a user's change is
// reported through the control's colorChanged signal.
class ZANTRO_DECL_EXPORT IColorChanger
{
public:
    IColorChanger() = default;
    IColorChanger(const IColorChanger&) = default;
    IColorChanger& operator=(const IColorChanger&) = default;
    virtual ~IColorChanger();

    virtual void SetColor(const QColor& color) = 0;
    virtual QColor GetColor() const = 0;
};

} // namespace Zantro::Varnel
