/*
 * Runs the copy-and-paste panel, which switches between a selection page and a page for the
 * pending paste. The engine knows whether a paste exists: handlers store that in pasteActive and
 * call SyncPaintMode, which sets the tool's mode and the page. Edits go from the widgets into
 * d->pixmapInfo and out as itemPreview or itemStateChanged; LoadPixmapSettings goes the opposite
 * way with the widgets' signals blocked. Signals registered with ObjectsConnector link the panel
 * to the rest of the program, and the checks made right after an emit rely on the receivers having
 * finished by then.
 */
#include "CopyPasteToolWidget.h"

#include "ui_CopyPasteToolWidget.h"

#include <VarnelCopyPaste/CopyPasteConstants.h>
#include <VarnelCopyPaste/IObjectsConnectorID.h>
#include <VarnelCopyPaste/Utils/TrimTransparentMargins.h>

#include <VarnelUtil/DrawingTools/BrushSettings.h>
#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>
#include <VarnelUtil/UI/IntToIntMapping.h>
#include <VarnelUtil/UI/ToolActivator.h>
#include <VarnelUtil/Utils/QtDialogs.h>
#include <VarnelUtil/Utils/QtUtils.h>
#include <VarnelUtil/Utils/SlotFailure.h>
#include <VarnelUtil/Utils/StyleProvider.h>
#include <VarnelUtil/Workspace/WorkspaceEventRegistration.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IRequestManager.h>
#include <Interfaces/IScene.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PaintTools.h>

#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreTracker.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/PixmapInfo.h>
#include <PictureCore/Settings.h>
#include <QtPixmapUtil/ImageUtils.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QImageReader>
#include <QPointer>
#include <QRadioButton>

#include <glog/logging.h>

#include <array>
#include <cmath>
#include <initializer_list>

namespace Zantro::Varnel::VarnelCopyPaste {

using PictureCore::IStatisticsEventHandler;
using Stats = IStatisticsEventHandler;

namespace {

// Sent with the tool changes the panel starts itself. OnRequestToolChange still asks about a
// pending paste for this reason.
constexpr int PASTE_REASON = 2;
// A tool change with this reason passes without the question about a pending paste.
constexpr int ENGINE_SWITCH_REASON = 3;
// The margin of the panel's rows from its edges.
constexpr int PANEL_MARGIN = 12;

// Counts 4 bytes per pixel. The product is formed in 64 bits, because large sides overflow an int:
// 40000 * 40000 * 4 is 6.4 billion.
bool FitsPasteLimits(const QSize& size)
{
    return size.width() <= CopyPasteToolWidget::MAX_PASTE_SIDE &&
           size.height() <= CopyPasteToolWidget::MAX_PASTE_SIDE &&
           qint64(size.width()) * size.height() * 4 <= CopyPasteToolWidget::MAX_PASTE_BYTES;
}

// The record stores the shadow's colour without alpha, so the picker gets an opaque one;
// PixmapGroupItem adds the shadow's own alpha when drawing.
QColor ToQColor(const std::array<std::uint8_t, 3>& c)
{
    return QColor(c[0], c[1], c[2], 255);
}

QColor ToQColor(const std::array<std::uint8_t, 4>& c)
{
    return QColor(c[0], c[1], c[2], c[3]);
}

} // namespace

struct CopyPasteToolWidget::Impl
{
    explicit Impl(CopyPasteToolWidget* panel) : pasteActivator(new ToolActivator(panel)), registration(panel)
    {
        ui.setupUi(panel);
    }

    Ui_CopyPasteToolWidget ui;
    // Both actions come from the menu provider and stay null until the first show. QPointer also
    // turns null if an action is deleted, so users check before they call.
    QPointer<QAction> pasteAction;
    QPointer<QAction> copyAction;
    QPointer<ToolActivator> pasteActivator;
    // The selection tool the user works with; a paste and its Apply come back to it.
    std::string selectionMode = PaintTools::AREA_SELECTION_RECTANGLE;
    // Last known answer to whether a paste is pending; SyncPaintMode picks mode and page by it.
    bool pasteActive = false;
    // The settings the widgets edit and a new paste starts with. Once a pasted image is selected,
    // this is that shape's whole record, so edits sent from here apply to it.
    PictureCore::PixmapInfo pixmapInfo{PictureCore::IToolsId::COPY_PASTE};
    QButtonGroup angleGroup;
    // Indexed by OffsetX * 3 + OffsetY, so offsets 1 and 2 use slot 5. Slot 0, no direction on
    // either axis, stays empty.
    std::array<QPointer<QRadioButton>, 9> angleButtons;
    // Converts between the opacity slider's position and the opacity stored in the record, in both
    // directions.
    IntToIntMapping opacityMapping{0, 100, 15, 255};
    // Per panel: a second panel must look the menu actions up on its own first show.
    bool menuLookedUp = false;
    WorkspaceEventRegistration registration;
};

CopyPasteToolWidget::CopyPasteToolWidget(const std::weak_ptr<IPaintTool>& paintTool, QWidget* parent)
    : QWidget(parent), ToolWidget(PictureCore::IToolsId::COPY_PASTE, paintTool)
{
    d = std::make_unique<Impl>(this);
    auto& ui = d->ui;
    // Paste mode has no visible button; this hidden, checkable control takes its place in the
    // tool's control group.
    d->pasteActivator->hide();
    d->pasteActivator->setCheckable(true);

    const auto option = [](const std::string& key) {
        return StyleProvider::Option(key).toInt();
    };
    ui.selectButtonsLayout->setSpacing(option(StyleProvider::CopyPasteSpacing));
    ui.applyContainerLayout->setSpacing(option(StyleProvider::ApplyResetSpacer));
    ui.shadowLeftSpacer->changeSize(option(StyleProvider::CopyPasteShadowLeftSpacer), 0, QSizePolicy::Minimum,
                                    QSizePolicy::Minimum);
    ui.gridLayout->setHorizontalSpacing(option(StyleProvider::CopyPasteShadowSpacing));
    // The setting rows keep the panel's margin from its edges, as the shadow rows do.
    for (QWidget* row : std::initializer_list<QWidget*>{ui.opacitySlider, ui.roundingCornersSlider, ui.thicknessSlider,
                                                        ui.colorPicker, ui.shadowSlider})
        row->setContentsMargins(PANEL_MARGIN, 0, PANEL_MARGIN, 0);
    // The shadow's colour and direction take their own height: a tall panel leaves its room
    // below the Apply button, not inside the section.
    QSizePolicy shadowPolicy = ui.shadowFrame->sizePolicy();
    shadowPolicy.setVerticalPolicy(QSizePolicy::Maximum);
    ui.shadowFrame->setSizePolicy(shadowPolicy);

    // The widgets get their first values before Connect runs, so none of these calls reaches a
    // handler or sends a shape change.
    const QColor shadow = ToQColor(d->pixmapInfo.rendering.shadowColor);
    ui.shadowColorPicker->SetDefaultColor(shadow);
    ui.shadowColorPicker->TrySetColor(shadow);
    ui.colorPicker->SetDefaultColor(DEFAULT_OUTLINE_COLOR);
    ui.colorPicker->TrySetColor(DEFAULT_OUTLINE_COLOR);

    // The range follows the policy by which PixmapGroupItem::ApplyOutline reads the value: a width
    // of up to 100, or a share of up to 0.1 of the picture's shorter side.
    if (StyleProvider::Option(StyleProvider::CopyPasteOutlinePolicyAbsolute).toBool())
        ui.thicknessSlider->Initialize(0, 0.0, 100, 100.0, 0);
    else
        ui.thicknessSlider->Initialize(0, 0.0, 50, 0.1, 0);
    ui.roundingCornersSlider->Initialize(0, 0.0, 20, 1.0, 0);
    ui.shadowSlider->Initialize(0, 0.0, 50, 0.5, 25);
    ui.opacitySlider->SetConstraint(15, 100);
    ui.opacitySlider->SetValue(100);
    // Written by hand, since the picker's colorChanged is not connected yet.
    d->pixmapInfo.rendering.outlineColor = {std::uint8_t(DEFAULT_OUTLINE_COLOR.red()),
                                            std::uint8_t(DEFAULT_OUTLINE_COLOR.green()),
                                            std::uint8_t(DEFAULT_OUTLINE_COLOR.blue()), 255};

    // Makes a new settings object on each call, with the same values for the three selection
    // modes.
    const auto selection = []() -> IBasePaintBrushSettings* {
        return new BrushSettings(1, 0, PictureCore::IPictureCoreBrush::INDEX_SELECT_BACKGROUND);
    };
    const std::shared_ptr<IPaintTool> tool = GetPaintTool();
    tool->AddControlWithSettingsToGroup(ui.rectangleBtn, PaintTools::AREA_SELECTION_RECTANGLE, selection);
    tool->AddControlWithSettingsToGroup(ui.lassoBtn, PaintTools::AREA_SELECTION_LASSO, selection);
    tool->AddControlWithSettingsToGroup(ui.polygonalBtn, PaintTools::AREA_SELECTION_POLYGON, selection);
    tool->AddControlToGroup(d->pasteActivator.data(), PaintTools::PASTE_IMAGE);

    Connect();
    RegisterWithConnector();
    // The panel is not visible yet, so this disables the copy, cut and paste buttons until the
    // first show.
    UpdateEditButtons();
    ui.shadowAngle->adjustSize();
    ui.shadowEnableFrame->adjustSize();
}

CopyPasteToolWidget::~CopyPasteToolWidget()
{
    // Before the members go: the engine must not reach a panel being destroyed.
    d->registration.Unbind();
}

// Wires the widgets to the shape record. A slider drag sends itemPreviewStart, then an itemPreview
// per step, and itemStateChanged once at the end. Colours, the shadow's check box and its
// direction have no drag and send itemStateChanged at once.
void CopyPasteToolWidget::Connect()
{
    auto& ui = d->ui;
    // The lambdas below keep this reference. It stays valid because LoadPixmapSettings assigns
    // into pixmapInfo in place; giving d a new Impl after this point would leave the reference
    // dangling.
    auto& rendering = d->pixmapInfo.rendering;
    connect(ui.applyToolButton, &QToolButton::clicked, this, &CopyPasteToolWidget::pasteImageApply);
    connect(ui.resetToolButton, &QToolButton::clicked, this, [this] { ResetPaste(); });
    connect(ui.copyButton, &QToolButton::clicked, this, [this] {
        TrackButtonClick(MenuActionCopy);
        emit editMenuActionTriggered(MenuActionCopy);
    });
    connect(ui.cutButton, &QToolButton::clicked, this, [this] {
        TrackButtonClick(MenuActionCut);
        emit editMenuActionTriggered(MenuActionCut);
    });
    connect(ui.pasteButton, &QToolButton::clicked, this, [this] {
        // Null before the first show, when no provider answered, or after the action was deleted.
        if (!d->pasteAction)
            return;
        TrackButtonClick(MenuActionPaste);
        d->pasteAction->activate(QAction::Trigger);
    });
    connect(ui.imageButton, &QToolButton::clicked, this, [this] { PasteFromFile(); });
    // Start and end of a drag are the same for the sliders and are connected in one go; the value
    // handlers follow one by one.
    for (AbstractSliderWidget* slider : findChildren<AbstractSliderWidget*>()) {
        connect(slider, &AbstractSliderWidget::valueChangeStarted, this, &CopyPasteToolWidget::itemPreviewStart);
        connect(slider, &AbstractSliderWidget::valueChangeFinished, this, &CopyPasteToolWidget::OnItemStateChanged);
    }
    const auto preview = [this] {
        emit itemPreview(PictureCore::ShapeInfo(d->pixmapInfo));
    };
    const auto changed = [this] {
        emit itemStateChanged(PictureCore::ShapeInfo(d->pixmapInfo));
    };
    connect(ui.thicknessSlider, &AbstractSliderWidget::valueChanging, this, [this, &rendering, preview] {
        rendering.outlineThickness = d->ui.thicknessSlider->GetValue();
        preview();
    });
    connect(ui.roundingCornersSlider, &AbstractSliderWidget::valueChanging, this, [this, &rendering, preview] {
        rendering.rounding = d->ui.roundingCornersSlider->GetValue();
        preview();
    });
    connect(ui.colorPicker, &ColorPickerWidget::colorChanged, this, [&rendering, changed](const QColor& c) {
        rendering.outlineColor = {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()), 255};
        changed();
    });
    connect(ui.shadowCheckBox, &QCheckBox::stateChanged, this, [this, &rendering, changed] {
        rendering.shadowEnabled = d->ui.shadowCheckBox->isChecked();
        d->ui.shadowFrame->setVisible(rendering.shadowEnabled);
        // Has to run before the record is sent, so that the first shadow already has a direction
        // and a blur.
        if (rendering.shadowEnabled)
            TakeShownShadow();
        changed();
    });
    connect(ui.shadowColorPicker, &ColorPickerWidget::colorChanged, this, [&rendering, changed](const QColor& c) {
        rendering.shadowColor = {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
        changed();
    });
    connect(ui.shadowSlider, &AbstractSliderWidget::valueChanging, this, [this, &rendering, preview] {
        rendering.shadowBlur = d->ui.shadowSlider->GetValue();
        preview();
    });
    connect(ui.opacitySlider, &AbstractSliderWidget::valueChanging, this, [this, &rendering, preview](int value) {
        rendering.opacity = std::uint8_t(d->opacityMapping.GetForward(value));
        preview();
    });
    connect(ui.colorPicker, &ColorPickerWidget::pipetteClicked, this, [this] { TrackPipette(); });
    connect(ui.shadowColorPicker, &ColorPickerWidget::pipetteClicked, this, [this] { TrackPipette(); });

    for (QRadioButton* button : ui.shadowAngle->findChildren<QRadioButton*>()) {
        // The same formula as in LoadPixmapSettings, which uses it to find the button for a stored
        // direction. Offsets 2 and 1 give 7. A button outside slots 1 to 8 can still be clicked
        // but is not checked from a record.
        const int index = button->property("OffsetX").toInt() * 3 + button->property("OffsetY").toInt();
        if (index > 0 && index < int(d->angleButtons.size()))
            d->angleButtons[std::size_t(index)] = button;
        d->angleGroup.addButton(button);
    }
    connect(&d->angleGroup, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
            [&rendering, changed](QAbstractButton* button) {
                rendering.shadowDirectionX = button->property("OffsetX").toInt();
                rendering.shadowDirectionY = button->property("OffsetY").toInt();
                changed();
            });
    connect(ui.returnButton, &QToolButton::clicked, this, [this] { ReturnToMainPage(); });
}

// Receivers are the panel's slots that others trigger, emitters are its own signals offered to
// others. A signal missing here would not reach receivers that connect by these identifiers.
void CopyPasteToolWidget::RegisterWithConnector()
{
    using Util::ObjectsConnector;
    using Ids = VarnelInt::IObjectsConnectorID;
    using ShapeIds = VarnelShapes::IObjectsConnectorID;
    using Own = VarnelCopyPaste::IObjectsConnectorID;
    using Self = CopyPasteToolWidget;
    ObjectsConnector::RegisterReceiver(Ids::ACTIVATE_TOOL_WIDGET, this, &Self::OnCurrentToolsChanged, false);
    ObjectsConnector::RegisterReceiver(Ids::PASTE_IMAGE, this, &Self::OnPasteImage, false);
    ObjectsConnector::RegisterReceiver(Ids::REQUEST_TOOL_CHANGE, this, &Self::OnRequestToolChange, false);
    ObjectsConnector::RegisterReceiver(Ids::SAVE_FILE_BEFORE, this, &Self::OnSaveFileBefore, false);
    ObjectsConnector::RegisterReceiver(ShapeIds::SHAPE_ITEM_SELECTED, this, &Self::OnShapeItemSelected, false);
    ObjectsConnector::RegisterEmitter(Own::PASTE_IMAGE_APPLIED, this, &Self::pasteImageApply, false);
    ObjectsConnector::RegisterEmitter(Own::PASTE_IMAGE_CANCELED, this, &Self::pasteImageCancel, false);
    ObjectsConnector::RegisterEmitter(Own::RESET_SELECTION, this, &Self::resetSelection, false);
    ObjectsConnector::RegisterEmitter(Ids::EDIT_MENU_ACTION_TRIGGERED, this, &Self::editMenuActionTriggered, false);
    ObjectsConnector::RegisterEmitter(Ids::EMULATE_USERCLICK_TOOL, this, &Self::emulateUserClick, false);
    ObjectsConnector::RegisterEmitter(Ids::REQUEST_MENU_PROVIDER, this, &Self::requestMenuProvider, false);
    ObjectsConnector::RegisterEmitter(Ids::SET_WORKSPACE_FOCUS, this, &Self::setWorkspaceFocus, false);
    ObjectsConnector::RegisterEmitter(Ids::TRACK_EVENT_STRING, this, &Self::trackEventString, false);
    ObjectsConnector::RegisterEmitter(ShapeIds::SHAPE_ITEM_STATE_CHANGED, this, &Self::itemStateChanged, false);
    ObjectsConnector::RegisterEmitter(ShapeIds::SHAPE_ITEM_STATE_PREVIEW, this, &Self::itemPreview, false);
    ObjectsConnector::RegisterEmitter(ShapeIds::SHAPE_ITEM_STATE_PREVIEW_START, this, &Self::itemPreviewStart, false);
}

void CopyPasteToolWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    // Unregisters from the previous image's controller; its queued events are dropped.
    d->registration.Bind(controller);
    // Without a controller the flag keeps its last value. Mode and page are not touched here; they
    // follow once the tool is opened or a frame arrives.
    if (GetWorkspaceController(false))
        d->pasteActive = HasPastedImage();
}

// Brings the tool's mode and the page in line with pasteActive. Example: with the lasso active and
// a paste arriving, the lasso is remembered, PASTE_IMAGE is activated and page 1 shown. When the
// paste is gone, PASTE_IMAGE is still active, so the lasso comes back with page 0.
void CopyPasteToolWidget::SyncPaintMode()
{
    const std::shared_ptr<IPaintTool> tool = GetPaintTool();
    const std::string& active = tool->GetActiveMode();
    // Remembered before the target is chosen: without a paste, a selection mode that is already
    // active becomes its own target and is left alone.
    if (active == PaintTools::AREA_SELECTION_RECTANGLE || active == PaintTools::AREA_SELECTION_POLYGON ||
        active == PaintTools::AREA_SELECTION_LASSO)
        d->selectionMode = active;
    const std::string& target = d->pasteActive ? PaintTools::PASTE_IMAGE : d->selectionMode;
    // Ends here when the mode already fits, which keeps repeated engine events from activating it
    // again.
    if (active == target)
        return;
    tool->ActivateMode(target);
    d->ui.stackedWidget->setCurrentIndex(d->pasteActive ? 1 : 0);
}

// Asks the engine for a pixmap shape instead of trusting pasteActive. Without a controller or
// drawer the answer is no.
bool CopyPasteToolWidget::HasPastedImage() const
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    if (!controller)
        return false;
    const auto drawer = controller->GetVarnelDrawer();
    return drawer && drawer->FindShape(PictureCore::SHAPE_TYPE_PIXMAP).GetImpl() != nullptr;
}

// Adds a picture as a new pending shape. It opens the tool if needed, merges an earlier paste
// first, and then hands the trimmed picture to the engine with the panel's current settings. Too
// large a picture is refused before anything changes.
void CopyPasteToolWidget::OnPasteImage(const QPixmap& pixmap, const QPointF& pastePosition)
{
    RunLogged("Pasting an image", [&] {
        if (!FitsPasteLimits(pixmap.size())) {
            Alert(tr("Can't paste image"), tr("The image is too large to paste."));
            return;
        }
        // Read before the steps below change the panel's state; an earlier paste counts only while
        // the panel is visible.
        const bool hadPaste = isVisible() && HasPastedImage();
        d->pasteActive = true;
        // An open panel switches to paste mode directly; otherwise a simulated click on the tool
        // asks for it to be opened.
        if (isVisible() && isEnabled())
            SyncPaintMode();
        else
            emit emulateUserClick(GetId(), PASTE_REASON);
        // The tool did not open, for instance because the change was refused, so nothing is
        // pasted.
        if (!isVisible() && isEnabled())
            return;
        if (hadPaste) {
            emit pasteImageApply();
            // If the earlier shape is still in the engine after the emit, applying it failed.
            // Adding the new picture would leave two pending ones.
            if (isVisible() && HasPastedImage()) {
                Alert(tr("Can't paste image"),
                      tr("The image pasted before could not be applied, so the new image was not added."));
                return;
            }
        }
        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
        if (!controller)
            return;
        emit setWorkspaceFocus(true);
        PictureCore::PixmapInfo info(GetId());
        // Only the look is taken over. Scale and position in d->pixmapInfo may belong to a shape
        // selected earlier, so the new record starts with its own.
        info.rendering = d->pixmapInfo.rendering;
        info.scale = PictureCore::ScaleType{};
        info.MoveTo(pastePosition.x(), pastePosition.y());
        const QImage trimmed = TrimTransparentMargins(pixmap.toImage());
        if (trimmed.isNull()) {
            // Nothing visible to paste: the panel goes back to what the engine holds.
            d->pasteActive = HasPastedImage();
            SyncPaintMode();
            return;
        }
        controller->GetVarnelDrawer()->ApplyShape(PictureCore::ShapeInfo(info),
                                                  Util::ImageUtils::ImageToFrame(trimmed));
    });
}

void CopyPasteToolWidget::PasteFromFile()
{
    RunLogged("Pasting an image file", [this] {
        const QString path =
            ChooseFileFromFilesystem(QPointer<QWidget>(this), PictureCore::Settings::OPEN_COPYPASTE, false);
        if (path.isEmpty())
            return;
        // The size a file declares is read before decoding: a small file may claim a huge picture.
        const QSize declared = QImageReader(path).size();
        // A file whose reader cannot tell its size is refused as well, with the same message as
        // one that fails to load. OnPasteImage checks the limits again on the decoded picture.
        const QPixmap pixmap =
            declared.isValid() && FitsPasteLimits(declared) ? PictureUtil::ImageUtils::LoadPixmap(path) : QPixmap();
        if (pixmap.isNull()) {
            Alert(tr("Can't open file"), tr("Can't open chosen file"));
            return;
        }
        GetWorkspaceController(true)->GetTrackerEngine().TrackEventString(
            Stats::NAME_COPYPASTE_BUTTON_CLICK, {{Stats::KEY_ACTION_NAME, Stats::VAL_COPYPASTE_ACTION_NAME_PASTE_PC}});
        auto* scene = qobject_cast<IScene*>(GetWorkspaceController(true)->GetScene());
        OnPasteImage(pixmap, GetVisibleCenter(scene));
    });
}

void CopyPasteToolWidget::Alert(const QString& title, const QString& text)
{
    Util::AlertBox box(Util::AlertBox::Question, title, text, QMessageBox::Ok, this,
                       Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    StyleAlertBox(box, {}, QMessageBox::Ok);
    box.Exec();
}

// Asks what to do with a pending paste before the tool is left, and answers through
// response.allowed, which is only ever set to false here. A hidden panel, no controller, no paste
// or a switch made by the engine leaves the response untouched.
void CopyPasteToolWidget::OnRequestToolChange(RequestResponse& response)
{
    RunLogged("Leaving the copy-and-paste tool", [&] {
        if (!isVisible() || !GetWorkspaceController(false) || !d->pasteActive ||
            response.reason == ENGINE_SWITCH_REASON)
            return;
        Util::AlertBox box(Util::AlertBox::Question, tr("Attention"),
                           tr("<b>Would you like to paste your current image?</b><br>The image will be pasted if "
                              "you leave."),
                           QMessageBox::NoButton, this, Qt::Dialog);
        const AlertBoxRun run =
            StyleAlertBox(box, {QMessageBox::Apply, QMessageBox::Reset, QMessageBox::Cancel}, QMessageBox::Cancel);
        switch (run()) {
        case QMessageBox::Apply:
            emit pasteImageApply();
            // The paste is still there, so applying it failed; staying in the tool keeps it from
            // being lost.
            if (HasPastedImage())
                response.allowed = false;
            break;
        case QMessageBox::Reset:
            emit trackEventString(Stats::NAME_COPYPASTE + Stats::SUFFIX_CANCELED, {});
            emit pasteImageCancel();
            break;
        // Cancel, or any other way of closing the box, keeps the user in the tool.
        default:
            response.allowed = false;
            break;
        }
    });
}

// Goes back to the selection page by asking the same question as for a real tool change. The
// response is built here for that purpose, so a refusal simply leaves the paste page open.
void CopyPasteToolWidget::ReturnToMainPage()
{
    RequestResponse response;
    response.toolId = GetId();
    response.reason = PASTE_REASON;
    emit setWorkspaceFocus(true);
    OnRequestToolChange(response);
    if (response.allowed)
        d->ui.stackedWidget->setCurrentIndex(0);
}

void CopyPasteToolWidget::ResetPaste()
{
    emit trackEventString(Stats::NAME_COPYPASTE + Stats::SUFFIX_RESETED, {});
    emit pasteImageCancel();
}

// Applies the pending paste so that it is part of the saved picture. The page decides and not
// visibility, so this also works while another tool's panel is shown.
void CopyPasteToolWidget::OnSaveFileBefore()
{
    if (d->ui.stackedWidget->currentIndex() == 1)
        emit pasteImageApply();
}

void CopyPasteToolWidget::OnItemStateChanged()
{
    emit itemStateChanged(PictureCore::ShapeInfo(d->pixmapInfo));
}

// Follows the selection on the canvas. A negative index means that nothing is selected and leads
// back to the selection mode; otherwise the shape's settings are loaded before the mode is
// switched.
void CopyPasteToolWidget::OnShapeItemSelected(int index)
{
    RunLogged("Selecting a pasted image", [&] {
        if (!isVisible())
            return;
        if (index < 0) {
            d->pasteActive = false;
        } else {
            d->pasteActive = true;
            const PictureCore::ShapeInfo info = GetWorkspaceController(true)->GetVarnelDrawer()->GetShape(index, -1);
            // The record can be empty; the widgets then keep their values.
            if (const PictureCore::ShapeInfoBase* details = info.GetImpl())
                LoadPixmapSettings(*details);
        }
        SyncPaintMode();
    });
}

void CopyPasteToolWidget::TakeShownShadow()
{
    // A shadow without a direction lies under the picture and shows nothing: a fresh one takes
    // the direction the panel shows checked and, without a blur, the blur slider's default.
    auto& rendering = d->pixmapInfo.rendering;
    using Rendering = PictureCore::PixmapInfoDetails::RenderingType;
    // A direction on one axis is enough to make the shadow visible, so such a record is left as it
    // is.
    if (rendering.shadowDirectionX != Rendering::SHADOW_NONE || rendering.shadowDirectionY != Rendering::SHADOW_NONE)
        return;
    const QAbstractButton* shown = d->angleGroup.checkedButton();
    rendering.shadowDirectionX = shown ? shown->property("OffsetX").toInt() : int(Rendering::SHADOW_FORWARD);
    rendering.shadowDirectionY = shown ? shown->property("OffsetY").toInt() : int(Rendering::SHADOW_FORWARD);
    if (rendering.shadowBlur <= 0.0) {
        d->ui.shadowSlider->Reset();
        // Read back by hand, so the record gets the blur whether or not Reset makes the slider
        // report a change.
        rendering.shadowBlur = d->ui.shadowSlider->GetValue();
    }
}

// Shows a shape's record in the widgets; other shape types are ignored. Signals are blocked
// meanwhile, because each widget set here would otherwise send a half-loaded record back to the
// engine as an edit.
void CopyPasteToolWidget::LoadPixmapSettings(const PictureCore::ShapeInfoBase& details)
{
    const auto* pixmap = details.As<PictureCore::PixmapInfo>();
    if (!pixmap)
        return;
    auto& ui = d->ui;
    const std::vector<QObject*> quiet = {ui.shadowCheckBox, ui.shadowColorPicker,    ui.shadowSlider,
                                         &d->angleGroup,    ui.colorPicker,          ui.thicknessSlider,
                                         ui.opacitySlider,  ui.roundingCornersSlider};
    // The former state is kept for each object, so one that was already blocked stays blocked
    // afterwards.
    std::vector<bool> blocked;
    for (QObject* object : quiet)
        blocked.push_back(object->blockSignals(true));
    d->pixmapInfo = *pixmap;
    const auto& rendering = d->pixmapInfo.rendering;
    ui.shadowCheckBox->setChecked(rendering.shadowEnabled);
    // The check box's own handler, which normally does this, is blocked here.
    ui.shadowFrame->setVisible(rendering.shadowEnabled);
    ui.shadowColorPicker->TrySetColor(ToQColor(rendering.shadowColor));
    const int angle = rendering.shadowDirectionX * 3 + rendering.shadowDirectionY;
    // A record without a direction gives 0 and leaves the checked button as it was;
    // TakeShownShadow later uses that button when a shadow is switched on.
    if (angle > 0 && angle < int(d->angleButtons.size()) && d->angleButtons[std::size_t(angle)])
        d->angleButtons[std::size_t(angle)]->setChecked(true);
    ui.shadowSlider->SetValue(rendering.shadowBlur);
    // Several opacities can share a slider position. The exact value survives in pixmapInfo, since
    // the blocked slider cannot write its coarser one back.
    const int position = d->opacityMapping.GetBackward(rendering.opacity);
    if (std::abs(ui.opacitySlider->GetValue() - position) > 1e-5)
        ui.opacitySlider->SetValue(position);
    ui.colorPicker->TrySetColor(ToQColor(rendering.outlineColor));
    ui.thicknessSlider->SetValue(rendering.outlineThickness);
    ui.roundingCornersSlider->SetValue(rendering.rounding);
    // PixmapGroupItem rounds only rectangular pictures, so the row is hidden for the others. The
    // flag is set there when the picture is loaded.
    ui.roundinframe->setVisible(rendering.rectangular);
    for (std::size_t i = quiet.size(); i-- > 0;)
        quiet[i]->blockSignals(blocked[i]);
}

// Looks up the menu's copy and paste actions on the first show and follows their state from then
// on.
void CopyPasteToolWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (d->menuLookedUp)
        return;
    // Set before asking, so the lookup happens once, even if no provider answers.
    d->menuLookedUp = true;
    IAppMenuProvider* provider = nullptr;
    // The receiver fills in the pointer through the reference, so it has to be called directly
    // within the emit.
    emit requestMenuProvider(provider);
    if (!provider)
        return;
    d->copyAction = provider->GetAction(MenuActionCopy);
    d->pasteAction = provider->GetAction(MenuActionPaste);
    UpdateEditButtons();
    for (QAction* action : {d->copyAction.data(), d->pasteAction.data()})
        if (action)
            action->installEventFilter(this);
}

// Watches the two menu actions: when one is enabled or disabled, the panel's buttons follow. The
// event is passed on and not consumed.
bool CopyPasteToolWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ActionChanged)
        UpdateEditButtons();
    return QWidget::eventFilter(watched, event);
}

// Cut has no action of its own here and follows the copy action. In a hidden panel the three
// buttons are disabled.
void CopyPasteToolWidget::UpdateEditButtons()
{
    const bool copy = isVisible() && d->copyAction && d->copyAction->isEnabled();
    d->ui.copyButton->setEnabled(copy);
    d->ui.cutButton->setEnabled(copy);
    d->ui.pasteButton->setEnabled(isVisible() && d->pasteAction && d->pasteAction->isEnabled());
}

void CopyPasteToolWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
}

// A new frame makes the old selection meaningless, so it is reset first; then flag, mode and page
// follow what the engine holds now. A hidden panel catches up in OnCurrentToolsChanged.
void CopyPasteToolWidget::HandleFrameInternal(const DrawerEventFrame&)
{
    RunLogged("Following a new frame", [this] {
        if (!isVisible())
            return;
        emit resetSelection();
        d->pasteActive = HasPastedImage();
        SyncPaintMode();
    });
}

// Follows shapes that are added, changed or removed. Events without a shape, or with a shape of
// another tool, are ignored.
void CopyPasteToolWidget::HandleChangeShapeItemInternal(const DrawerEventShapeItem& event)
{
    RunLogged("Following a shape", [&] {
        if (!isVisible())
            return;
        const PictureCore::ShapeInfoBase* shape = event.shape.GetImpl();
        if (!shape || shape->GetToolId() != GetId())
            return;
        // Asked anew and not read from the event, since the event's shape may be the one that has
        // just gone.
        d->pasteActive = HasPastedImage();
        SyncPaintMode();
    });
}

// Called for other tools as well, so the identifier is compared first. Visibility is not checked,
// unlike in the engine's handlers.
void CopyPasteToolWidget::OnCurrentToolsChanged(int index)
{
    RunLogged("Opening the copy-and-paste tool", [&] {
        if (index != GetId())
            return;
        d->pasteActive = HasPastedImage();
        SyncPaintMode();
    });
}

// Looks up the action's name for statistics; an action without an entry in the table is not
// tracked.
void CopyPasteToolWidget::TrackButtonClick(MenuActionType type)
{
    for (const auto& [action, name] : STATISTICS_ACTION_NAMES)
        if (action == type)
            Track(Stats::NAME_COPYPASTE_BUTTON_CLICK, {{Stats::KEY_ACTION_NAME, name}});
}

void CopyPasteToolWidget::TrackPipette()
{
    Track(Stats::NAME_PIPETTE_TOOL_APPLIED, {{Stats::KEY_TAB_NAME, PictureCore::IToolsId::GetToolName(GetId())}});
}

// Runs inside its own RunLogged call, apart from the click it reports. The controller is asked for
// at the time of the event, because it changes with the image.
void CopyPasteToolWidget::Track(const std::string& name, const PictureCore::ParamListString& params)
{
    RunLogged("Statistics", [&] { GetWorkspaceController(true)->GetTrackerEngine().TrackEventString(name, params); });
}

} // namespace Zantro::Varnel::VarnelCopyPaste
