#pragma once

#include <VarnelUtil/UI/Widgets/IColorChanger.h>

class QPixmap;

namespace Zantro::Varnel {

// A picture of colours on which the user picks one; the marker shows the selection.
class ZANTRO_DECL_EXPORT IColorSelectPlane : public IColorChanger
{
public:
    ~IColorSelectPlane() override;

    virtual void SetColorPixmap(const QPixmap& pixmap) = 0;
    virtual void SetSelectPixmap(const QPixmap& pixmap) = 0;
};

} // namespace Zantro::Varnel
