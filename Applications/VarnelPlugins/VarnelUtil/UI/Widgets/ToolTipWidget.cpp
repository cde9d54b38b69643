/*
 * Shows a label as a free-standing tip window and hides it on a timeout or on user input. Show
 * raises a counter and defers the display; both deferred steps compare their copy of the counter,
 * so a superseded call does nothing. An event filter on the whole application watches for input,
 * and showText manages the shared instance.
 */
#include <VarnelUtil/UI/Widgets/ToolTipWidget.h>

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QStyle>
#include <QTimer>

namespace Zantro::Varnel {

namespace {
const char* const SHARED_NAME = "toolTipWidget";
}

ToolTipWidget::ToolTipWidget() : ToolTipWidget(nullptr) {}

ToolTipWidget::ToolTipWidget(QWidget* parent) : QLabel(parent)
{
    Setup();
}

ToolTipWidget::ToolTipWidget(const QString& name, QWidget* parent) : QLabel(parent)
{
    Setup();
    setObjectName(name);
    // The style has to be applied again after the name is set, so that rules selecting it take
    // effect.
    style()->unpolish(this);
    style()->polish(this);
}

ToolTipWidget::~ToolTipWidget() = default;

void ToolTipWidget::Setup()
{
    setWindowFlags(Qt::ToolTip | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput |
                   Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWordWrap(true);
    qApp->installEventFilter(this);
}

void ToolTipWidget::Show(const QPoint& globalPos, const QString& text, int timeoutMs, bool deleteOnHide,
                         ClipPoint clipPoint)
{
    setText(text);
    const int current = ++showing;
    QTimer::singleShot(0, this, [this, globalPos, timeoutMs, deleteOnHide, clipPoint, current] {
        // Two calls in one turn of the event loop get numbers 1 and 2; the first callback finds 2
        // and gives up.
        if (current != showing)
            return;
        QLabel::show();
        // The width must fit the new text before the shift: 80 wide at x = 200 starts at 160 for
        // TopCenter and 120 for TopRight.
        adjustSize();
        QPoint topLeft = globalPos;
        if (clipPoint == TopCenter)
            topLeft.rx() -= width() / 2;
        else if (clipPoint == TopRight)
            topLeft.rx() -= width();
        move(topLeft);
        if (timeoutMs < 0)
            return;
        QTimer::singleShot(timeoutMs, this, [this, deleteOnHide, current] {
            if (current != showing)
                return;
            hide();
            if (deleteOnHide)
                deleteLater();
        });
    });
}

void ToolTipWidget::showText(const QPoint& globalPos, const QString& text, int timeoutMs, bool deleteOnHide,
                             ClipPoint clipPoint)
{
    static QPointer<ToolTipWidget> shared;
    QWidget* mainWindow = ApplicationServices::MainWindow();
    if (!shared || shared->parentWidget() != mainWindow)
        shared = new ToolTipWidget(SHARED_NAME, mainWindow);
    ToolTipWidget* tip = shared;
    // A tip that will delete itself is let go, so that the next call makes a new one.
    if (deleteOnHide)
        shared = nullptr;
    tip->Show(globalPos, text, timeoutMs, deleteOnHide, clipPoint);
}

bool ToolTipWidget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        // The filter sees moves over any widget, hence the global cursor position. Without a
        // parent every move hides the tip.
        const QWidget* parent = parentWidget();
        if (!parent || !parent->rect().contains(parent->mapFromGlobal(QCursor::pos())))
            hide();
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Close:
    case QEvent::Wheel:
        hide();
        break;
    default:
        break;
    }
    return QLabel::eventFilter(watched, event);
}

} // namespace Zantro::Varnel
