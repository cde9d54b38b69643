/*
 * Moves colours from style sheet properties into the application palette: handling the polish
 * event lets the style fill in the colour members, and Apply then copies the valid ones over the
 * current palette.
 */
#include "StyledPalette.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>

namespace Zantro::Util {

StyledPalette::StyledPalette(QWidget* parent) : QWidget(parent)
{
    // Lets the widget be shown, and so polished, without appearing on the screen.
    setAttribute(Qt::WA_DontShowOnScreen);
}

StyledPalette::~StyledPalette() = default;

bool StyledPalette::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The style sheet assigns the properties while the widget is polished.
    if (event->type() == QEvent::Polish)
        Apply();
    return handled;
}

void StyledPalette::Apply() const
{
    const std::pair<QPalette::ColorRole, const QColor*> roles[] = {
        {QPalette::Window, &window_},
        {QPalette::WindowText, &windowText_},
        {QPalette::Base, &base_},
        {QPalette::AlternateBase, &alternateBase_},
        {QPalette::Text, &text_},
        {QPalette::Button, &button_},
        {QPalette::ButtonText, &buttonText_},
        {QPalette::Highlight, &highlight_},
        {QPalette::HighlightedText, &highlightedText_},
        {QPalette::Link, &link_},
        {QPalette::ToolTipBase, &toolTipBase_},
        {QPalette::ToolTipText, &toolTipText_},
    };
    QPalette palette = QApplication::palette();
    bool changed = false;
    for (const auto& [role, color] : roles) {
        // A colour that no rule has set is still invalid, as QColor starts out, and must not
        // overwrite its role.
        if (color->isValid()) {
            palette.setColor(QPalette::All, role, *color);
            changed = true;
        }
    }
    if (changed)
        QApplication::setPalette(palette);
}

} // namespace Zantro::Util
