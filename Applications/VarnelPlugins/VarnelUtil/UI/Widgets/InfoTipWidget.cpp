/*
 * Decides when a tip opens and closes along with its panel. Events of the watched parent lead to
 * onCheckParentVisibility, which emits parentShownFirstTime; OnAutoShow then calls show, which
 * waits for an active main window before the base class checks the request and calls PrepareShow.
 * The flag shown means that this tip was displayed or that its name was already recorded in this
 * run. The tip closes when its panel hides or is disabled, or when the main window changes size or
 * state.
 */
#include <VarnelUtil/UI/Widgets/InfoTipWidget.h>

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <Interfaces/IToolTipProvider.h>

#include <ZQtUtil/WidgetStyle.h>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QTimer>

#include <set>

namespace Zantro::Varnel {

namespace {

constexpr int ENABLED_CHECK_DELAY_MS = 200;
const char* const SHOWING_PROPERTY = "InfoTipShowing";

// Tips whose panel was found visible and enabled during this run.
std::set<std::string>& ShownTipNames()
{
    static std::set<std::string> names;
    return names;
}

bool MainWindowActive()
{
    QWidget* mainWindow = ApplicationServices::MainWindow();
    return mainWindow && mainWindow->isActiveWindow();
}

} // namespace

InfoTipWidget::InfoTipWidget(IToolTipProvider* provider, QWidget* parent, QWidget* highlight, bool watchParent,
                             bool once)
    : InfoTipWidgetBase(provider, parent), highlightWidget(highlight), showOnce(once)
{
    // The panel's hiding is heard through each ancestor as well: an anchor that is itself
    // hidden (on a page not shown) gets no hide event when its panel goes.
    if (watchParent)
        for (QWidget* widget = parent; widget && !widget->isWindow(); widget = widget->parentWidget())
            widget->installEventFilter(this);
    // Queued, so the tip opens only after the panel's show event has been handled and the name
    // recorded.
    connect(this, &InfoTipWidget::parentShownFirstTime, this, &InfoTipWidget::OnAutoShow, Qt::QueuedConnection);
    ReloadState();
}

InfoTipWidget::~InfoTipWidget() = default;

void InfoTipWidget::SetAllowMultipleShow(bool allow)
{
    allowMultipleShow = allow;
}

void InfoTipWidget::ActivateAutoShow()
{
    autoShow = true;
}

std::string InfoTipWidget::ReloadState()
{
    const std::string settingsName = InfoTipWidgetAbstract::ReloadState();
    shown = ShownTipNames().count(settingsName) != 0;
    return settingsName;
}

void InfoTipWidget::show()
{
    show(false);
}

void InfoTipWidget::show(bool showCheckbox)
{
    if (MainWindowActive()) {
        InfoTipWidgetAbstract::show(showCheckbox);
        return;
    }
    // Shared, because connect returns the handle only after the lambda is made, and the lambda
    // needs it to disconnect itself at the first state change that finds the main window active.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(qApp, &QGuiApplication::applicationStateChanged, this, [this, showCheckbox, connection] {
        if (!MainWindowActive())
            return;
        QObject::disconnect(*connection);
        // The panel may have been left while the window was inactive.
        if (const QWidget* parent = parentWidget(); parent && !parent->isVisible())
            return;
        InfoTipWidgetAbstract::show(showCheckbox);
    });
}

void InfoTipWidget::PrepareShow(bool showCheckbox)
{
    // The base's show gets here only past its NotShow check, so a refused show does not set the
    // flag.
    shown = true;
    if (highlightWidget)
        Util::ApplyWidgetStyle(highlightWidget, "true", SHOWING_PROPERTY);
    // Qt keeps one entry when the same filter is installed again, so repeated shows do not double
    // it.
    if (QWidget* mainWindow = ApplicationServices::MainWindow())
        mainWindow->installEventFilter(this);
    InfoTipWidgetBase::PrepareShow(showCheckbox);
}

bool InfoTipWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ApplicationServices::MainWindow()) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange)
            hide();
        return InfoTipWidgetBase::eventFilter(watched, event);
    }
    if (watched != parentWidget()) {
        if (event->type() == QEvent::Hide && isVisible())
            hide();
        return InfoTipWidgetBase::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Show) {
        onCheckParentVisibility();
    } else if (event->type() == QEvent::Hide) {
        // The tip is a window of its own, so hiding its panel (another tab chosen) leaves it
        // over the canvas unless it goes with the panel.
        if (isVisible())
            hide();
    } else if (event->type() == QEvent::EnabledChange) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isEnabled()) {
            // The panel is checked afresh after the delay, so one disabled again within 200 ms
            // opens nothing. With multiple shows allowed, a tip already shown waits for the
            // parent's next Show event instead.
            if (!(allowMultipleShow && shown))
                QTimer::singleShot(ENABLED_CHECK_DELAY_MS, this, &InfoTipWidget::onCheckParentVisibility);
        } else if (isVisible()) {
            hide();
        }
    }
    return InfoTipWidgetBase::eventFilter(watched, event);
}

void InfoTipWidget::onCheckParentVisibility()
{
    const QWidget* parent = parentWidget();
    if ((shown && !allowMultipleShow) || IsDontShow() || !parent || !parent->isVisible() || !parent->isEnabled())
        return;
    emit parentShownFirstTime();
    // Recorded whether or not the tip really opens; another tip created later with the same name
    // starts as shown.
    ShownTipNames().insert(CreateSettingsName(this, Provider()->GetToolTipName()));
}

void InfoTipWidget::OnAutoShow()
{
    if (autoShow)
        show(!showOnce);
    // A first show still waiting for the main window has not set shown, so autoShow stays armed.
    if (shown)
        autoShow = false;
}

void InfoTipWidget::hideEvent(QHideEvent* event)
{
    InfoTipWidgetBase::hideEvent(event);
    if (highlightWidget)
        Util::ApplyWidgetStyle(highlightWidget, "", SHOWING_PROPERTY);
    // Ticking the box runs OnDontShowToggled, which stores the choice, so later runs do not open
    // the tip by themselves.
    if (showOnce)
        DontShowCheckBox()->setChecked(true);
    emit hidden();
}

} // namespace Zantro::Varnel
