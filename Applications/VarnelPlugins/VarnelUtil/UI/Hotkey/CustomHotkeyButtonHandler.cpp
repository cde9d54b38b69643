/*
 * Answers a button's tool tip event itself when the hotkey map has sequences for the button's tag,
 * and passes every other event to the base handler.
 */
#include "CustomHotkeyButtonHandler.h"

#include <VarnelUtil/DrawingTools/Constants/HotkeyConstants.h>

#include <QAbstractButton>
#include <QHelpEvent>
#include <QToolTip>

namespace Zantro::Varnel {
namespace {

const QString HotkeyToolTipFormat = QStringLiteral("%1 (%2)");

} // namespace

CustomHotkeyButtonHandler::CustomHotkeyButtonHandler(QObject* parent) : App::HotkeyButtonHandler(parent) {}

bool CustomHotkeyButtonHandler::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (event->type() != QEvent::ToolTip || !button)
        return App::HotkeyButtonHandler::eventFilter(watched, event);
    // A button without the property looks up an empty name.
    const auto found =
        hotkeyMap().constFind(button->property(HotkeyConstants::HOTKEY_TAG_PROPERTY.toLatin1().constData()).toString());
    if (found == hotkeyMap().constEnd() || found->isEmpty())
        return App::HotkeyButtonHandler::eventFilter(watched, event);

    QString keyText;
    // Takes the first sequence that has a text, so a hotkey with an empty primary key shows its
    // second one.
    for (const QKeySequence& sequence : *found) {
        keyText = sequence.toString(QKeySequence::NativeText);
        if (!keyText.isEmpty())
            break;
    }
    const QString text = HotkeyToolTipFormat.arg(button->toolTip(), keyText).trimmed();
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, button, QRect(), button->toolTipDuration());
    // Marks the event as handled, so the button does not show its plain tool tip over this one.
    return true;
}

} // namespace Zantro::Varnel
