#include "IconButtonNames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>

namespace Zantro::Varnel {

namespace {

// Marks a name that came from the tip, so that a later tip may replace it.
constexpr char NAMED_FROM_TIP[] = "accessibleNameFromToolTip";

QString PlainTip(const QString& tip)
{
    return (Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip).simplified();
}

void NameFromTip(QAbstractButton& button)
{
    const bool ours = button.property(NAMED_FROM_TIP).toBool();
    if ((!button.accessibleName().isEmpty() && !ours) || !IconButtonNames::IsIconButton(button))
        return;
    const QString tip = PlainTip(button.toolTip());
    if (tip.isEmpty() || tip == button.accessibleName())
        return;
    button.setAccessibleName(tip);
    button.setProperty(NAMED_FROM_TIP, true);
}

} // namespace

IconButtonNames::IconButtonNames(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("IconButtonNames"));
}

void IconButtonNames::Install()
{
    if (!qApp || qApp->findChild<IconButtonNames*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new IconButtonNames(qApp));
}

bool IconButtonNames::IsIconButton(const QAbstractButton& button)
{
    if (button.text().trimmed().size() <= 1)
        return true;
    // A word beside a picture is read out as it is; a tool button showing its picture alone hides it.
    const auto* tool = qobject_cast<const QToolButton*>(&button);
    return tool && !tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonIconOnly;
}

bool IconButtonNames::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ToolTipChange || type == QEvent::Polish || type == QEvent::Show) {
        if (auto* button = qobject_cast<QAbstractButton*>(watched))
            NameFromTip(*button);
    }
    return false;
}

} // namespace Zantro::Varnel
