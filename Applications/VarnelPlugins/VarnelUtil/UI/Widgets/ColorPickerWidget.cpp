/*
 * Joins a pipette, a colour swatch and a popup button in one fixed-size strip that holds a single
 * current colour. Every new colour goes through SetColor, which passes it to the dialog if there
 * is one, repaints the swatch and stores it, but emits no colorChanged itself. The reports come
 * from the two user paths: dialog changes restart a timer whose timeout emits the signal, while a
 * pipette pick emits it at once. The dialog is created late, by the first left press or click on
 * the popup button, and takes over the colour and opacity setting stored until then.
 */
#include <VarnelUtil/UI/Widgets/ColorPickerWidget.h>

#include <VarnelUtil/UI/StyleFix.h>
#include <VarnelUtil/UI/Widgets/ButtonWithPopup.h>
#include <VarnelUtil/UI/Widgets/ColorPickerDialog.h>
#include <VarnelUtil/UI/Widgets/PipetteButton.h>
#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Utils/QtUtils.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/IStatisticsEventHandler.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zantro::Varnel {

namespace {
constexpr int REPORT_DELAY_MS = 250;
constexpr int POPUP_GAP = 12;
} // namespace

// Only points at the child widgets and layouts; their Qt parents own and delete them.
struct ColorPickerWidget::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    PipetteButton* pipetButton = nullptr;
    QFrame* colorButtonBackground = nullptr;
    QGridLayout* gridLayout = nullptr;
    QToolButton* colorButton = nullptr;
    ButtonWithPopup<QPushButton>* dialogButton = nullptr;

    void Setup(QWidget* widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName("ColorPickerWidget");
        // Equal minimum and maximum sizes fix the strip at 222 by 22. The pipette takes 32 of the
        // width, which leaves 190 for the swatch and the popup button.
        widget->resize(222, 22);
        widget->setMinimumSize(222, 22);
        widget->setMaximumSize(222, 22);
        horizontalLayout = new QHBoxLayout(widget);
        horizontalLayout->setObjectName("horizontalLayout");
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        pipetButton = new PipetteButton(widget);
        pipetButton->setObjectName("pipetButton");
        pipetButton->setMinimumSize(32, 22);
        pipetButton->setMaximumSize(32, 22);
        horizontalLayout->addWidget(pipetButton);
        colorButtonBackground = new QFrame(widget);
        colorButtonBackground->setObjectName("colorButtonBackground");
        gridLayout = new QGridLayout(colorButtonBackground);
        gridLayout->setObjectName("gridLayout");
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        colorButton = new QToolButton(colorButtonBackground);
        // UpdateColorButton selects the swatch by this object name in its style sheet, so the two
        // must change together.
        colorButton->setObjectName("colorButton");
        colorButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        colorButton->setFocusPolicy(Qt::ClickFocus);
        gridLayout->addWidget(colorButton, 0, 0);
        horizontalLayout->addWidget(colorButtonBackground);
        dialogButton = new ButtonWithPopup<QPushButton>(widget);
        dialogButton->setObjectName("dialogButton");
        dialogButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        dialogButton->setFlat(true);
        horizontalLayout->addWidget(dialogButton);
        widget->setWindowTitle(QCoreApplication::translate("ColorPickerWidget", "Form"));
    }
};

struct ColorPickerWidget::Impl
{
    Policy policy = Default;
    // Null until InitColorDialog has run. The popup owns the dialog, and QPointer turns null again
    // if the dialog is deleted.
    QPointer<ColorPickerDialog> dialog;
    QTimer timer;
    // Transparent also stands for "no colour yet": OnSetPipetteColor then keeps the alpha of the
    // picked colour.
    QColor color = Qt::transparent;
    // Kept here because the dialog may not exist yet when the setting is made.
    bool opacityEnabled = false;
};

ColorPickerWidget::ColorPickerWidget() : ColorPickerWidget(nullptr) {}

ColorPickerWidget::ColorPickerWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Form>()), d(std::make_unique<Impl>())
{
    d->timer.setSingleShot(true);
    d->timer.setInterval(REPORT_DELAY_MS);
    // Creates the child widgets, so it must come before all the code below that uses the pointers
    // in ui.
    ui->Setup(this);

    ui->pipetButton->Initialize(PipetteWidgetInitializer{PipetteWidgetType::PixelGrid, {}});
    SetPolicy(Default);

    Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::DRAWING_TOOL_CHANGED, this,
                                             &ColorPickerWidget::OnDrawingToolChanged, false);
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::TRACK_ONCE_EVENT_STRING, this,
                                            &ColorPickerWidget::trackOnceEventString, false);

    // A click can come without a mouse press on this button, from the keyboard or from the
    // swatch's click() below, and then eventFilter has not created the dialog. After a left press
    // it exists already and InitColorDialog returns at once.
    connect(
        ui->dialogButton, &QPushButton::clicked, ui->dialogButton,
        [this] {
            InitColorDialog();
            emit trackOnceEventString(PictureCore::IStatisticsEventHandler::NAME_COLORPICKER_BUTTON_CLICK, {});
        },
        Qt::DirectConnection);
    connect(ui->pipetButton, &PipetteButton::colorPicked, this, &ColorPickerWidget::OnSetPipetteColor);
    connect(ui->pipetButton, &QToolButton::clicked, this, &ColorPickerWidget::pipetteClicked);
    connect(ui->colorButton, &QToolButton::toggled, this, &ColorPickerWidget::toggledColorButton);
    connect(ui->colorButton, &QToolButton::clicked, this, [this] {
        if (d->policy == Default)
            ui->dialogButton->click();
    });
    connect(&d->timer, &QTimer::timeout, this, &ColorPickerWidget::SetColorInternal);

    StyleFix::Instance()
        .TrackHover(ui->dialogButton, "")
        .TrackOpacity(ui->dialogButton, 0.5)
        .TrackHover(ui->colorButton, "")
        .TrackOpacity(ui->colorButtonBackground, 0.5)
        .TrackHover(ui->pipetButton, "")
        .TrackOpacity(ui->pipetButton, 0.5);

    ui->dialogButton->installEventFilter(this);
    RetranslateToolTips();
}

void ColorPickerWidget::RetranslateToolTips()
{
    // Both buttons show a colour or a picture only; their tips name them to a reader as well.
    ui->colorButton->setToolTip(QCoreApplication::translate("ColorPickerWidget", "Current color"));
    ui->dialogButton->setToolTip(QCoreApplication::translate("ColorPickerWidget", "Choose color"));
}

void ColorPickerWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateToolTips();
}

ColorPickerWidget::~ColorPickerWidget()
{
    // A report still waiting is dropped, so no colorChanged is emitted for it during destruction.
    d->timer.stop();
}

void ColorPickerWidget::SetColor(const QColor& color)
{
    if (d->dialog)
        d->dialog->SetColor(color);
    UpdateColorButton(color);
    d->color = color;
}

QColor ColorPickerWidget::GetColor() const
{
    return d->color;
}

// Keeps no separate default; the colour simply becomes the current one.
void ColorPickerWidget::SetDefaultColor(const QColor& color)
{
    SetColor(color);
}

void ColorPickerWidget::TrySetColor(const QColor& color)
{
    // QColor's comparison includes the colour model, so the same shade given as HSV instead of RGB
    // counts as different and is set.
    if (color != GetColor())
        SetColor(color);
}

void ColorPickerWidget::SetPolicy(Policy policy)
{
    d->policy = policy;
    ui->colorButton->setCheckable(policy == Checkable);
}

void ColorPickerWidget::AddColorButtonToGroup(QButtonGroup* group, int id)
{
    group->addButton(ui->colorButton, id);
}

bool ColorPickerWidget::IsColorButtonChecked() const
{
    return ui->colorButton->isChecked();
}

void ColorPickerWidget::SetCheckedColorButton(bool silent)
{
    // Both branches yield the earlier blocking state, which is restored below. A swatch whose
    // signals the caller had already blocked therefore stays blocked.
    const bool blocked = silent ? ui->colorButton->blockSignals(true) : ui->colorButton->signalsBlocked();
    ui->colorButton->setChecked(true);
    ui->colorButton->blockSignals(blocked);
}

void ColorPickerWidget::SetOpacityEnabled(bool enabled)
{
    d->opacityEnabled = enabled;
}

bool ColorPickerWidget::IsOpacityEnabled() const
{
    return d->opacityEnabled;
}

// QWidget::setToolTip is not virtual, so a call through a QWidget pointer bypasses this method and
// sets the tip on the strip itself.
void ColorPickerWidget::setToolTip(const QString& text)
{
    QWidget::setToolTip(QString());
    ui->dialogButton->setToolTip(text);
    ui->colorButton->setToolTip(text);
}

void ColorPickerWidget::OnDrawingToolChanged()
{
    ui->pipetButton->Discard();
}

// Builds the dialog once; later calls return at the first check, which also keeps the popup from
// being given a second layout. Without a popup nothing is created, and the next call tries again.
void ColorPickerWidget::InitColorDialog()
{
    if (d->dialog)
        return;
    QWidget* popup = ui->dialogButton->popup();
    if (!popup)
        return;
    auto* layout = new QVBoxLayout(popup);
    d->dialog = new ColorPickerDialog(popup);
    d->dialog->setObjectName("colorDialog");
    d->dialog->SetColor(d->color);
    d->dialog->SetOpacityEnabled(d->opacityEnabled);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    popup->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    layout->addWidget(d->dialog);
    // Connected after the initial SetColor, so handing over the stored colour cannot come back as
    // a change made by the user.
    connect(d->dialog, &ColorPickerDialog::colorChanged, this, &ColorPickerWidget::OnSetColorInternal);
    connect(d->dialog, &ColorPickerDialog::needClose, popup, &QWidget::close);
}

// The colour is stored at once, so GetColor is up to date while the report still waits. start()
// restarts a running timer: changes at 0, 100 and 200 ms give one report at about 450 ms.
void ColorPickerWidget::OnSetColorInternal(const QColor& color)
{
    SetColor(color);
    d->timer.start();
}

void ColorPickerWidget::SetColorInternal()
{
    // Reports the colour current at the timeout, which may be newer than the one that started the
    // timer.
    emit colorChanged(d->color);
    // Makes this swatch the chosen one of its group. Under the Default policy the button is not
    // checkable and the call has no effect.
    ui->colorButton->setChecked(true);
}

void ColorPickerWidget::OnSetPipetteColor(const QColor& picked)
{
    QColor color = picked;
    // A pick replaces the hue but keeps the opacity in use: with a current alpha of 0.5, an opaque
    // red becomes red at 0.5. The initial transparent colour is exempt, since its alpha of 0 would
    // make the pick invisible.
    if (d->color != QColor(Qt::transparent))
        color.setAlphaF(d->color.alphaF());
    SetColor(color);
    emit colorChanged(d->color);
    ui->colorButton->setChecked(true);
    QWidget* mainWindow = ApplicationServices::MainWindow();
    if (mainWindow && mainWindow->isFullScreen())
        QTimer::singleShot(0, this, [this] { update(); });
}

void ColorPickerWidget::UpdateColorButton(const QColor& color)
{
    // All four parts are integers from 0 to 255, alpha included: opaque red gives "255, 0, 0,
    // 255".
    const QString rgba =
        QString("%1, %2, %3, %4").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
    ui->colorButton->setStyleSheet(QString("#colorButton { background-color: rgba(%1); }").arg(rgba));
}

// Chooses the popup's side on the left press, before the button itself handles the event. It
// returns false on every path, so the press still reaches the button.
bool ColorPickerWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui->dialogButton || event->type() != QEvent::MouseButtonPress ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    QWidget* popup = ui->dialogButton->popup();
    if (!popup)
        return false;
    // Above or below by the height the popup has with its dialog.
    InitColorDialog();
    // The height compared below is valid only after the popup has been fitted to its content.
    popup->adjustSize();
    const QPoint corner =
        mapToGlobal(QPoint(ui->dialogButton->x(), ui->dialogButton->y() + ui->dialogButton->height()));
    const QScreen* screen = GetCurrentScreen(nullptr);
    // Without a screen the button's lower edge counts as the bottom, so a popup taller than the
    // offset can make up for goes above.
    const int screenBottom = screen ? screen->geometry().bottom() : corner.y();
    // The offset is the one now set on the button. On a screen whose bottom is 1079, a lower edge
    // at 900, a height of 300 and an offset of -12 give 1188, so the popup goes above.
    if (corner.y() + popup->height() + ui->dialogButton->GetPopupOffset().y() > screenBottom) {
        ui->dialogButton->SetPosition(Position::Top);
        ui->dialogButton->SetPopupOffset(QPoint(0, POPUP_GAP));
    } else {
        ui->dialogButton->SetPosition(Position::None);
        ui->dialogButton->SetPopupOffset(QPoint(0, -POPUP_GAP));
    }
    return false;
}

} // namespace Zantro::Varnel
