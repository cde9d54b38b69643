/*
 * Places a frameless window beside an anchor widget and closes it on a key press, loss of focus,
 * the close button, a blocking modal dialog or the end of its delay. A show request passes
 * NotShow, then PrepareShow, which prepares, shows, sizes and places the tip in that order. The
 * user's refusal is held in dontShow, mirrored by the check box and stored in the user settings
 * under the name from CreateSettingsName.
 */
#include <VarnelUtil/UI/Widgets/InfoTipWidgetAbstract.h>

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <Interfaces/IToolTipProvider.h>

#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace Zantro::Varnel {

namespace {

const char* const SETTINGS_GROUP = "infoTipDontShowAnymore";
const char* const VALUE_TAG = "Value";

// Positions are bit flags, so Bottom and Left can be set together.
bool Has(Position flags, Position flag)
{
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

std::string SettingsKey(const std::string& settingsName)
{
    return PictureUtil::Settings::Name(SETTINGS_GROUP, VALUE_TAG, settingsName);
}

} // namespace

struct InfoTipWidgetAbstract::Impl
{
    IToolTipProvider* provider = nullptr;
    Position anchorPosition =
        static_cast<Position>(static_cast<int>(Position::Bottom) | static_cast<int>(Position::Left));
    Alignment tipAlignment = Outer;
    QPoint tipOffset;
    bool dontShow = false;
    // Zero or less starts no timer.
    int hideDelay = -1;
    QPointer<QWidget> anchor;
    QTimer closeTimer;
    QCheckBox* dontShowCheckBox = nullptr;
    QToolButton* closeButton = nullptr;
};

InfoTipWidgetAbstract::InfoTipWidgetAbstract(IToolTipProvider* provider, QWidget* parent)
    : QWidget(parent, Qt::BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      d(std::make_unique<Impl>())
{
    // Makes the tip a window of its own although it has a parent, so move takes global coordinates
    // while the parent still owns it.
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::ClickFocus);
    d->provider = provider;
    d->anchor = parent;

    d->dontShowCheckBox = new QCheckBox(this);
    // If a click on the box took the focus, focusOutEvent would close the tip.
    d->dontShowCheckBox->setFocusPolicy(Qt::NoFocus);
    d->dontShowCheckBox->setText(tr("Don't show anymore"));
    d->dontShowCheckBox->setObjectName("dontShowCheckBox");
    d->closeButton = new QToolButton(this);
    d->closeButton->setObjectName("closeButton");

    connect(d->closeButton, &QToolButton::clicked, this, &QWidget::hide);
    connect(d->dontShowCheckBox, &QCheckBox::toggled, this, &InfoTipWidgetAbstract::OnDontShowToggled);
    connect(&d->closeTimer, &QTimer::timeout, this, &QWidget::hide);
}

InfoTipWidgetAbstract::~InfoTipWidgetAbstract() = default;

void InfoTipWidgetAbstract::SetAnchorPosition(Position position)
{
    d->anchorPosition = position;
}

void InfoTipWidgetAbstract::SetTipAlignment(Alignment alignment)
{
    d->tipAlignment = alignment;
}

void InfoTipWidgetAbstract::SetTipOffset(int x, int y)
{
    d->tipOffset = QPoint(x, y);
}

void InfoTipWidgetAbstract::SetHideDelay(int milliseconds)
{
    d->hideDelay = milliseconds;
}

void InfoTipWidgetAbstract::setObjectName(const QString& name)
{
    QWidget::setObjectName(name);
    ReloadState();
}

std::string InfoTipWidgetAbstract::ReloadState()
{
    const std::string settingsName = CreateSettingsName(this, d->provider->GetToolTipName());
    const auto settings = ApplicationServices::Get().userSettings;
    // Without settings the tip counts as not refused. If setChecked below changes the box,
    // OnDontShowToggled writes this same value back.
    d->dontShow = settings && settings->GetBool(SettingsKey(settingsName), false);
    d->dontShowCheckBox->setChecked(d->dontShow);
    return settingsName;
}

void InfoTipWidgetAbstract::OnDontShowToggled(bool checked)
{
    d->dontShow = checked;
    if (const auto settings = ApplicationServices::Get().userSettings)
        settings->SetBool(SettingsKey(CreateSettingsName(this, d->provider->GetToolTipName())), checked);
}

// Joins the class name, the object name if set and the provider's name, such as
// "Zantro::Varnel::InfoTipWidget/penTip/Pen", or "Zantro::Varnel::InfoTipWidget/Pen" without an
// object name. A new object name thus means another stored choice, so setObjectName reloads the
// state.
std::string InfoTipWidgetAbstract::CreateSettingsName(QObject* object, const std::string& providerName)
{
    std::string name = object->metaObject()->className();
    if (!object->objectName().isEmpty())
        name += "/" + object->objectName().toStdString();
    return name + "/" + providerName;
}

// The user's refusal counts only for a show with the check box; show(false) opens the tip even so.
bool InfoTipWidgetAbstract::NotShow(bool showCheckbox) const
{
    return isVisible() || !d->anchor || !d->anchor->isEnabled() || (d->dontShow && showCheckbox) || BlockedByModal();
}

bool InfoTipWidgetAbstract::BlockedByModal() const
{
    const QWidget* modal = QApplication::activeModalWidget();
    // A modal dialog that contains the anchor does not block its tip.
    return modal && d->anchor && modal != d->anchor->window() && !modal->isAncestorOf(d->anchor);
}

bool InfoTipWidgetAbstract::event(QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked)
        hide();
    return QWidget::event(event);
}

void InfoTipWidgetAbstract::show()
{
    show(false);
}

void InfoTipWidgetAbstract::show(bool showCheckbox)
{
    if (NotShow(showCheckbox))
        return;
    PrepareShow(showCheckbox);
    if (d->hideDelay > 0) {
        d->closeTimer.setInterval(d->hideDelay);
        d->closeTimer.start();
    }
}

void InfoTipWidgetAbstract::PrepareShow(bool showCheckbox)
{
    PrepareUI(showCheckbox);
    setFocus(Qt::OtherFocusReason);
    QWidget::show();
    updateGeometry();
    adjustSize();
    // Comes last because it reads the tip's size, which depends on the check box and adjustSize.
    PreparePosition();
}

void InfoTipWidgetAbstract::PrepareUI(bool showCheckbox)
{
    d->dontShowCheckBox->setVisible(showCheckbox);
}

void InfoTipWidgetAbstract::UpdateText()
{
    d->dontShowCheckBox->setText(tr("Don't show anymore"));
}

// Starts from the anchor's chosen corner. Take Bottom and Left with Outer, an anchor of 100 x 20
// at (300, 200) and a tip of 150 x 60: the corner is (300, 220), dx is 150 and dy 0, so the tip
// goes to (150, 220), its top right corner at the anchor's bottom left. Without Outer, dx is 0 and
// dy 60, giving (300, 160), so the tip rises from the anchor's bottom edge. Positive offsets move
// it left and up.
void InfoTipWidgetAbstract::PreparePosition()
{
    if (!d->anchor)
        return;
    const Position flags = d->anchorPosition;
    const bool outer = d->tipAlignment == Outer;
    const QPoint corner(Has(flags, Position::Right) ? d->anchor->width() : 0,
                        Has(flags, Position::Bottom) ? d->anchor->height() : 0);
    const QPoint global = d->anchor->mapToGlobal(corner);
    const int dy = ((Has(flags, Position::Top) && outer) || (Has(flags, Position::Bottom) && !outer)) ? height() : 0;
    const int dx = ((Has(flags, Position::Right) && outer) || (Has(flags, Position::Left) && !outer)) ? 0 : width();
    move(global.x() - dx - d->tipOffset.x(), global.y() - d->tipOffset.y() - dy);
}

void InfoTipWidgetAbstract::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    hide();
}

void InfoTipWidgetAbstract::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    hide();
}

void InfoTipWidgetAbstract::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
}

IToolTipProvider* InfoTipWidgetAbstract::Provider() const
{
    return d->provider;
}

QCheckBox* InfoTipWidgetAbstract::DontShowCheckBox() const
{
    return d->dontShowCheckBox;
}

QToolButton* InfoTipWidgetAbstract::CloseButton() const
{
    return d->closeButton;
}

// Changes only the flag; the box and the stored setting stay as they are.
void InfoTipWidgetAbstract::SetDontShow(bool dontShow)
{
    d->dontShow = dontShow;
}

bool InfoTipWidgetAbstract::IsDontShow() const
{
    return d->dontShow;
}

// With a null anchor, NotShow refuses to show the tip.
void InfoTipWidgetAbstract::SetAnchor(QWidget* anchor)
{
    d->anchor = anchor;
}

} // namespace Zantro::Varnel
