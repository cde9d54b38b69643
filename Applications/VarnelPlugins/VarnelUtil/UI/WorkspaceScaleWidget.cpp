/*
 * Runs the bar that zooms a scalable view, switches its drag mode and starts full screen and the
 * slide show. The buttons and the slider drive the view, and the view's emitter reports the
 * resulting scale back, which updates the slider, the label and the zoom buttons. An exclusive
 * button group holds the scale mode: fit, 1:1, or a hidden button that stands for any other scale.
 * Code changes the mode by clicking these buttons, so it takes the same path as the user. SetView
 * makes the connections and comes before any use of the controls; SetWorkspaceController may
 * change the document later.
 */
#include "WorkspaceScaleWidget.h"

#include <VarnelUtil/UI/Widgets/CustomComboBox.h>
#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Workspace/IScalableView.h>
#include <VarnelUtil/Workspace/WorkspaceEventRegistration.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PropertyConstants.h>
#include <Interfaces/ScalableViewEmitter.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpacerItem>
#include <QToolButton>

namespace Zantro::Varnel {
namespace {

using Statistics = PictureCore::IStatisticsEventHandler;

// Scales are in percent, so the view runs from a twentieth of the actual size to ten times it.
const double MAX_SCALE = 1000.0;
const double MIN_SCALE = 5.0;
const double SCALE_STEP = 10.0;
const char* const SLIDE_SHOW_KEY = "SlideShowDelay";

// Without a hotkeyTag the property is not set at all. The tags zoomIn, zoomOut and fullScreen are
// also the names OnHotkeyApplied compares with, so change them together.
QToolButton* MakeButton(QWidget* parent, const char* name, bool interaction, const char* hotkeyTag = nullptr)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    if (interaction)
        button->setProperty(PropertyConstants::UI_INTERACTION, true);
    if (hotkeyTag)
        button->setProperty("hotkeyTag", QString::fromLatin1(hotkeyTag));
    return button;
}

} // namespace

// The widgets belong to their Qt parents. The pointers have no initial values, so the constructor
// must set every one before Retranslate or other code reads them.
struct WorkspaceScaleWidget::Ui
{
    // Called from the initialiser list of WorkspaceScaleWidget, when only its QFrame base is sure
    // to be built; it therefore takes the owner as a QFrame.
    explicit Ui(QFrame* owner)
    {
        if (owner->objectName().isEmpty())
            owner->setObjectName(QStringLiteral("WorkspaceScaleWidget"));
        owner->resize(469, 72);
        owner->setFrameShape(QFrame::StyledPanel);
        owner->setFrameShadow(QFrame::Raised);
        owner->setWindowTitle(QStringLiteral("Frame"));
        auto* row = new QHBoxLayout(owner);
        row->setObjectName(QStringLiteral("horizontalLayout_2"));
        row->setSpacing(8);
        row->setContentsMargins(0, 0, 0, 0);

        slideShowFrame = new QFrame(owner);
        slideShowFrame->setObjectName(QStringLiteral("slideShowFrame"));
        slideShowFrame->setFrameShape(QFrame::NoFrame);
        slideShowFrame->setFrameShadow(QFrame::Raised);
        auto* slideShow = new QHBoxLayout(slideShowFrame);
        slideShow->setObjectName(QStringLiteral("horizontalLayout_3"));
        slideShow->setSpacing(14);
        slideShow->setContentsMargins(0, 0, 0, 0);
        timeComboBox = new CustomComboBox(slideShowFrame);
        timeComboBox->setObjectName(QStringLiteral("timeComboBox"));
        timeComboBox->setFlat(true);
        slideShow->addWidget(timeComboBox);
        slideShowButton = MakeButton(slideShowFrame, "slideShowButton", false);
        slideShow->addWidget(slideShowButton);
        row->addWidget(slideShowFrame);

        fullScreenButton = MakeButton(owner, "fullScreenButton", true, "fullScreen");
        fullScreenButton->setCheckable(true);
        row->addWidget(fullScreenButton);

        auto* scaleFrame = new QFrame(owner);
        scaleFrame->setObjectName(QStringLiteral("scaleFrame"));
        scaleFrame->setFrameShape(QFrame::NoFrame);
        scaleFrame->setFrameShadow(QFrame::Plain);
        auto* scale = new QHBoxLayout(scaleFrame);
        scale->setObjectName(QStringLiteral("horizontalLayout_4"));
        scale->setSpacing(8);
        scale->setContentsMargins(0, 0, 0, 0);
        fitSizeButton = MakeButton(scaleFrame, "fitSizeButton", true, "fitToScreen");
        fitSizeButton->setCheckable(true);
        scale->addWidget(fitSizeButton);
        originalSizeButton = MakeButton(scaleFrame, "originalSizeButton", true);
        originalSizeButton->setCheckable(true);
        scale->addWidget(originalSizeButton);
        // Stands for free scale. An exclusive group cannot be left with nothing checked by a
        // click, so fit and 1:1 are released by checking this third button. It starts checked
        // because neither mode has been chosen yet.
        invisibleScaleBtn = MakeButton(scaleFrame, "invisibleScaleBtn", true);
        invisibleScaleBtn->setCheckable(true);
        invisibleScaleBtn->setChecked(true);
        scale->addWidget(invisibleScaleBtn);
        auto* zoom = new QHBoxLayout();
        zoom->setObjectName(QStringLiteral("horizontalLayout"));
        zoom->setSpacing(8);
        zoom->setSizeConstraint(QLayout::SetMaximumSize);
        zoomOutButton = MakeButton(scaleFrame, "zoomOutButton", true, "zoomOut");
        zoom->addWidget(zoomOutButton);
        scaleSlider = new QSlider(Qt::Horizontal, scaleFrame);
        scaleSlider->setObjectName(QStringLiteral("scaleSlider"));
        scaleSlider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        scaleSlider->setProperty(PropertyConstants::UI_INTERACTION, true);
        zoom->addWidget(scaleSlider);
        zoom->addItem(new QSpacerItem(1, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
        zoomInButton = MakeButton(scaleFrame, "zoomInButton", true, "zoomIn");
        zoom->addWidget(zoomInButton);
        zoomLabel = new QLabel(scaleFrame);
        zoomLabel->setObjectName(QStringLiteral("zoomLabel"));
        zoomLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        zoomLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        zoomLabel->setIndent(0);
        zoom->addWidget(zoomLabel);
        scale->addLayout(zoom);
        row->addWidget(scaleFrame);

        activateDragModeButton = MakeButton(owner, "activateDragModeButton", true);
        // Stays disabled until the view's emitter sends enableDragMode(true).
        activateDragModeButton->setEnabled(false);
        activateDragModeButton->setCheckable(true);
        row->addWidget(activateDragModeButton);
    }

    // The zoom label is left out because its text is a number that OnScaleChanged writes.
    void Retranslate()
    {
        slideShowButton->setText(WorkspaceScaleWidget::tr("S"));
        slideShowButton->setToolTip(WorkspaceScaleWidget::tr("Start slideshow"));
        fullScreenButton->setText(WorkspaceScaleWidget::tr("F"));
        fullScreenButton->setToolTip(WorkspaceScaleWidget::tr("Fullscreen"));
        fitSizeButton->setText(WorkspaceScaleWidget::tr("fit"));
        fitSizeButton->setToolTip(WorkspaceScaleWidget::tr("Fit to screen"));
        originalSizeButton->setText(WorkspaceScaleWidget::tr("1:1"));
        originalSizeButton->setToolTip(WorkspaceScaleWidget::tr("Actual size"));
        zoomOutButton->setText(WorkspaceScaleWidget::tr("-"));
        zoomOutButton->setToolTip(WorkspaceScaleWidget::tr("Zoom out"));
        zoomInButton->setText(WorkspaceScaleWidget::tr("+"));
        zoomInButton->setToolTip(WorkspaceScaleWidget::tr("Zoom in"));
        activateDragModeButton->setToolTip(WorkspaceScaleWidget::tr("Move image"));
    }

    QFrame* slideShowFrame;
    CustomComboBox* timeComboBox;
    QToolButton* slideShowButton;
    QToolButton* fullScreenButton;
    QToolButton* fitSizeButton;
    QToolButton* originalSizeButton;
    QToolButton* invisibleScaleBtn;
    QToolButton* zoomOutButton;
    QSlider* scaleSlider;
    QToolButton* zoomInButton;
    QLabel* zoomLabel;
    QToolButton* activateDragModeButton;
};

struct WorkspaceScaleWidget::Private
{
    explicit Private(WorkspaceScaleWidget* owner) : registration(owner) {}

    WorkspaceEventRegistration registration;
    // Not owned. It is null until SetView, which is why the methods that can run earlier test it.
    IScalableView* view = nullptr;
    // Becomes null by itself if the button is deleted, so RestoreState can test it before
    // clicking.
    QPointer<QAbstractButton> savedModeButton;
    // Percent; 0 means that no scale has been saved.
    double savedScale = 0.0;
    QMetaObject::Connection fullScreenFrameConnection;
    // Both flags are set by OnHotkeyApplied and cleared by the next report of their kind, so one
    // hotkey marks one action.
    bool fullScreenByHotkey = false;
    bool scaleByHotkey = false;
    // Lives outside this bar and may be deleted first, hence the guarded pointer.
    QPointer<QAbstractButton> infoButton;
    QButtonGroup* modeGroup = nullptr;
};

namespace {

// Saving and loading both build the key here, so they agree. It starts with the class name from
// the meta-object: if that name changes, a delay stored earlier is no longer found.
std::string SlideShowKey(const CustomComboBox& comboBox)
{
    return std::string(comboBox.metaObject()->className()) + SLIDE_SHOW_KEY;
}

} // namespace

WorkspaceScaleWidget::WorkspaceScaleWidget(QWidget* parent)
    : QFrame(parent), ui(std::make_unique<Ui>(this)), d(std::make_unique<Private>(this))
{
    Retranslate();
    d->modeGroup = new QButtonGroup(this);
    d->modeGroup->setExclusive(true);
    // Clicking one of the three unchecks the other two. A click on the one already checked leaves
    // it checked but still emits clicked, which ReapplyMode relies on.
    d->modeGroup->addButton(ui->fitSizeButton);
    d->modeGroup->addButton(ui->originalSizeButton);
    d->modeGroup->addButton(ui->invisibleScaleBtn);
    ui->invisibleScaleBtn->hide();
    ui->fullScreenButton->hide();
    ui->slideShowFrame->hide();

    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::DRAG_MODE_ACTIVATED, this,
                                            &WorkspaceScaleWidget::dragModeActivated, false);
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::TRACK_ONCE_EVENT_STRING, this,
                                            &WorkspaceScaleWidget::trackOnceEventString, false);
    Util::ObjectsConnector::RegisterReceiver(QStringLiteral("HOTKEY_APPLIED_EVENT"), this,
                                             &WorkspaceScaleWidget::OnHotkeyApplied, false);
}

WorkspaceScaleWidget::~WorkspaceScaleWidget()
{
    // The combo box is a child widget, deleted only later by the base destructor, so it can still
    // be read. A negative index means no delay was chosen, and the stored one is left alone.
    if (ui->timeComboBox->GetCurrentIndex() >= 0) {
        if (const auto& settings = ApplicationServices::Get().userSettings)
            settings->SetInt(SlideShowKey(*ui->timeComboBox), ui->timeComboBox->GetCurrentItem().data.toInt());
    }
    // Must happen while the object is whole, so that no engine event reaches a half-destroyed bar.
    d->registration.Unbind();
}

// Takes a view that is not null and is meant to be called once: each call adds a full set of
// connections, and a second set would make one click zoom two steps.
void WorkspaceScaleWidget::SetView(IScalableView* view)
{
    d->view = view;
    view->SetRestrictionForScale(IScalableView::ScaleUp, MAX_SCALE);
    view->SetRestrictionForScale(IScalableView::ScaleDown, MIN_SCALE);
    view->SetScaleStep(SCALE_STEP);
    // The range is set before valueChanged is connected. Raising the minimum to 5 moves the slider
    // from 0 to 5, which would otherwise scale the view.
    ui->scaleSlider->setMinimum(int(MIN_SCALE));
    ui->scaleSlider->setMaximum(int(MAX_SCALE));

    ScalableViewEmitter* emitter = view->GetEmitter();
    // Works although the button is hidden, since click() needs it enabled, not visible. It only
    // changes the checked mode; nothing here scales the view in answer.
    const auto freeScale = [this]() {
        ui->invisibleScaleBtn->click();
    };

    connect(ui->scaleSlider, &QSlider::valueChanged, this, [this](int value) { d->view->ScaleToPercent(value); });
    connect(ui->fitSizeButton, &QToolButton::clicked, this, [this]() { d->view->ScaleToFit(true); });
    connect(ui->originalSizeButton, &QToolButton::clicked, this, [this]() { d->view->ScaleToPercent(100.0); });
    // Uses toggled, not clicked, so that a change made by setChecked from the emitter also reaches
    // the view.
    connect(ui->activateDragModeButton, &QToolButton::toggled, this, [this](bool on) {
        d->view->SetDragMode(on);
        emit dragModeActivated(on);
    });
    connect(ui->fullScreenButton, &QToolButton::toggled, this, [this](bool on) {
        emit fullscreenModeActivated(on);
        // Only entering full screen is reported, but the hotkey flag is cleared on leaving too, so
        // it cannot mark a later click.
        if (on)
            TrackFullScreenParam(d->fullScreenByHotkey ? Statistics::VAL_LAUNCH_MODE_SHORTCUT
                                                       : Statistics::VAL_LAUNCH_MODE_SCALE_PANEL_BUTTON);
        d->fullScreenByHotkey = false;
    });
    // Queued, so the slide show starts from the event loop after the click has been fully handled,
    // and the delay is read at that time.
    connect(
        ui->slideShowButton, &QToolButton::clicked, this,
        [this]() {
            emit slideshowModeActivated(true, ui->timeComboBox->GetCurrentItem().data.toInt());
            emit trackOnceEventString(Statistics::NAME_SLIDESHOW_CLICK, {});
        },
        Qt::QueuedConnection);
    connect(ui->zoomInButton, &QToolButton::clicked, this, [this]() { Zoom(true); });
    connect(ui->zoomOutButton, &QToolButton::clicked, this, [this]() { Zoom(false); });
    // Any manual zoom releases fit and 1:1.
    connect(ui->zoomInButton, &QToolButton::clicked, this, freeScale);
    connect(ui->zoomOutButton, &QToolButton::clicked, this, freeScale);
    connect(ui->scaleSlider, &QSlider::valueChanged, this, freeScale);
    if (emitter) {
        connect(emitter, &ScalableViewEmitter::scaledByWheel, this, freeScale);
        connect(emitter, &ScalableViewEmitter::scaledByGesture, this, freeScale);
    }
    // Qt runs slots in the order they were connected: for a zoom button first the scaling, then
    // the release of the mode, then this report.
    connect(ui->zoomInButton, &QToolButton::clicked, this,
            [this]() { TrackScaleStatParam(Statistics::VAL_SCALE_BUTTONS); });
    connect(ui->zoomOutButton, &QToolButton::clicked, this,
            [this]() { TrackScaleStatParam(Statistics::VAL_SCALE_BUTTONS); });
    if (emitter) {
        connect(emitter, &ScalableViewEmitter::scaledByWheel, this,
                [this]() { TrackScaleStatParam(Statistics::VAL_SCALE_WHEEL); });
        connect(emitter, &ScalableViewEmitter::scaledByGesture, this,
                [this]() { TrackScaleStatParam(Statistics::VAL_SCALE_TOUCHPAD); });
    }
    connect(ui->scaleSlider, &QSlider::valueChanged, this,
            [this]() { TrackScaleStatParam(Statistics::VAL_SCALE_SLIDER); });
    // Without an emitter the controls still drive the view, but nothing reports back: the label,
    // the slider and the drag button stay as they are.
    if (!emitter)
        return;
    connect(emitter, &ScalableViewEmitter::enableDragMode, this, [this](bool enabled) {
        // Unchecking emits toggled, so the view leaves drag mode and dragModeActivated(false) goes
        // out; disabling alone would leave the mode on.
        if (!enabled)
            ui->activateDragModeButton->setChecked(false);
        ui->activateDragModeButton->setEnabled(enabled);
    });
    // There is no endless loop through toggled and SetDragMode: setChecked emits nothing when the
    // state is already the same.
    connect(emitter, &ScalableViewEmitter::activateDragMode, ui->activateDragModeButton, &QToolButton::setChecked);
    connect(emitter, &ScalableViewEmitter::scaleChanged, this, &WorkspaceScaleWidget::OnScaleChanged);
    // After a crop, a turn, a frame or a collage the whole new image is in view, never under
    // the bar nor cut at the edges.
    connect(emitter, &ScalableViewEmitter::sceneResized, this, [this] { SetState(FitNoIncrease); });
}

void WorkspaceScaleWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    // The previous document's engine must not keep calling a bar that has moved on.
    d->registration.Bind(controller);
    // Tested only after Bind, so a controller that is already gone also replaces the previous
    // binding.
    const auto current = GetWorkspaceController(false);
    if (!current)
        return;
    // An event made by hand lets the bar handle the new document at once instead of waiting for
    // its next frame.
    DrawerEventFrame event;
    event.file = __FILE__;
    event.line = __LINE__;
    static_cast<PictureCore::IDrawerEventHandler*>(this)->HandleFrame(event);
}

void WorkspaceScaleWidget::SetInfoButton(QAbstractButton* button)
{
    d->infoButton = button;
}

// Acts through click(), so the slots joined to the buttons in SetView do the scaling, and they run
// before this returns.
void WorkspaceScaleWidget::SetState(State state)
{
    switch (state) {
    case FreeScale:
        ui->invisibleScaleBtn->click();
        break;
    case ReapplyMode:
        // Repeats fit or 1:1, for example after the viewport has changed. In free scale the click
        // changes nothing in the view.
        if (QAbstractButton* checked = d->modeGroup->checkedButton())
            checked->click();
        break;
    case FitToScreen:
        ui->fitSizeButton->click();
        break;
    case ActualSize:
        ui->originalSizeButton->click();
        break;
    case FitNoIncrease: {
        if (!d->view)
            return;
        // The tip stays off while the scale changes. The guard turns it on again at the end of the
        // block, after the nested SetState has done its work.
        d->view->EnableDragTip(false);
        struct DragTipGuard
        {
            IScalableView* view;
            ~DragTipGuard() { view->EnableDragTip(true); }
        } guard{d->view};
        const QSizeF scene = d->view->GetSceneRect().size();
        const QSize viewport = d->view->GetViewRect().size();
        // One side too long is enough: a scene of 800 x 600 in a view of 1000 x 500 is fitted
        // because 600 > 500, while 400 x 300 is shown at 1:1 and not enlarged.
        const bool larger = scene.width() > viewport.width() || scene.height() > viewport.height();
        SetState(larger ? FitToScreen : ActualSize);
        break;
    }
    }
}

// Pairs with RestoreState and holds one state: a second call replaces the first.
void WorkspaceScaleWidget::SaveState()
{
    if (d->view)
        d->savedScale = d->view->GetCurrentScalePercent();
    d->savedModeButton = d->modeGroup->checkedButton();
}

void WorkspaceScaleWidget::RestoreState()
{
    // Only free scale needs the saved number; fit and 1:1 work out their scale again when clicked
    // below. The click after this then just marks the mode.
    if (d->savedModeButton && d->savedModeButton == ui->invisibleScaleBtn && d->savedScale > 0 && d->view)
        d->view->ScaleToPercent(d->savedScale);
    if (d->savedModeButton)
        d->savedModeButton->click();
}

void WorkspaceScaleWidget::SetAvailabilityFullScreen(bool available)
{
    ui->fullScreenButton->setVisible(available);
    // Hidden in both cases; when full screen is available, the next toggle of the button shows it.
    ui->slideShowFrame->hide();
    // The handle tests true while connected, and disconnect() resets it. Repeated calls with the
    // same value therefore neither double the connection nor drop it twice.
    if (available && !d->fullScreenFrameConnection)
        d->fullScreenFrameConnection =
            connect(ui->fullScreenButton, &QToolButton::toggled, ui->slideShowFrame, &QWidget::setVisible);
    else if (!available && d->fullScreenFrameConnection)
        disconnect(d->fullScreenFrameConnection);
}

void WorkspaceScaleWidget::SetCheckedFullScreenButton(bool checked)
{
    {
        // Brings the button in line with a state that has already changed. Unblocked, toggled
        // would ask for full screen again and report a click.
        const QSignalBlocker blocker(ui->fullScreenButton);
        ui->fullScreenButton->setChecked(checked);
    }
    // The blocked signal would have done this, so it is done by hand.
    ui->slideShowFrame->setVisible(checked);
}

// An empty list leaves the combo box as it was.
void WorkspaceScaleWidget::SetSlideShowDelay(const std::vector<int>& delaysMs)
{
    if (delaysMs.empty())
        return;
    std::vector<CustomComboBox::Item> items;
    // The text is in whole seconds and the data in milliseconds: 3000 is shown as 3.
    for (int delay : delaysMs)
        items.push_back({QString::number(delay / 1000), delay});
    const auto& settings = ApplicationServices::Get().userSettings;
    const int stored =
        settings ? settings->GetInt(SlideShowKey(*ui->timeComboBox), delaysMs.front()) : delaysMs.front();
    // The delay itself is stored, not its position, so the list may change between runs. With
    // 3000, 5000 and 10000, a stored 5000 gives index 1, and a stored 7000, not in the list, gives
    // 0.
    const auto found = std::find(delaysMs.begin(), delaysMs.end(), stored);
    const int index = found == delaysMs.end() ? 0 : int(found - delaysMs.begin());
    ui->timeComboBox->SetItems(std::move(items));
    ui->timeComboBox->SetCurrentIndex(index);
    ui->timeComboBox->SetPosition(Position::Top);
    ui->timeComboBox->SetPopupOffset(QPoint(1, 10));
    ui->timeComboBox->SetClosePopupOnSelect(true);
}

// Only the label changes: disabling empties it, and the next OnScaleChanged fills it again.
void WorkspaceScaleWidget::SetPanelsEnabled(bool enabled)
{
    if (!enabled)
        ui->zoomLabel->clear();
}

void WorkspaceScaleWidget::TrackFullScreenParam(const std::string& launchMode)
{
    emit trackOnceEventString(Statistics::NAME_FULLSCREEN_CLICK, {{Statistics::KEY_LAUNCH_MODE, launchMode}});
}

void WorkspaceScaleWidget::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

// Just leaves a mark for the next report, so it counts only if it arrives before the button's own
// signal.
void WorkspaceScaleWidget::OnHotkeyApplied(QString hotkey)
{
    if (hotkey == QLatin1String("zoomIn") || hotkey == QLatin1String("zoomOut"))
        d->scaleByHotkey = true;
    else if (hotkey == QLatin1String("fullScreen"))
        d->fullScreenByHotkey = true;
}

void WorkspaceScaleWidget::HandleFrameInternal(const DrawerEventFrame&)
{
    const auto controller = GetWorkspaceController(false);
    const auto drawer = controller ? controller->GetVarnelDrawer() : nullptr;
    if (!drawer)
        return;
    // A new image size is fitted once the scene has taken it (the view's sceneResized).
    const Conf::FrameInfo info = drawer->GetImageFrameInfo(-1);
    // With no size yet, the info button keeps its previous text.
    if (info.width == 0 || info.height == 0)
        return;
    if (d->infoButton)
        d->infoButton->setText(
            QStringLiteral("%1%2%3").arg(info.width).arg(QString::fromUtf8("\xC3\x97")).arg(info.height));
}

void WorkspaceScaleWidget::OnScaleChanged(double scale)
{
    {
        // Unblocked, the slider would send its whole number back: a fit at 33.7 would become 33
        // and the fit mode would be released.
        const QSignalBlocker blocker(ui->scaleSlider);
        ui->scaleSlider->setValue(int(scale));
    }
    if (!d->view)
        return;
    // Rounds to the nearest whole percent, while the slider cuts the fraction off: at 66.6 the
    // label shows 67% and the slider stands at 66.
    ui->zoomLabel->setText(QStringLiteral("%1%").arg(int(d->view->GetCurrentScalePercent() + 0.5)));
    // A set of bits, one for each direction, so each button is tested on its own.
    const int canScale = d->view->CanScale();
    ui->zoomInButton->setEnabled((canScale & IScalableView::ScaleUp) != 0);
    ui->zoomOutButton->setEnabled((canScale & IScalableView::ScaleDown) != 0);
}

void WorkspaceScaleWidget::TrackScaleStatParam(const std::string& source)
{
    // A pending hotkey wins over the given source, since the hotkey and the mouse end in the same
    // button signal.
    emit trackOnceEventString(
        Statistics::NAME_SCALE_CHANGED,
        {{Statistics::KEY_SOURCE, d->scaleByHotkey ? Statistics::VAL_LAUNCH_MODE_SHORTCUT : source}});
    d->scaleByHotkey = false;
}

void WorkspaceScaleWidget::Zoom(bool in)
{
    if (!d->view)
        return;
    const double step = d->view->GetScaleStep();
    // The step is added, not multiplied: with a step of 10, 95 goes to 105 and back to 95. No
    // limit is checked here; the view was given its limits in SetView.
    d->view->ScaleToPercent(d->view->GetCurrentScalePercent() + (in ? step : -step));
}

void WorkspaceScaleWidget::Retranslate()
{
    ui->Retranslate();
}

} // namespace Zantro::Varnel
