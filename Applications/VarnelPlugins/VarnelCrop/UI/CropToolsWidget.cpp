/*
 * Keeps the size boxes, ratio lock and preset buttons in step with a crop frame that is reached
 * through the objects connector. Frame changes come in through OnCropAreaChanged and are shown
 * with the boxes' signals blocked; typed sizes, presets and turns go out as signals. Deactivation
 * stores the values in savedState and the next activation puts them back, unless a drawer frame or
 * a new controller has cleared them in between. imageWidth and imageHeight cap typed sizes while
 * frameInfo decides whether Apply and Reset are enabled, so both have to follow the current image.
 */
#include "CropToolsWidget.h"

#include <VarnelCrop/IObjectsConnectorID.h>
#include <VarnelUtil/Utils/SlotFailure.h>

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>
#include <VarnelUtil/UI/ToolActivator.h>
#include <VarnelUtil/UI/Widgets/AutoApplySpinBox.h>
#include <VarnelUtil/UI/Widgets/FocusForwarder.h>
#include <VarnelUtil/UI/Widgets/HorizontalLine.h>
#include <VarnelUtil/UI/Widgets/IntSpinBox.h>
#include <VarnelUtil/UI/Widgets/ThemeIcon.h>
#include <VarnelUtil/UI/Widgets/UncheckableButtonGroup.h>
#include <VarnelUtil/Workspace/WorkspaceEventRegistration.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IRequestManager.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PaintTools.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace Zantro::Varnel::VarnelCrop {

using PictureCore::IPictureCoreDrawer;
using PictureCore::IStatisticsEventHandler;
using SpinBox = AutoApplySpinBox<IntSpinBox>;

namespace {

// The panel's values while the crop mode is inactive.
struct CropPanelState
{
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    bool ratioLocked = false;
    // 0 stands for no preset: RestoreState then sends no CropPresetChanged.
    int presetId = 0;
};

} // namespace

// Holds the child widgets and the panel's state. Qt's parent tree owns the widgets, so the raw
// pointers here must not be deleted. The struct is no QObject, which is why Retranslate has to
// name its translation context itself.
struct CropToolsWidget::Impl
{
    explicit Impl(CropToolsWidget* owner) : registration(owner) {}

    QLabel* cropLabel = nullptr;
    QWidget* settingsWidget = nullptr;
    QLabel* widthLabel = nullptr;
    QLabel* heightLabel = nullptr;
    QToolButton* rotateButton = nullptr;
    SpinBox* widthBox = nullptr;
    SpinBox* heightBox = nullptr;
    QCheckBox* keepRatio = nullptr;
    QFrame* sizePresetsView = nullptr;
    QGridLayout* presetsGrid = nullptr;
    QToolButton* applyButton = nullptr;
    QToolButton* resetButton = nullptr;

    QPointer<ToolActivator> cropActivator;
    // True while the presets follow the image's own orientation. OnRotateClicked turns it over and
    // UpdateImageSize sets it back.
    bool matchImageOrientation = true;
    bool imageIsPortrait = false;
    // Upper limits for typed sizes, refreshed by UpdateImageSize. Until an image has been read
    // they are 0, so a positive typed value is cut to 0.
    int imageWidth = 0;
    int imageHeight = 0;
    // The image as last seen by HandleFrameInternal or SetWorkspaceController. It is updated even
    // while the panel is hidden, unlike the limits above, which then wait for the next activation.
    Conf::FrameInfo frameInfo;
    QPointer<ToolActivator> noPresetActivator;
    // Owned here and not by the parent tree, so it is destroyed with Impl, before the QWidget base
    // deletes the buttons it refers to.
    std::unique_ptr<UncheckableButtonGroup> presetGroup;
    // Corner of the frame last shown. The boxes hold sizes only, so a typed size is sent out
    // together with this corner.
    int cropX = 0;
    int cropY = 0;
    std::optional<CropPanelState> savedState;
    WorkspaceEventRegistration registration;
    // The handler currently registered with the private EventHandlerList base, remembered so that
    // this same one can be unregistered when the controller changes or the panel is destroyed.
    IStatisticsEventHandler* controllerStatistics = nullptr;

    void Build(CropToolsWidget* panel);
    void Retranslate();
    // A frame as large as the image leaves nothing to cut or to reset. On a 600 x 400 image a 600
    // x 400 frame disables both buttons and a 300 x 400 frame enables them. The position is not
    // compared, because a frame of full size has just one place inside the image.
    void EnableManage(const QRect& rect)
    {
        const bool changed = rect.width() != int(frameInfo.width) || rect.height() != int(frameInfo.height);
        applyButton->setEnabled(changed);
        resetButton->setEnabled(changed);
    }
};

// Creates the fixed widgets and layouts, but leaves presetsGrid empty for the constructor to fill.
// The object names are a contract: the tests look widgets up by them.
void CropToolsWidget::Impl::Build(CropToolsWidget* panel)
{
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("CropToolsWidget"));
    panel->resize(286, 635);
    auto* vertical = new QVBoxLayout(panel);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setSpacing(12);
    vertical->setContentsMargins(0, 12, 0, 0);

    auto* title = new QHBoxLayout();
    title->setObjectName(QStringLiteral("titleLayout"));
    title->setSpacing(0);
    title->setContentsMargins(12, 0, 12, -1);
    cropLabel = new QLabel(panel);
    cropLabel->setObjectName(QStringLiteral("cropLabel"));
    cropLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cropLabel->setIndent(0);
    cropLabel->setProperty("titleTag", true);
    title->addWidget(cropLabel);
    vertical->addLayout(title);

    // Parent of both boxes, the rotate button and the ratio lock, so OnSetActive can disable the
    // four with one call. The preset buttons lie outside it and stay usable while the tool is
    // inactive.
    settingsWidget = new QWidget(panel);
    settingsWidget->setObjectName(QStringLiteral("settingsWidget"));
    auto* grid = new QGridLayout(settingsWidget);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(4);
    grid->setContentsMargins(24, 0, 24, 0);
    widthLabel = new QLabel(settingsWidget);
    widthLabel->setObjectName(QStringLiteral("label_2"));
    widthLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    widthLabel->setIndent(0);
    grid->addWidget(widthLabel, 0, 0, 1, 1, Qt::AlignHCenter);
    rotateButton = new QToolButton(settingsWidget);
    rotateButton->setObjectName(QStringLiteral("rotateCropToolButton"));
    ThemeIcon::Apply(rotateButton, QStringLiteral(":/VarnelCrop/Icons/invert-proportions.svg"));
    rotateButton->setIconSize(QSize(24, 24));
    grid->addWidget(rotateButton, 0, 1, 1, 1, Qt::AlignHCenter);
    heightLabel = new QLabel(settingsWidget);
    heightLabel->setObjectName(QStringLiteral("label_3"));
    heightLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    heightLabel->setIndent(0);
    grid->addWidget(heightLabel, 0, 2, 1, 1, Qt::AlignHCenter);
    const auto spinBox = [this](const char* name) {
        auto* box = new SpinBox(settingsWidget);
        box->setObjectName(QString::fromLatin1(name));
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        return box;
    };
    widthBox = spinBox("widthSpinBox");
    grid->addWidget(widthBox, 1, 0, 1, 1);
    keepRatio = new QCheckBox(settingsWidget);
    keepRatio->setObjectName(QStringLiteral("keepRatioCheckBox"));
    keepRatio->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    keepRatio->setLayoutDirection(Qt::RightToLeft);
    keepRatio->setText(QString());
    grid->addWidget(keepRatio, 1, 1, 1, 1, Qt::AlignHCenter);
    heightBox = spinBox("heightSpinBox");
    grid->addWidget(heightBox, 1, 2, 1, 1);
    vertical->addWidget(settingsWidget);

    vertical->addWidget(HorizontalLine(panel, "line_2"));
    sizePresetsView = new QFrame(panel);
    sizePresetsView->setObjectName(QStringLiteral("sizePresetsView"));
    sizePresetsView->setMinimumSize(0, 10);
    sizePresetsView->setFrameShape(QFrame::NoFrame);
    sizePresetsView->setFrameShadow(QFrame::Raised);
    presetsGrid = new QGridLayout(sizePresetsView);
    presetsGrid->setObjectName(QStringLiteral("presetsGridLayout"));
    presetsGrid->setHorizontalSpacing(34);
    presetsGrid->setVerticalSpacing(0);
    presetsGrid->setContentsMargins(24, 0, 24, 0);
    vertical->addWidget(sizePresetsView);
    vertical->addWidget(HorizontalLine(panel, "lineBeforeBtns"));

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(12);
    // Together with the equal spacer after Reset this centres the two buttons; the vertical spacer
    // at the end pushes the contents to the top.
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    applyButton = new QToolButton(panel);
    applyButton->setObjectName(QStringLiteral("applyToolButton"));
    buttons->addWidget(applyButton);
    resetButton = new QToolButton(panel);
    resetButton->setObjectName(QStringLiteral("resetToolButton"));
    buttons->addWidget(resetButton);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    vertical->addLayout(buttons);
    vertical->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Comes last because it writes to labels and buttons that have to exist by now.
    Retranslate();
}

// Sets the texts of the fixed widgets, at construction and again on a language change. Preset
// captions are left to UpdatePresetButtons, since Build calls this before the preset buttons
// exist.
void CropToolsWidget::Impl::Retranslate()
{
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("CropToolsWidget", text);
    };
    cropLabel->setText(tr("Crop"));
    heightLabel->setText(tr("Height:"));
    widthLabel->setText(tr("Width:"));
    rotateButton->setToolTip(tr("Invert Proportions"));
    rotateButton->setText(QString());
    keepRatio->setToolTip(tr("Lock aspect ratio"));
    applyButton->setText(tr("Apply"));
    applyButton->setProperty("manageTag", tr("apply"));
    resetButton->setText(tr("Reset"));
    resetButton->setProperty("manageTag", tr("reset"));
}

// The order matters: Build supplies sizePresetsView and its grid, the preset buttons go into them,
// and UpdatePresetButtons then names those buttons. Signals are connected at the end, so nothing
// set up before that reaches the slots or the connector.
CropToolsWidget::CropToolsWidget(std::weak_ptr<IPaintTool> paintTool, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), ToolWidget(PictureCore::IToolsId::CROP, paintTool), d(std::make_unique<Impl>(this))
{
    qRegisterMetaType<Preset>("Preset");
    d->cropActivator = new ToolActivator(this);
    d->noPresetActivator = new ToolActivator(this);
    d->presetGroup = std::make_unique<UncheckableButtonGroup>(d->noPresetActivator.data(), nullptr, 0);
    d->Build(this);
    GetPaintTool()->AddControlToGroup(d->cropActivator.data(), PaintTools::CROP);
    // The real limit depends on the image and is applied in OnWidthChanged and OnHeightChanged.
    // With QSpinBox's own default of 99 a larger frame could not even be shown.
    d->widthBox->setMaximum(2147483647);
    d->heightBox->setMaximum(2147483647);

    // Button ids start at 1 and equal the Preset value, leaving 0 for no preset. Two buttons share
    // a row: i = 3 gives id 4 in row 1, column 1.
    for (int i = 0; i < int(PresetNames.size()) - 1; ++i) {
        auto* button = new CropPresetButton(i + 1, d->sizePresetsView);
        d->presetsGrid->addWidget(button, i / 2, i % 2);
        d->presetGroup->addButton(button->btn(), i + 1);
    }
    UpdatePresetButtons();

    using Connector = Util::ObjectsConnector;
    using Ids = VarnelInt::IObjectsConnectorID;
    using CropIds = VarnelCropBase::IObjectsConnectorID;
    Connector::RegisterReceiver(Ids::REQUEST_TOOL_CHANGE, this, &CropToolsWidget::OnRequestToolChange, false);
    Connector::RegisterReceiver(Ids::ACTIVATE_TOOL_WIDGET, this, &CropToolsWidget::OnCurrentToolsChanged, false);
    Connector::RegisterReceiver(IObjectsConnectorID::CROP_PRESET_CHANGED, this, &CropToolsWidget::OnCropPresetChanged,
                                false);
    // The lock is receiver here and emitter below for the same event. This does not go round in
    // circles, because setChecked emits toggled only when the state really changes.
    Connector::RegisterReceiver(IObjectsConnectorID::CROP_KEEP_RATIO_CHANGED, d->keepRatio, &QCheckBox::setChecked,
                                false);
    Connector::RegisterReceiver(CropIds::CROP_AREA_CHANGED, this, &CropToolsWidget::OnCropAreaChanged, false);
    Connector::RegisterEmitter(Ids::SET_WORKSPACE_FOCUS, this, &CropToolsWidget::setWorkspaceFocus, false);
    Connector::RegisterEmitter(Ids::THROW, this, &CropToolsWidget::throwEvent, false);
    Connector::RegisterEmitter(IObjectsConnectorID::CROP_PRESET_CHANGED, this, &CropToolsWidget::CropPresetChanged,
                               false);
    Connector::RegisterEmitter(IObjectsConnectorID::CROP_KEEP_RATIO_CHANGED, d->keepRatio, &QCheckBox::toggled, false);
    // Apply has three sources under one id: the button and the apply signal of either size box. A
    // receiver of CROP_APPLY need not know which one was used.
    Connector::RegisterEmitter(CropIds::CROP_APPLY, d->applyButton, &QToolButton::clicked, false);
    Connector::RegisterEmitter(CropIds::CROP_APPLY, d->widthBox, &IntSpinBox::apply, false);
    Connector::RegisterEmitter(CropIds::CROP_APPLY, d->heightBox, &IntSpinBox::apply, false);
    Connector::RegisterEmitter(CropIds::CROP_AREA_CHANGED, this, &CropToolsWidget::CropAreaChanged, false);
    // A click on the button goes two ways: this event turns the frame, and OnRotateClicked turns
    // the preset buttons. Dropping either would leave the buttons showing a different orientation
    // from the frame.
    Connector::RegisterEmitter(IObjectsConnectorID::CROP_AREA_ROTATE, d->rotateButton, &QToolButton::clicked, false);

    connect(d->presetGroup.get(), &UncheckableButtonGroup::currentButtonChanged, this,
            &CropToolsWidget::OnPresetButtonChanged);
    connect(d->widthBox, qOverload<int>(&QSpinBox::valueChanged), this, &CropToolsWidget::OnWidthChanged);
    connect(d->heightBox, qOverload<int>(&QSpinBox::valueChanged), this, &CropToolsWidget::OnHeightChanged);
    connect(d->resetButton, &QToolButton::clicked, this, &CropToolsWidget::OnResetClicked);
    connect(d->rotateButton, &QToolButton::clicked, this, &CropToolsWidget::OnRotateClicked);
    // Queued, so OnSetActive runs from the event loop once the code that toggled the activator has
    // returned. After an activating click the saved values are therefore not back yet on the next
    // line.
    connect(d->cropActivator.data(), &ToolActivator::toggled, this, &CropToolsWidget::OnSetActive,
            Qt::QueuedConnection);

    using Forwarder = FocusForwarderSelect<QAbstractSpinBox>;
    // The two boxes end up between two forwarders: one built on the height box comes before the
    // width box, and one built on the width box comes after the height box. Leaving the pair at
    // either end thus lands on a forwarder for the box at the other end. Later calls rearrange the
    // chain made by earlier ones, so keep their order.
    setTabOrder(d->rotateButton, new Forwarder(d->widthBox));
    setTabOrder(new Forwarder(d->heightBox), d->widthBox);
    setTabOrder(d->widthBox, d->heightBox);
    setTabOrder(d->heightBox, new Forwarder(d->widthBox));
}

// Both registrations are undone while the object is still whole. Members and bases go after this
// body, and an event arriving then would meet a half-destroyed panel.
CropToolsWidget::~CropToolsWidget()
{
    d->registration.Unbind();
    UnregisterEventHandler(d->controllerStatistics);
}

// Gives the preset buttons their translated names and their orientation. It has to run after a
// change of matchImageOrientation, imageIsPortrait or the language.
void CropToolsWidget::UpdatePresetButtons()
{
    // Equal flags give Orientation(1). A 600 x 400 image is not portrait: with matching on, true
    // == false fails and gives 0; after one turn false == false gives 1.
    const Orientation orientation = d->matchImageOrientation == d->imageIsPortrait ? Orientation(1) : Orientation(0);
    int k = 1;
    // The id is counted, not read from the button, so this relies on findChildren returning the
    // buttons in creation order. Calling raise() or lower() on one of them would reorder the
    // children and mix up the names.
    for (CropPresetButton* button :
         d->sizePresetsView->findChildren<CropPresetButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        const auto name = PresetNames.find(Preset(k++));
        button->UpdateState(tr(name != PresetNames.end() ? name->second.c_str() : ""), orientation);
    }
}

// Rereads the image size and drops a turn made by the user. Without a controller, or with an empty
// image, the previous limits stay in place.
void CropToolsWidget::UpdateImageSize()
{
    d->matchImageOrientation = true;
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    if (!controller) {
        UpdatePresetButtons();
        return;
    }
    const Conf::FrameInfo info = controller->GetVarnelDrawer()->GetImageFrameInfo(IPictureCoreDrawer::POSITION_CURRENT);
    if (info.width == 0 || info.height == 0)
        return;
    d->imageWidth = int(info.width);
    d->imageHeight = int(info.height);
    // A square image counts as landscape.
    d->imageIsPortrait = d->imageWidth < d->imageHeight;
    UpdatePresetButtons();
}

// Cuts a typed width to the image and passes it on. With a 600 pixel wide image, typing 5000 puts
// 600 into the box and sends a rectangle of width 600 and height 0.
void CropToolsWidget::OnWidthChanged(int value)
{
    // Blocked because setValue below would otherwise enter this slot again and send the change
    // twice.
    const bool blocked = d->widthBox->blockSignals(true);
    if (value > d->imageWidth) {
        value = d->imageWidth;
        d->widthBox->setValue(value);
    }
    d->widthBox->blockSignals(blocked);
    // Height 0 marks the side that was not typed. The panel does not work out the locked
    // proportion itself; the resulting frame comes back through OnCropAreaChanged.
    emit CropAreaChanged(QRect(d->cropX, d->cropY, value, 0));
}

// Counterpart of OnWidthChanged: the width goes out as 0 and the height is capped by imageHeight.
void CropToolsWidget::OnHeightChanged(int value)
{
    const bool blocked = d->heightBox->blockSignals(true);
    if (value > d->imageHeight) {
        value = d->imageHeight;
        d->heightBox->setValue(value);
    }
    d->heightBox->blockSignals(blocked);
    emit CropAreaChanged(QRect(d->cropX, d->cropY, 0, value));
}

// Shows a frame without sending it out again, and remembers its corner for later typed sizes.
void CropToolsWidget::ShowFrame(const QRect& rect)
{
    d->cropX = rect.left();
    d->cropY = rect.top();
    // With signals live, each setValue would reach OnWidthChanged or OnHeightChanged and send a
    // half-filled rectangle back to the frame. The earlier block states are put back afterwards,
    // so a caller's own block survives.
    const bool widthBlocked = d->widthBox->blockSignals(true);
    const bool heightBlocked = d->heightBox->blockSignals(true);
    d->widthBox->setValue(rect.width());
    d->heightBox->setValue(rect.height());
    d->EnableManage(rect);
    d->widthBox->blockSignals(widthBlocked);
    d->heightBox->blockSignals(heightBlocked);
}

void CropToolsWidget::OnCropAreaChanged(const QRect& rect)
{
    ShowFrame(rect);
}

void CropToolsWidget::OnPresetButtonChanged(int id)
{
    // While the tool is inactive the choice must also go into the saved values, or the next
    // activation would bring the old preset back.
    if (d->savedState)
        d->savedState->presetId = id;
    emit CropPresetChanged(Preset(id));
    emit setWorkspaceFocus(true);
}

void CropToolsWidget::OnCropPresetChanged(Preset preset)
{
    // A preset without a button leaves the selection alone; ResetToImage clears it through
    // noPresetActivator instead.
    if (QAbstractButton* button = d->presetGroup->button(int(preset)))
        button->setChecked(true);
}

void CropToolsWidget::OnRotateClicked()
{
    d->matchImageOrientation = !d->matchImageOrientation;
    UpdatePresetButtons();
}

void CropToolsWidget::OnResetClicked()
{
    // Has to come first: it compares the boxes with the image, and after ResetToImage there may be
    // no difference left to report.
    ReportAbandonedCrop();
    ResetToImage();
}

// Uses the request as the moment to report an unapplied frame. The response is left untouched, so
// this panel does not object to the change.
void CropToolsWidget::OnRequestToolChange(RequestResponse&)
{
    ReportAbandonedCrop();
}

// Called on Reset and on a request to change the tool. Exceptions stop here and leave as
// throwEvent, because Qt does not support exceptions passing out of slots.
void CropToolsWidget::ReportAbandonedCrop()
{
    try {
        // Requests for a tool change also arrive while another tool's panel is open; a hidden
        // panel has no crop to abandon.
        if (!isVisible())
            return;
        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
        const Conf::FrameInfo info =
            controller->GetVarnelDrawer()->GetImageFrameInfo(IPictureCoreDrawer::POSITION_CURRENT);
        if (d->widthBox->value() == int(info.width) && d->heightBox->value() == int(info.height))
            return;
        Publish(&IStatisticsEventHandler::TrackEventString,
                IStatisticsEventHandler::NAME_CROP + IStatisticsEventHandler::SUFFIX_RESETED,
                PictureCore::ParamListString());
    } catch (...) {
        emit throwEvent(CurrentFailure("Leaving the crop tool"));
    }
}

// The connector announces every tool here, so other ids are ignored. The limits are read before
// the activator is clicked, so they are current when the queued OnSetActive restores the frame.
void CropToolsWidget::OnCurrentToolsChanged(int index)
{
    if (index != GetId())
        return;
    try {
        d->matchImageOrientation = true;
        UpdateImageSize();
        d->cropActivator->click();
        emit setWorkspaceFocus(true);
    } catch (...) {
        emit throwEvent(CurrentFailure("Activating the crop tool"));
    }
}

// Saves the values on leaving and restores them on return. Apply and Reset are disabled here and
// not enabled in the active branch: ShowFrame decides that from the frame's size.
void CropToolsWidget::OnSetActive(bool active)
{
    d->settingsWidget->setEnabled(active);
    if (active) {
        RestoreState();
        return;
    }
    d->savedState = CropPanelState{d->widthBox->value(),      d->heightBox->value(),      d->cropX, d->cropY,
                                   d->keepRatio->isChecked(), d->presetGroup->checkedId()};
    d->applyButton->setEnabled(false);
    d->resetButton->setEnabled(false);
}

// Puts the saved values back and tells the frame about them. Without saved values the panel stays
// as it is.
void CropToolsWidget::RestoreState()
{
    if (!d->savedState)
        return;
    // A copy, because handlers reached through the signals below may change or clear savedState.
    const CropPanelState state = *d->savedState;
    // Setting the lock and the preset button would otherwise send events of their own in the
    // middle of the restore. The panel's own signals stay live, and the explicit emits below carry
    // the frame and the preset.
    const bool ratioBlocked = d->keepRatio->blockSignals(true);
    const bool groupBlocked = d->presetGroup->blockSignals(true);
    d->keepRatio->setChecked(state.ratioLocked);
    const QRect rect(state.x, state.y, state.width, state.height);
    ShowFrame(rect);
    emit CropAreaChanged(rect);
    if (QAbstractButton* button = d->presetGroup->button(state.presetId))
        button->setChecked(true);
    if (state.presetId != 0)
        emit CropPresetChanged(Preset(state.presetId));
    d->savedState.reset();
    d->presetGroup->blockSignals(groupBlocked);
    d->keepRatio->blockSignals(ratioBlocked);
}

// Returns to a free frame: fresh limits and orientation first, then Custom for the frame, then the
// activator that leaves no preset button checked.
void CropToolsWidget::ResetToImage()
{
    UpdateImageSize();
    emit CropPresetChanged(Custom);
    d->noPresetActivator->click();
}

void CropToolsWidget::HandleFrameInternal(const DrawerEventFrame&)
{
    try {
        // Dropped before the comparison below, so an edit that leaves the image size unchanged
        // also discards values saved for the earlier picture.
        d->savedState.reset();
        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
        const Conf::FrameInfo info =
            controller->GetVarnelDrawer()->GetImageFrameInfo(IPictureCoreDrawer::POSITION_CURRENT);
        if (info == d->frameInfo)
            return;
        // Stored before ResetToImage, so that EnableManage judges the frame sent in answer by the
        // new size. After a crop from 600 x 400 to 400 x 400, a 400 x 400 frame is the whole
        // image.
        d->frameInfo = info;
        // A hidden panel just notes the new size; OnCurrentToolsChanged reads the limits when the
        // tool is opened again.
        if (isVisible())
            ResetToImage();
    } catch (...) {
        emit throwEvent(CurrentFailure("Following the image in the crop tool"));
    }
}

// Moves the panel to another image, or to none when the pointer has expired. Saved values go
// first, since they belong to the previous image.
void CropToolsWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    d->savedState.reset();
    IWorkspaceUser::SetWorkspaceController(controller);
    const std::shared_ptr<IWorkspaceController> locked = GetWorkspaceController(false);
    // The previous image's controller must no longer reach this panel.
    d->registration.Bind(controller);
    // The old handler is removed and the pointer cleared before the early return, so without a
    // controller no stale handler is left for the destructor to unregister.
    UnregisterEventHandler(d->controllerStatistics);
    d->controllerStatistics = nullptr;
    if (!locked)
        return;
    d->controllerStatistics = locked->GetStatisticsEventHandler();
    RegisterEventHandler(d->controllerStatistics);
    d->frameInfo = locked->GetVarnelDrawer()->GetImageFrameInfo(IPictureCoreDrawer::POSITION_CURRENT);
    // A visible panel gets no separate activation for the new image, so it goes through the same
    // steps here as in OnCurrentToolsChanged.
    if (isVisible()) {
        d->matchImageOrientation = true;
        UpdateImageSize();
        d->cropActivator->click();
        emit setWorkspaceFocus(true);
    }
}

void CropToolsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        d->Retranslate();
        // Retranslate leaves the preset captions out, so they are renewed separately.
        UpdatePresetButtons();
    }
}

} // namespace Zantro::Varnel::VarnelCrop
