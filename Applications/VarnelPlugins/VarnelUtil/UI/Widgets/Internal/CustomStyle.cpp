/*
 * Wraps a Qt style in a proxy that overrides two hints and forwards the rest. CreateCustomStyle
 * picks the constructor: DefaultStyle gives the proxy no base, so QProxyStyle falls back to the
 * default native style, while another mode gets its base from BaseStyle.
 */
#include <VarnelUtil/UI/Widgets/Internal/CustomStyle.h>

#include <QStyleFactory>

#include <utility>

namespace Zantro::Varnel {

namespace {

const std::pair<StyleMode, const char*> STYLE_KEYS[] = {
    {FusionStyle, "Fusion"},
    {WindowsStyle, "Windows"},
    {MacintoshStyle, "Macintosh"},
};

// The base style of a mode; Fusion where the named style does not exist on this platform.
QStyle* BaseStyle(StyleMode mode)
{
    for (const auto& [keyMode, key] : STYLE_KEYS) {
        if (keyMode != mode)
            continue;
        if (QStyle* style = QStyleFactory::create(key))
            return style;
        break;
    }
    return QStyleFactory::create("Fusion");
}

} // namespace

CustomStyle::CustomStyle(QObject* parent)
{
    setParent(parent);
}

// QProxyStyle takes ownership of the base style.
CustomStyle::CustomStyle(StyleMode mode, QObject* parent) : QProxyStyle(BaseStyle(mode))
{
    setParent(parent);
}

CustomStyle::~CustomStyle() = default;

int CustomStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const
{
    switch (hint) {
    // Zero turns off the underline under shortcut letters.
    case SH_UnderlineShortcut:
        return 0;
    // A left click on a slider's groove jumps the handle to that point instead of moving it by a
    // page.
    case SH_Slider_AbsoluteSetButtons:
        return Qt::LeftButton;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QProxyStyle* CreateCustomStyle(QObject* parent, StyleMode mode)
{
    if (mode == DefaultStyle)
        return new CustomStyle(parent);
    return new CustomStyle(mode, parent);
}

} // namespace Zantro::Varnel
