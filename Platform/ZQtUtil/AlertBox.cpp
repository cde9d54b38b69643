#include "AlertBox.h"

#include <QGridLayout>
#include <QSpacerItem>
#include <QVariant>

#include <mutex>

namespace Zantro::Util {
namespace {

std::mutex responderMutex;
AlertBox::Responder& CurrentResponder()
{
    static AlertBox::Responder responder;
    return responder;
}

} // namespace

AlertBox::AlertBox(Level level, const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
                   QWidget* parent, Qt::WindowFlags flags)
    : QMessageBox(QMessageBox::NoIcon, title, text, buttons, parent, flags), level_(level)
{
    setProperty(LEVEL_PROPERTY, LevelName(level));
}

AlertBox::~AlertBox() = default;

QString AlertBox::LevelName(Level level)
{
    switch (level) {
    case Information:
        return QStringLiteral("Information");
    case Error:
        return QStringLiteral("Error");
    case Question:
        return QStringLiteral("Question");
    }
    // A level beyond the known ones is a more serious one.
    return QStringLiteral("Error");
}

void AlertBox::SetWidth(int width)
{
    width_ = width;
}

void AlertBox::showEvent(QShowEvent* event)
{
    // A message box fixes its size from its layout when shown, and rebuilds the layout when its
    // texts change; so the spacer that holds the width goes into the layout of this showing.
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (grid && width_ > 0 && (!widthHolder_ || grid->indexOf(widthHolder_) < 0)) {
        widthHolder_ = new QSpacerItem(width_, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        grid->addItem(widthHolder_, grid->rowCount(), 0, 1, grid->columnCount());
    }
    QMessageBox::showEvent(event);
}

void AlertBox::SetLearnMoreLink(const QString& link)
{
    setTextFormat(Qt::RichText);
    setInformativeText(link);
}

QMessageBox::StandardButton AlertBox::Exec()
{
    Responder responder;
    {
        std::lock_guard<std::mutex> lock(responderMutex);
        responder = CurrentResponder();
    }
    if (responder)
        return responder(*this);
    exec();
    return standardButton(clickedButton());
}

void AlertBox::SetResponder(Responder responder)
{
    std::lock_guard<std::mutex> lock(responderMutex);
    CurrentResponder() = std::move(responder);
}

} // namespace Zantro::Util
