/*
 * Declares a proxy style that answers two style hints itself and leaves the rest to a base style
 * chosen by mode.
 */
#pragma once

#include <VarnelUtil/UI/Widgets/CustomStyle.h>

#include <QProxyStyle>

namespace Zantro::Varnel {

class CustomStyle : public QProxyStyle
{
public:
    explicit CustomStyle(QObject* parent);
    CustomStyle(StyleMode mode, QObject* parent);
    ~CustomStyle() override;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

} // namespace Zantro::Varnel
