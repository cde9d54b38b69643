/*
 * Dispatches the root itself before its descendants, because findChildren leaves out the object it
 * is called on; a null root does nothing.
 */
#include "WidgetControlsParser.h"

#include <QAbstractButton>

namespace Zantro::App {

WidgetControlsParser::WidgetControlsParser(QObject* parent) : AbstractParser(parent) {}

WidgetControlsParser::~WidgetControlsParser() = default;

void WidgetControlsParser::parse(QWidget* root)
{
    if (!root)
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(root))
        Dispatch(button);
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        Dispatch(button);
}

} // namespace Zantro::App
