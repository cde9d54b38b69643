/*
 * Stores a dynamic property on a widget and has the widget's style evaluate it again.
 */
#include "WidgetStyle.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace Zantro::Util {

void ApplyWidgetStyle(QWidget* widget, const QString& value, const char* property)
{
    if (!widget || !property)
        return;
    widget->setProperty(property, value);
    QStyle* style = widget->style();
    // Selectors are matched when a widget is polished, so the new value alone would leave the old
    // look.
    style->unpolish(widget);
    style->polish(widget);
    widget->update();
}

} // namespace Zantro::Util
