/*
 * Extends QSlider with gesture signals and an optional centre fill drawn by a generated style
 * sheet. A press or the first wheel step announces itself before the value moves; a wheel gesture
 * then lasts until the pointer leaves, the core drawer locks or the handle is released. Value,
 * colour and hover changes all lead to updateStyle(), which does nothing until setMinimum() has
 * installed a style function.
 */
#include <VarnelUtil/UI/Widgets/ClickSlider.h>

#include <VarnelUtil/Utils/StyleProvider.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QEvent>
#include <QWheelEvent>

#include <algorithm>

namespace Zantro::Varnel {

const char* const ClickSlider::SLIDER_FILL_TYPE_TAG = "fillTypeTag";
const char* const ClickSlider::SLIDER_FILL_START_TO_END = "startToEnd";
const char* const ClickSlider::SLIDER_FILL_CENTER = "center";
const char* const ClickSlider::SLIDER_FILL_CUSTOM = "custom";

namespace {

// The product style's "FillSlider" option turns the centre fill on.
bool CenterFillEnabled()
{
    return StyleProvider::Option(StyleProvider::FillSlider).toBool();
}

QString Number(double value)
{
    // Writes a decimal point in any locale, as style sheets need, and six digits keep close stops
    // such as 0.7499 and 0.74999 apart.
    return QString::number(value, 'g', 6);
}

void ApplyCenterFill(ClickSlider* slider, const QString& fill, const QString& fillDisabled, const QString& fillHover,
                     const QString& bg, const QString& bgDisabled, const QString& bgHover)
{
    // With the option off the slider keeps whatever style sheet it has.
    if (!CenterFillEnabled())
        return;
    slider->setStyleSheet(
        ClickSlider::CenterFillStyleSheet(*slider, fill, fillDisabled, fillHover, bg, bgDisabled, bgHover));
}

} // namespace

ClickSlider::ClickSlider(QWidget* parent) : QSlider(parent)
{
    QObject::setProperty(SLIDER_FILL_TYPE_TAG, SLIDER_FILL_START_TO_END);
    connect(this, &QSlider::valueChanged, this, &ClickSlider::updateStyle);
    connect(
        this, &QSlider::sliderReleased, this, [this] { wheelInProcess = false; }, Qt::DirectConnection);
    connect(this, &ClickSlider::needUpdateStyle, this, &ClickSlider::updateStyle);

    using VarnelInt::IObjectsConnectorID;
    Util::ObjectsConnector::RegisterEmitter(IObjectsConnectorID::SET_WORKSPACE_FOCUS, this,
                                            &ClickSlider::setWorkspaceFocus, false);
    Util::ObjectsConnector::RegisterReceiver(IObjectsConnectorID::CORE_DRAWER_LOCK, this,
                                             &ClickSlider::onCoreDrawerLock, false);

    // Each of these emits needUpdateStyle, which is harmless here as no style function is set yet.
    // The hover colours stay empty, so no hover rule is written until both are given.
    QObject::setProperty("fillColor", "#00C4FF");
    QObject::setProperty("fillColorDisabled", "#2D4C74");
    QObject::setProperty("bgColor", "#2D4C74");
    QObject::setProperty("bgColorDisabled", "#2D4C74");
}

// Hides the non-virtual QSlider method, so a call through a QSlider pointer does not switch the
// fill. A panel that paints its own must set the "custom" tag before this call. The switch is
// one-way: a later minimum of zero or more keeps the centre fill.
void ClickSlider::setMinimum(int minimum)
{
    QSlider::setMinimum(minimum);
    if (minimum < 0 && property(SLIDER_FILL_TYPE_TAG).toString() != SLIDER_FILL_CUSTOM) {
        styleFunction = &ApplyCenterFill;
        QObject::setProperty(SLIDER_FILL_TYPE_TAG, SLIDER_FILL_CENTER);
    }
}

bool ClickSlider::WheelInProcess() const
{
    return wheelInProcess;
}

// The rules select by object name, so the slider needs one. Stops are fractions of the groove with
// zero at 0.5. For a range of -100 to 100, value 50 gives q = 0.25 and a fill from 0.50001 to
// 0.7499, with the background resuming at 0.74999. Value -50 gives q = -0.25 and a fill from
// 0.2501 to 0.5.
QString ClickSlider::CenterFillStyleSheet(const ClickSlider& slider, const QString& fill, const QString& fillDisabled,
                                          const QString& fillHover, const QString& bg, const QString& bgDisabled,
                                          const QString& bgHover)
{
    const int value = slider.value();
    // Assumes a range symmetric about zero, as the adjustment sliders that get this fill have.
    const double q = slider.maximum() != 0 ? value / (2.0 * slider.maximum()) : 0.0;
    QString rule;
    double first = 0;
    double second = 0;
    if (value > 0) {
        rule = "#%1::groove:horizontal:%6{ background:qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %2, stop:0.5 "
               "%2, stop:0.50001 %3 stop:%4 %3, stop:%5 %2, stop:1 %2); }";
        // The tiny gap between the two stops makes a hard edge instead of a blend; the clamp keeps
        // both inside the gradient.
        first = std::min(q + 0.4999, 1.0);
        second = std::min(q + 0.49999, 1.0);
    } else if (value < 0) {
        rule = "#%1::groove:horizontal:%6{ background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %2, stop:%4 "
               "%2, stop:%5 %3 stop:0.5 %3, stop:0.50001 %2, stop:1 %2); }";
        first = std::max(q + 0.50001, 0.0);
        second = std::max(q + 0.5001, 0.0);
    } else {
        // At zero there is no fill, just the background across the groove.
        rule = "#%1::groove:horizontal:%6{ background: %2; }";
    }
    const auto build = [&](const QString& background, const QString& fillColour, const QString& state) {
        QString text = rule;
        text.replace("%1", slider.objectName()).replace("%2", background).replace("%6", state);
        if (value != 0)
            text.replace("%3", fillColour).replace("%4", Number(first)).replace("%5", Number(second));
        return text;
    };
    // The theme's fill from the left edge would cover the groove's own.
    QString sheet = QStringLiteral("#%1::sub-page:horizontal{ background: transparent; }").arg(slider.objectName()) +
                    build(bg, fill, "enabled") + build(bgDisabled, fillDisabled, "!enabled");
    // Comes last because it is as specific as the enabled rule, and the later of two equal rules
    // wins.
    if (!bgHover.isEmpty() && !fillHover.isEmpty())
        sheet += build(bgHover, fillHover, "hover");
    return sheet;
}

void ClickSlider::setValue(int value)
{
    QSlider::setValue(value);
    // valueChanged is not emitted for an unchanged value, so the style is refreshed here as well.
    updateStyle();
}

void ClickSlider::updateStyle()
{
    if (styleFunction)
        styleFunction(this, fillColor, fillColorDisabled, fillColorHover, bgColor, bgColorDisabled, bgColorHover);
}

bool ClickSlider::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Leave:
        // A wheel has no release event, so the pointer leaving the slider counts as the end of the
        // gesture.
        if (wheelInProcess)
            FinishWheel();
        break;
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        updateStyle();
        break;
    default:
        break;
    }
    return QSlider::event(event);
}

void ClickSlider::mousePressEvent(QMouseEvent* event)
{
    // Both signals go out before QSlider handles the press, so receivers still find the old value.
    emit setWorkspaceFocus(true);
    emit sliderPressedBeforeChanged();
    QSlider::mousePressEvent(event);
}

void ClickSlider::wheelEvent(QWheelEvent* event)
{
    // Only the first step of a gesture is announced; later steps just move the value until the
    // flag is cleared.
    if (!wheelInProcess) {
        wheelInProcess = true;
        emit setWorkspaceFocus(true);
        emit sliderPressedBeforeChanged();
    }
    QAbstractSlider::wheelEvent(event);
    // A wheel turned at either end must not scroll the panel behind the slider.
    if (value() == maximum() || value() == minimum())
        event->accept();
}

void ClickSlider::keyPressEvent(QKeyEvent*)
{
    // Keys go to the spin box of the slider widget; the slider itself never moves by keys.
}

void ClickSlider::onCoreDrawerLock(bool lock)
{
    if (wheelInProcess && lock)
        FinishWheel();
}

void ClickSlider::FinishWheel()
{
    // Cleared before the signal, so a receiver that asks WheelInProcess() is told the gesture is
    // over.
    wheelInProcess = false;
    emit wheelFinished();
}

} // namespace Zantro::Varnel
