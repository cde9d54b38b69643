#include "AlertBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QScreen>
#include <QSpacerItem>
#include <QVariant>

#include <algorithm>

#include <mutex>

namespace Zantro::Util {
namespace {

// Room beside the title in the title bar: the icon and the close button.
constexpr int TITLE_BAR_ROOM = 120;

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
    // Wide enough for its title too, which the title bar would cut.
    const int width =
        std::max(width_, QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(windowTitle()) +
                             TITLE_BAR_ROOM);
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (grid && (!widthHolder_ || grid->indexOf(widthHolder_) < 0)) {
        widthHolder_ = new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        grid->addItem(widthHolder_, grid->rowCount(), 0, 1, grid->columnCount());
    }
    QMessageBox::showEvent(event);
    CentreOnParent();
}

void AlertBox::CentreOnParent()
{
    // Over the window it belongs to, or the window the user works in; whole on that screen.
    const QWidget* anchor = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    if (anchor == this || (anchor && !anchor->isVisible()))
        anchor = nullptr;
    QScreen* screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QPoint centre = anchor ? anchor->frameGeometry().center() : room.center();
    // The width holder takes effect when the layout runs: it runs now, so the size is final.
    if (layout())
        layout()->activate();
    QRect box = frameGeometry();
    box.moveCenter(centre);
    box.moveLeft(std::clamp(box.left(), room.left(), std::max(room.left(), room.right() - box.width() + 1)));
    box.moveTop(std::clamp(box.top(), room.top(), std::max(room.top(), room.bottom() - box.height() + 1)));
    // move() places the frame, as frameGeometry() measured it.
    move(box.topLeft());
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
