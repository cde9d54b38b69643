/*
 * Runs a three-page panel for cutting an object out of a picture: select the object, adjust the
 * edges, replace the background. The engine decides which page fits the picture: its events reach
 * HandleFrameInternal, which derives the step and hands it to SetCurrentStep. The user's own page
 * changes go the other way, through OnStepChanged, which makes the engine follow; userStepChange
 * tells the two directions apart. The lastSelectButton and lastEdgeButton fields remember the tool
 * to click again when a page is entered. SetWorkspaceController rebinds the panel to another
 * picture and must clear the old picture's state before reading the new one's.
 */
#include "EraseBackgroundToolsWidget.h"

#include "EraseBackgroundToolsWidgetPrivate.h"
#include "ImageLibrary/SelectImageButton.h"
#include "MarkingBrushSettings.h"
#include "SelectionSnapshot.h"
#include "TooltipSet.h"

#include <VarnelBackgroundRemove/Constants.h>

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>
#include <VarnelUtil/UI/ToolActivator.h>
#include <VarnelUtil/UI/Tools/OverrideCursorGuard.h>
#include <VarnelUtil/Utils/QtDialogs.h>
#include <VarnelUtil/Utils/SlotFailure.h>
#include <VarnelUtil/Workspace/IObjectsConnectorID.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PaintTools.h>
#include <Interfaces/PropertyConstants.h>

#include <EffectParams/SettingsEffectRemoveBackground.h>
#include <EffectParams/SettingsEffectSegmentation.h>
#include <PathTools/PathTools.h>
#include <PictureCore/ForegroundInfo.h>
#include <PictureCore/IEffectSettings.h>
#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreTracker.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/LassoInfo.h>
#include <PictureCore/MaskInfo.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>
#include <PictureUtilInt/ISerializer.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QMetaObject>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>

#include <glog/logging.h>

namespace Zantro::Varnel::VarnelBackgroundRemove {

namespace {

using namespace PictureCore;
using Brush = IPictureCoreBrush;
using Stats = IStatisticsEventHandler;

// The one module-wide flag: a lasso button is clicking the lasso activator.
bool LASSO_CLICK_IN_PROGRESS = false;

// The selection tab's mode while an automatic selection runs.
constexpr int MODE_AUTO = -2;

// Clears the flag when the scope ends, also when a handler inside it throws. It does not set the
// flag: the caller does that first. A flag left at true would stop a later activation of the lasso
// from checking the plus button.
struct FlagGuard
{
    // Held by reference, so the flag has to outlive the guard.
    bool& flag;
    ~FlagGuard() { flag = false; }
};

// Asks the user about text, with OK captioned ok beside Cancel; true unless they cancel.
bool Confirmed(QWidget* parent, const QString& text, const QString& ok)
{
    Util::AlertBox box(Util::AlertBox::Level(0), EraseBackgroundToolsWidget::tr("Attention"), text,
                       QMessageBox::Ok | QMessageBox::Cancel, parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    StyleAlertBox(box, {}, QMessageBox::NoButton);
    box.setButtonText(QMessageBox::Ok, ok);
    // Any result other than Cancel counts as consent.
    return box.Exec() != QMessageBox::Cancel;
}

// A preset background colour as a square swatch, transparency shown as a checkerboard, with a
// thin frame so white and black read on either theme; the chosen one wears a ring.
void StyleSwatch(QToolButton* button, const Color& color)
{
    constexpr int SIDE = 20;
    constexpr int SQUARE = 5;
    // The pixmap is allocated in device pixels but painted in logical ones: at a ratio of 1.5 it
    // holds 30 by 30 pixels while the drawing below still runs from 0 to 20.
    const qreal ratio = button->devicePixelRatioF();
    QPixmap swatch(QSize(SIDE, SIDE) * ratio);
    swatch.setDevicePixelRatio(ratio);
    // A new pixmap has undefined contents, so it is cleared before anything is painted.
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    if (color.a == 0) {
        // Gives 4 by 4 squares, coloured by the parity of column plus row: (0, 0) gives 0 and is
        // white, (5, 0) gives 1 and is grey, (5, 5) gives 2 and is white again.
        for (int y = 0; y < SIDE; y += SQUARE)
            for (int x = 0; x < SIDE; x += SQUARE)
                painter.fillRect(x, y, SQUARE, SQUARE, (x + y) / SQUARE % 2 ? QColor(204, 204, 204) : Qt::white);
    } else {
        painter.fillRect(0, 0, SIDE, SIDE, QColor(color.r, color.g, color.b));
    }
    painter.setPen(QColor(128, 128, 128));
    // A one-pixel outline reaches one pixel beyond the width and height given, hence SIDE - 1;
    // with SIDE the right and bottom lines would fall outside the swatch.
    painter.drawRect(0, 0, SIDE - 1, SIDE - 1);
    // Painting has to end before the pixmap is handed to the icon.
    painter.end();
    button->setIcon(swatch);
    button->setIconSize(QSize(SIDE, SIDE));
    // The 28 pixels hold the 20-pixel icon, the 2-pixel border on both sides and 2 pixels of air
    // between them.
    button->setFixedSize(SIDE + 8, SIDE + 8);
    // The rules select by object name, so the button needs its name before this call. The border
    // is 2 pixels wide in all three states and only changes colour, so the icon does not shift on
    // hover or check.
    button->setStyleSheet(QStringLiteral("#%1{border: 2px solid transparent; border-radius: 4px; padding: 0; "
                                         "background: transparent;}"
                                         "#%1:hover{border-color: palette(mid);}"
                                         "#%1:checked{border-color: palette(highlight);}")
                              .arg(button->objectName()));
}

} // namespace

// The order of the calls matters: the controls must exist before they are registered and
// connected, and the stored settings come after the slider ranges. OnStepChanged is connected
// last, so that setting up the pages does not touch an engine.
EraseBackgroundToolsWidget::EraseBackgroundToolsWidget(std::weak_ptr<IPaintTool> paintTool, QWidget* parent,
                                                       Qt::WindowFlags flags)
    : QWidget(parent, flags), ToolWidget(IToolsId::BACKGROUND_REMOVE, paintTool), ui(std::make_unique<Ui>()),
      d(std::make_unique<Private>(this))
{
    ui->setupUi(this);
    // Both activators are children of this widget, so Qt deletes them with it. They stand in for
    // modes that have no visible button of their own and are clicked from code.
    d->dragImageActivator = new ToolActivator(this);
    d->magneticLassoActivator = new ToolActivator(this);
    d->lastSelectButton = ui->brushForegroundButton;
    d->lastEdgeButton = ui->maskForegroundButton;
    d->lastLassoButton = ui->lassoPlusButton;
    d->guideAction = new QAction(this);
    d->guideAction->setProperty(PropertyConstants::DYNAMIC_MENU_ACTION_PRIORITY, 2147483646);
    // Puts the two activators into tool groups, so it has to follow their creation.
    RegisterPaintModes();

    ui->autoSegmentationButton->Initialize(
        {SEGMENTATION_MODEL_RESOURCES, QStringLiteral("AutoSegmentationTooltip"), AUTO_SEGMENTATION_DOWNLOAD_GIF, true,
         "Zantro::Varnel::VarnelBackgroundRemove::EraseBackgroundToolsWidget",
         QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelBackgroundRemove::EraseBackgroundToolsWidget", "Auto")});
    ConnectControls();
    // After the ranges are set, so that a stored value outside the defaults' range survives.
    LoadSettings();
    BuildTooltips();
    // Only the frame's visibility and the tips listen yet: the step's own handler comes later.
    emit ui->stackedWidget->currentChanged(PAGE_SELECT);
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this, &EraseBackgroundToolsWidget::OnStepChanged);
    // UpdateCaption shows this button on the edge and background pages only, so there is an
    // earlier page to return to. The change counts as the user's own, and OnStepChanged undoes the
    // engine's work accordingly.
    connect(ui->backButton, &QToolButton::clicked, this,
            [this] { ui->stackedWidget->setCurrentIndex(ui->stackedWidget->currentIndex() - 1); });
    // Whatever the setup above left here, the first visit to the selection and edge pages starts
    // with the foreground tool.
    d->lastSelectButton = ui->brushForegroundButton;
    d->lastEdgeButton = ui->maskForegroundButton;
    UpdateCaption();
}

EraseBackgroundToolsWidget::~EraseBackgroundToolsWidget()
{
    // An exception that leaves a destructor ends the program, so a failed save is logged and the
    // teardown goes on.
    try {
        SaveSettings();
    } catch (const std::exception& e) {
        LOG(ERROR) << "Saving the background removal settings failed: " << e.what();
    }
    // The engine and the statistics must stop calling this object before its members are
    // destroyed.
    d->registration.Unbind();
    UnregisterEventHandler(d->controllerStatistics);
}

// Ties buttons to the paint tool's modes in three ways: the activators carry a mode alone, the
// selection and mask brushes carry brush and painter settings, and the edge refining brush carries
// brush settings without a painter.
void EraseBackgroundToolsWidget::RegisterPaintModes()
{
    const std::shared_ptr<IPaintTool> paintTool = GetPaintTool();
    paintTool->AddControlToGroup(d->dragImageActivator.data(), PaintTools::DRAG_IMAGE);
    paintTool->AddControlToGroup(d->magneticLassoActivator.data(), PaintTools::MAGNETIC_LASSO);
    // The three selection brushes share one size slider and one contour slider and differ in the
    // mark index they paint with. The foreground and background indexes are the ones
    // UpdateSelectionButtons later asks the engine about.
    const auto selection = [&](QAbstractButton* button, const std::string& mode, int index) {
        paintTool->AddControlWithPainterSettingsToGroup(button, mode, MarkingBrush(ui->brushWidget, nullptr, index),
                                                        SelectionPainter(ui->smoothContourSlider));
    };
    selection(ui->brushForegroundButton, PaintTools::BRUSH_FOREGROUND, Brush::INDEX_SELECT_FOREGROUND);
    selection(ui->brushBackgroundButton, PaintTools::BRUSH_BACKGROUND, Brush::INDEX_SELECT_BACKGROUND);
    selection(ui->eraseBrushButton, PaintTools::ERASE_BACKGROUND, Brush::INDEX_SELECT_FOUND);
    // Both mask brushes share the size and smoothness sliders and the same index; the eraser flag
    // of the painter is what tells adding from removing.
    const auto mask = [&](QAbstractButton* button, const std::string& mode, bool eraser) {
        paintTool->AddControlWithPainterSettingsToGroup(
            button, mode, MarkingBrush(ui->brushSizeAdjustEdgeWidget, ui->brushSmoothAdjustEdgeWidget, 255),
            MaskPainter(eraser));
    };
    mask(ui->maskForegroundButton, PaintTools::MASK_BRUSH_FOREGROUND, false);
    mask(ui->maskBackgroundButton, PaintTools::MASK_BRUSH_BACKGROUND, true);
    paintTool->AddControlWithSettingsToGroup(
        ui->refineEdgeButton, PaintTools::BRUSH_REFINE_EDGE,
        MarkingBrush(ui->brushSizeRefineEdgeWidget, nullptr, Brush::INDEX_SELECT_REFINE_EDGE));
}

// Sets the sliders' ranges, wires the controls of the three pages in page order, then joins the
// widget's signals and slots to the connector ids through which the rest of the program talks to
// it.
void EraseBackgroundToolsWidget::ConnectControls()
{
    using Connector = Util::ObjectsConnector;
    using Ids = VarnelInt::IObjectsConnectorID;
    using Self = EraseBackgroundToolsWidget;
    connect(ui->autoSegmentationButton, &QToolButton::clicked, this, &Self::OnAutoSegmentationClicked);
    // Connected before the constructor emits currentChanged by hand, which is what gives the frame
    // its first visibility.
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this,
            [this](int index) { ui->autoSegmentationFrame->setVisible(index == PAGE_SELECT); });

    ui->brushWidget->SetIncreaseEventName(Ids::BRUSH_SIZE_CHANGED, true);
    ui->brushWidget->SetConstraint(10, 100);
    ui->smoothContourSlider->SetConstraint(0, 10);
    UpdateInstrumentsNames();

    // The group makes plus and minus exclusive. An id of -1 lets Qt assign one; the handler does
    // not use ids.
    auto* lassoGroup = new QButtonGroup(this);
    lassoGroup->addButton(ui->lassoPlusButton, -1);
    lassoGroup->addButton(ui->lassoMinusButton, -1);
    // The mode belongs to the hidden activator, so a click on plus or minus is passed on to it.
    // The flag tells the activator's own handler where the click came from; without it, that
    // handler would check plus and undo a click on minus.
    connect(lassoGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), [this](QAbstractButton*) {
        LASSO_CLICK_IN_PROGRESS = true;
        const FlagGuard clear{LASSO_CLICK_IN_PROGRESS};
        d->magneticLassoActivator->click();
        // A button emits toggled only when its state changes. Sending the present state again
        // tells the receivers of the minus signal, registered below, which kind of lasso has just
        // been activated.
        emit ui->lassoMinusButton->toggled(ui->lassoMinusButton->isChecked());
    });
    // A lasso activated by any route other than the two buttons starts as a plus lasso.
    connect(d->magneticLassoActivator, &QToolButton::clicked, [this] {
        if (!LASSO_CLICK_IN_PROGRESS)
            ui->lassoPlusButton->setChecked(true);
    });
    // A new tab brings its own default tool: tab 0 the foreground brush, the other the plus lasso.
    // Clicking the button switches the paint mode too, so the tab and the mode stay together.
    connect(ui->selectionTabWidget, &RejectableTabWidget::currentTabChanged, this, [this](int index) {
        d->lastSelectButton = index != 0 ? ui->lassoPlusButton : ui->brushForegroundButton;
        d->lastSelectButton->click();
        Guarded("Updating the selection buttons", [this] { UpdateSelectionButtons(); });
    });
    // Direct, because the handler answers by writing event.accepted, which the sender reads once
    // the signal returns.
    connect(ui->selectionTabWidget, &RejectableTabWidget::currentTabChanging, this,
            &Self::OnBeforeSelectionTabIndexChanged, Qt::DirectConnection);

    Connector::RegisterEmitter(VarnelLasso::IObjectsConnectorID::MAGNETIC_LASSO_MINUS_ACTIVATED, ui->lassoMinusButton,
                               &QToolButton::toggled);
    Connector::RegisterEmitter(VarnelLasso::IObjectsConnectorID::MAGNETIC_LASSO_RESET_ALL, this, &Self::resetLasso);

    connect(ui->eraseBrushButton, &QToolButton::toggled, this, &Self::UpdateInstrumentsNames);
    connect(ui->resetSelectionButton, &QToolButton::clicked, this, &Self::OnResetSelectionButtonClicked);
    connect(ui->adjustEdgesBtn, &QToolButton::clicked, this, [this] {
        emit setWorkspaceFocus(true);
        // Puts the step off to the next pass of the event loop, after this click and the focus
        // change have been handled. With this widget as context, the call is dropped if the widget
        // is gone by then.
        QTimer::singleShot(0, this, [this] { Guarded("Going to the edge step", [this] { GoToEdgeStep(); }); });
    });
    for (QToolButton* button : {ui->maskForegroundButton, ui->maskBackgroundButton, ui->refineEdgeButton})
        connect(button, &QToolButton::clicked, this, &Self::drawingToolReady);
    // The reverse of the tab handler above: activating the lasso shows its tab. Setting the tab
    // that is already current should change nothing, which is what ends the circle of clicks.
    connect(d->magneticLassoActivator, &QToolButton::clicked, this,
            [this] { ui->selectionTabWidget->setCurrentIndex(1); });
    for (QToolButton* button : {ui->brushForegroundButton, ui->brushBackgroundButton, ui->eraseBrushButton})
        connect(button, &QToolButton::clicked, this, [this] {
            ui->selectionTabWidget->setCurrentIndex(0);
            // Choosing a brush announces the slider's value again, so the contour is smoothed by
            // what the page shows.
            emit setSmoothContours(ui->smoothContourSlider->GetValue());
        });
    connect(ui->smoothContourSlider, &AbstractSliderWidget::valueChanging, this, &Self::setSmoothContours,
            Qt::DirectConnection);
    connect(ui->smoothContourSlider, &AbstractSliderWidget::valueChangeFinished, this, &Self::setSmoothContoursFinished,
            Qt::DirectConnection);
    // Remembered for a lasso shape that is still empty and so cannot say itself whether it is plus
    // or minus; see HandleChangeShapeItemInternal.
    connect(ui->lassoPlusButton, &QToolButton::clicked, [this] { d->lastLassoButton = ui->lassoPlusButton; });
    connect(ui->lassoMinusButton, &QToolButton::clicked, [this] { d->lastLassoButton = ui->lassoMinusButton; });

    // The size hotkeys start on this slider, as the mask brush is the first edge tool.
    // OnAdjustEdgeButtonClicked hands them to the refining brush's slider and back.
    ui->brushSizeAdjustEdgeWidget->SetIncreaseEventName(Ids::BRUSH_SIZE_CHANGED, true);
    ui->brushSizeAdjustEdgeWidget->SetConstraint(10, 100);
    ui->brushSmoothAdjustEdgeWidget->SetConstraint(0, 100);
    ui->brushSizeRefineEdgeWidget->SetConstraint(10, 100);
    connect(ui->removeBackgroundBtn, &QToolButton::clicked,
            [this] { Guarded("Going to the background step", [this] { GoToBackgroundStep(); }); });

    ui->toolButtonImage->hide();
    ui->adaptSlider->setEnabled(false);
    ui->smoothSlider->SetConstraint(0, 30)->SetPageStep(5);
    ui->morphSlider->SetConstraint(-3, 3)->SetPageStep(1);
    ui->adaptSlider->SetConstraint(0, 100)->SetValue(0);
    QToolButton* const colourButtons[] = {ui->toolButtonTransparent, ui->toolButtonColor1, ui->toolButtonColor2,
                                          ui->toolButtonColor3};
    // The id is also the index into PAD_COLORS, so the buttons must stay in the order of that
    // array. Ids 4 and 5, given out below, belong to the custom colour and the image.
    for (int id = 0; id < 4; ++id) {
        StyleSwatch(colourButtons[id], PAD_COLORS[std::size_t(id)]);
        d->backgroundButtons.addButton(colourButtons[id], id);
    }
    ui->colorPicker->AddColorButtonToGroup(&d->backgroundButtons, 4);
    d->backgroundButtons.addButton(ui->toolButtonImage, 5);

    ui->colorPicker->SetPolicy(ColorPickerWidget::Checkable);
    // The value is in alpha, red, green, blue order: fully opaque, with red 179, green 141 and
    // blue 247.
    ui->colorPicker->SetColor(QColor::fromRgba(0xFFB38DF7));
    ui->colorPicker->SetDefaultColor(QColor::fromRgba(0xFFB38DF7));
    UpdateCustomColorToolTip();
    ui->toolButtonImage->SetPaintBeforeStyling(false);
    ui->toolButtonImage->SetupGrid(1, 1, QMargins(12, 12, 12, 12), 0);
    ConnectBackgroundControls();

    Connector::RegisterEmitter(Ids::EDIT_MENU_ACTION_COPY_ENABLE, this, &Self::copyEnabled);
    Connector::RegisterEmitter(Ids::THROW, this, &Self::throwEvent);
    Connector::RegisterEmitter(Ids::COPY_FRAME_TO_CLIPBOARD, this, &Self::copyFrameToClipboard);
    Connector::RegisterEmitter(Ids::SET_WORKSPACE_FOCUS, this, &Self::setWorkspaceFocus);
    Connector::RegisterEmitter(Ids::ADD_HELP_ACTION, this, &Self::addAction);
    Connector::RegisterEmitter(Ids::REMOVE_HELP_ACTION, this, &Self::removeAction);
    Connector::RegisterEmitter(REMOVE_BACKGROUND_SET_PAD_COLOR, this, &Self::setPadColor);
    Connector::RegisterEmitter(REMOVE_BACKGROUND_UPDATE_CONTOUR, this, &Self::updateContours);
    Connector::RegisterEmitter(REMOVE_BACKGROUND_READY_FOR_SETUP, this, &Self::drawingToolReady, true);
    Connector::RegisterEmitter(REMOVE_BACKGROUND_SET_SMOOTH_CONTOURS, this, &Self::setSmoothContours);
    Connector::RegisterEmitter(REMOVE_BACKGROUND_SET_SMOOTH_CONTOURS_FINISHED, this, &Self::setSmoothContoursFinished);
    Connector::RegisterReceiver(Ids::REQUEST_TOOL_CHANGE, this, &Self::OnRequestToolChange);
    Connector::RegisterReceiver(Ids::ACTIVATE_TOOL_WIDGET, this, &Self::OnCurrentToolsChanged);
    Connector::RegisterReceiver(Ids::REQUEST_SAVE, this, &Self::OnRequestSave);
    Connector::RegisterReceiver(Ids::SAVE_FILE_BEFORE, this, &Self::OnSaveFileBefore);
    Connector::RegisterReceiver(Ids::EDIT_MENU_ACTION_TRIGGERED, this, &Self::OnEditMenuActionTriggered);
    Connector::RegisterReceiver(Workspace::IObjectsConnectorID::PUSH_WORKSPACECONTROLLER, this,
                                &Self::OnPushWorkspaceController);
}

// The widget's generated texts are renewed first, since the calls after it set texts that are
// chosen in code and would otherwise be overwritten or stay in the old language.
void EraseBackgroundToolsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    UpdateCustomColorToolTip();
    UpdateInstrumentsNames();
    UpdateCaption();
}

void EraseBackgroundToolsWidget::UpdateInstrumentsNames()
{
    // One slider serves the three selection brushes, so its name follows the eraser's state. That
    // is why the eraser's toggled signal is connected to this method.
    ui->brushWidget->setAccessibleName(ui->eraseBrushButton->isChecked() ? tr("Erase Size:") : tr("Brush Size:"));
    d->guideAction->setText(tr("Show background remove guide"));
    // The buttons that show an icon and no text are named by their tool tips.
    ui->backButton->setToolTip(tr("Back to the previous step"));
    ui->autoSegmentationHelpButton->setToolTip(tr("About the automatic selection"));
    ui->toolButtonImage->setToolTip(tr("Use the chosen image as the new background"));
    for (QToolButton* anchor : {ui->helpInvisibleAncor1, ui->helpInvisibleAncor2, ui->helpInvisibleAncor3,
                                ui->helpInvisibleAncor4, ui->helpInvisibleAncor5})
        anchor->setToolTip(tr("Tip"));
    // The hidden activators of two modes, named for the screen reader's list all the same.
    d->dragImageActivator->setToolTip(tr("Move and resize the cut-out"));
    d->magneticLassoActivator->setToolTip(tr("Magnetic lasso"));
}

void EraseBackgroundToolsWidget::UpdateCaption()
{
    const int page = ui->stackedWidget->currentIndex();
    // The click handler subtracts one from the page index without a check of its own, so the
    // button must stay hidden on the first page.
    ui->backButton->setVisible(page == PAGE_EDGES || page == PAGE_BACKGROUND);
    if (page == PAGE_SELECT)
        ui->captionLabel->setText(tr("1. Select the object"));
    else if (page == PAGE_EDGES)
        ui->captionLabel->setText(tr("2. Adjust edges"));
    else if (page == PAGE_BACKGROUND)
        ui->captionLabel->setText(tr("3. Remove background"));
}

// Moves the panel to another picture, or to none: forget the old choices, read the stored ones,
// move the event registrations over, then bring the page in line with the engine.
void EraseBackgroundToolsWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    // The defaults go in before Deserialize, so a picture with no stored state starts with no
    // background chosen instead of taking over the previous picture's.
    d->color = UNSET_PAD_COLOR;
    d->colorChosen = false;
    d->file.clear();
    d->isImageMode = false;
    d->autoSegmentationRunning = false;
    ui->toolButtonImage->hide();
    const std::shared_ptr<IWorkspaceController> locked = GetWorkspaceController(false);
    // Guarded by itself, so that unreadable stored state does not keep the handlers below from
    // being moved to the new picture.
    if (locked)
        Guarded("Reading the picture's background removal", [&] {
            if (const boost::intrusive_ptr<PictureUtil::ISerializer> state = locked->GetSerializeEngine())
                Deserialize(state);
        });
    // The handlers of the previous picture must not hear of this one.
    d->registration.Bind(controller);
    UnregisterEventHandler(d->controllerStatistics);
    // Cleared before the early return, so that neither the destructor nor the next call
    // unregisters from the old picture's statistics again.
    d->controllerStatistics = nullptr;
    if (!locked)
        return;
    d->controllerStatistics = locked->GetStatisticsEventHandler();
    if (d->controllerStatistics)
        RegisterEventHandler(d->controllerStatistics);
    // A hidden panel is left alone here; it catches up when ACTIVATE_TOOL_WIDGET reaches
    // OnCurrentToolsChanged.
    if (isVisible())
        OnCurrentToolsChanged(GetId());
    // A frame event made by hand lets the panel take up the new picture's step at once, without
    // waiting for the engine's next frame.
    DrawerEventFrame frame;
    frame.file = __FILE__;
    frame.line = __LINE__;
    HandleFrame(frame);
}

// Asks the engine whether the effect is present, not which page is shown, so the answer also holds
// after an undo or a restored session.
bool EraseBackgroundToolsWidget::IsBackgroundReplaced() const
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    return controller && controller->GetVarnelDrawer()->FindEffect(Proc::SettingsEffectRemoveBackground::CLASS_ID);
}

bool EraseBackgroundToolsWidget::IsEdgeStageActive() const
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    if (!controller)
        return false;
    const boost::intrusive_ptr<IPictureCoreDrawer> drawer = controller->GetVarnelDrawer();
    // Without a selection mask there is no edge stage, and the mask's details are not looked at.
    if (!drawer->GetSelectionMask(-1))
        return false;
    const MaskInfo& mask = drawer->GetMaskInfo(-1);
    // The painter's tool id has to match too: a mask that another tool holds in the edge state
    // does not count as this panel's second step.
    return mask.ex.painter && mask.ex.painter->GetToolId() == GetId() && mask.state == MaskInfo::STATE_EDGE;
}

// Checks from the last step back to the first, so a replaced background decides even while an edge
// mask is still there.
int EraseBackgroundToolsWidget::GetEngineStep() const
{
    if (IsBackgroundReplaced())
        return PAGE_BACKGROUND;
    return IsEdgeStageActive() ? PAGE_EDGES : PAGE_SELECT;
}

// During an automatic selection this gives -2, which matches neither tab 0 nor tab 1. The callers
// then skip both branches: the buttons stay disabled and a reset does nothing.
int EraseBackgroundToolsWidget::SelectionMode() const
{
    return d->autoSegmentationRunning ? MODE_AUTO : ui->selectionTabWidget->currentIndex();
}

// Brings the page to the step the engine is in, then refreshes what depends on it and stores the
// state. It runs for the page already shown as well, since marks can change without a change of
// step.
void EraseBackgroundToolsWidget::SetCurrentStep(int step)
{
    if (step != ui->stackedWidget->currentIndex()) {
        // Has to come before setCurrentIndex, which runs OnStepChanged before it returns; that
        // slot reads the flag and sets it back to true. It stands inside the test because an
        // unchanged index emits no signal, and nothing would then set it back.
        d->userStepChange = false;
        ui->stackedWidget->setCurrentIndex(step);
    }
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    if (!controller)
        return;
    if (step == PAGE_SELECT) {
        UpdateSelectionButtons();
        // Read after UpdateSelectionButtons has refreshed the button. Copying is offered for a
        // brush selection that is ready for the next step, not for a lasso or a running automatic
        // selection.
        const bool copy = ui->adjustEdgesBtn->isEnabled() && !d->autoSegmentationRunning &&
                          ui->selectionTabWidget->currentIndex() == 0;
        emit copyEnabled(copy ? MenuActionCopy : MenuActionNone);
        emit updateContours();
    } else if (step == PAGE_BACKGROUND) {
        emit setWorkspaceFocus(true);
        ReadBackgroundBack();
    }
    if (const boost::intrusive_ptr<PictureUtil::ISerializer> state = controller->GetSerializeEngine())
        Serialize(state);
}

// Runs for each change of page, whoever caused it. Clicking the remembered tool is common to both
// cases; taking the snapshot and applying the background are kept for the user's own steps, as the
// engine has already done its part otherwise.
void EraseBackgroundToolsWidget::OnStepChanged(int step)
{
    // Its destructor runs after the guarded work, whether that succeeded or not, so the next
    // change starts as a user's step and knows the page it comes from. The work itself still sees
    // the old values of both fields.
    struct Leave
    {
        Private& d;
        int step;
        ~Leave()
        {
            d.userStepChange = true;
            d.prevStep = step;
        }
    } leave{*d, step};
    Guarded("Changing the step", [&] {
        UpdateCaption();
        if (step == PAGE_SELECT) {
            d->lastSelectButton->click();
            // The user went back while the engine still holds the edge mask: the marks saved on
            // the way forward are put back, so the selection can be continued where it was left.
            if (IsEdgeStageActive() && selectionSnapshot)
                selectionSnapshot->Restore(*GetWorkspaceController(true));
            d->autoSegmentationRunning = false;
        } else if (step == PAGE_EDGES) {
            // Taken on the user's way forward only. Coming back from the background page, prevStep
            // is PAGE_BACKGROUND and the older snapshot is kept, so a further step back still
            // finds the marks from before the edge work.
            if (d->prevStep == PAGE_SELECT && d->userStepChange)
                selectionSnapshot = SelectionSnapshot::Take(*GetWorkspaceController(true)->GetVarnelDrawer());
            d->lastEdgeButton->click();
            // True when the user returns from the background page: the replaced background is
            // taken out again so that the edges can be worked on.
            if (IsBackgroundReplaced()) {
                const OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
                ResetEngineState(true);
            }
        } else if (step == PAGE_BACKGROUND) {
            d->dragImageActivator->click();
            // When the engine caused the change, the background is already in place and applying
            // it again would be a second edit. With no colour chosen yet, the user's step starts
            // from a transparent background.
            if (d->userStepChange)
                ApplyBackground(d->isImageMode, d->colorChosen ? d->color : TRANSPARENT_COLOR, d->file);
        }
    });
}

// Throws when a call inside fails, so callers wrap it in Guarded.
void EraseBackgroundToolsWidget::GoToEdgeStep()
{
    ui->stackedWidget->setCurrentIndex(PAGE_EDGES);
    // The page has already moved on, so the finished step is named outright instead of being read
    // from the stacked widget.
    GetWorkspaceController(true)->GetStatisticsEventHandler()->TrackOnceEventString(
        Stats::NAME_BACKGROUND_RM_STEP1 + Stats::SUFFIX_APPLIED, FillStepStatistics(PAGE_SELECT));
}

void EraseBackgroundToolsWidget::GoToBackgroundStep()
{
    ui->stackedWidget->setCurrentIndex(PAGE_BACKGROUND);
    GetWorkspaceController(true)->GetStatisticsEventHandler()->TrackOnceEventString(
        Stats::NAME_BACKGROUND_RM_STEP2 + Stats::SUFFIX_APPLIED, FillStepStatistics(PAGE_EDGES));
}

ParamListString EraseBackgroundToolsWidget::FillStepNumberStatistics() const
{
    // Steps are counted from one: page index 0 is reported as "1".
    return {{Stats::KEY_BACKGROUND_RM_STEP_NUMBER, std::to_string(ui->stackedWidget->currentIndex() + 1)}};
}

// Enables Next and Reset from what the engine holds, not from what was clicked, so they are also
// right after undo. It leaves them alone on the other pages.
void EraseBackgroundToolsWidget::UpdateSelectionButtons()
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    if (!controller || ui->stackedWidget->currentIndex() != PAGE_SELECT)
        return;
    const boost::intrusive_ptr<IPictureCoreDrawer> drawer = controller->GetVarnelDrawer();
    bool next = false;
    bool reset = false;
    const int mode = SelectionMode();
    if (mode == 0) {
        const bool background = drawer->HasMarks({Brush::INDEX_SELECT_BACKGROUND});
        const bool foreground = drawer->HasMarks({Brush::INDEX_SELECT_FOREGROUND});
        // Next needs both kinds of marks, Reset either one. With foreground marks alone, next is
        // false and reset true.
        next = background && foreground;
        if (background || foreground) {
            const boost::intrusive_ptr<ISettingsPainter>& painter = drawer->GetMaskInfo(-1).ex.painter;
            // Another tool's painter: leave the buttons as they are.
            if (!painter || painter->GetToolId() != GetId())
                return;
            // Takes the contour smoothness from the engine's painter into the slider, so an undone
            // or restored value shows, and announces it to the listeners.
            if (const auto* selection = dynamic_cast<const SettingsPainterSelCommonRemoveBackground*>(painter.get())) {
                ui->smoothContourSlider->SetValue(selection->GetSmoothBoundary());
                emit setSmoothContours(selection->GetSmoothBoundary());
            }
            reset = true;
        }
    } else if (mode == 1) {
        // One visible lasso is enough for Reset; hidden ones do not count.
        for (const ShapeInfo& shape : drawer->GetShapes(SHAPE_TYPE_LASSO))
            reset = reset || shape->IsVisible();
        next = drawer->IsLassoSelectionReady(true);
    }
    // While an automatic selection runs neither branch above applies, so both buttons are disabled
    // here.
    ui->adjustEdgesBtn->setEnabled(next);
    ui->resetSelectionButton->setEnabled(reset);
}

void EraseBackgroundToolsWidget::OnBrushButtonClicked()
{
    // Works only as a slot: sender() is null when the method is called directly.
    d->lastSelectButton = qobject_cast<QAbstractButton*>(sender());
}

// Enables the sliders of the chosen edge tool, disables the other's, and moves the size hotkeys
// along. Like the slot above, it depends on sender().
void EraseBackgroundToolsWidget::OnAdjustEdgeButtonClicked()
{
    auto* button = qobject_cast<QAbstractButton*>(sender());
    // Read before the field is overwritten; the comparison below needs the old tool.
    const QAbstractButton* previous = d->lastEdgeButton;
    d->lastEdgeButton = button;
    const bool refine = button == ui->refineEdgeButton;
    const bool wasRefine = previous == ui->refineEdgeButton;
    ui->brushSmoothAdjustEdgeWidget->setEnabled(!refine);
    ui->brushSizeAdjustEdgeWidget->setEnabled(!refine);
    ui->brushSizeRefineEdgeWidget->setEnabled(refine);
    // Changing between the two mask brushes keeps the same slider, so the hotkeys need no change.
    if (refine == wasRefine)
        return;
    // The size hotkeys move the slider the page shows enabled.
    ui->brushSizeAdjustEdgeWidget->SetIncreaseEventName(VarnelInt::IObjectsConnectorID::BRUSH_SIZE_CHANGED, !refine);
    ui->brushSizeRefineEdgeWidget->SetIncreaseEventName(VarnelInt::IObjectsConnectorID::BRUSH_SIZE_CHANGED, refine);
}

// Runs before the tab changes and can still refuse it, so a selection is not lost without a
// question.
void EraseBackgroundToolsWidget::OnBeforeSelectionTabIndexChanged(int, RejectableTabWidget::ChangeEvent& event)
{
    // The Reset button's state doubles as the test for whether there is anything to lose.
    if (!ui->resetSelectionButton->isEnabled())
        return;
    if (!Confirmed(this, tr("Switching the tab will reset the current selection."), tr("Continue"))) {
        event.accepted = false;
        return;
    }
    // The old tab is still current at this point, so SelectionMode names the kind of selection
    // that has to be cleared.
    OnResetSelectionButtonClicked();
}

// Brush marks are reset in the engine directly, while a lasso is cleared through a signal
// registered with the connector. An automatic selection that is still running is not touched.
void EraseBackgroundToolsWidget::OnResetSelectionButtonClicked()
{
    Guarded("Resetting the selection", [this] {
        const int mode = SelectionMode();
        if (mode == 0) {
            GetWorkspaceController(true)->GetVarnelDrawer()->ResetSelection(0);
            CommitForegroundItem();
        } else if (mode == 1)
            emit resetLasso();
    });
}

void EraseBackgroundToolsWidget::OnAutoSegmentationClicked()
{
    Guarded("Selecting the object automatically", [this] {
        // Set before the engine is called, so that events arriving during the call already find
        // the automatic mode.
        d->autoSegmentationRunning = true;
        // A failure leaves no selection pending.
        struct Failure
        {
            bool& running;
            bool done = false;
            ~Failure()
            {
                if (!done)
                    running = false;
            }
        } failure{d->autoSegmentationRunning};
        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
        const boost::intrusive_ptr<IPictureCoreDrawer> drawer = controller->GetVarnelDrawer();
        // Saves the marks before the engine replaces them; OnStepChanged restores from this
        // snapshot when the user returns from the edge step.
        selectionSnapshot = SelectionSnapshot::Take(*drawer);
        Proc::SettingsEffectSegmentation segmentation;
        segmentation.SetAlgorithm(Proc::SettingsEffectSegmentation::Algorithm(0));
        segmentation.SetModelPath(
            PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_LIBRARIES));
        SettingsCore settings;
        settings.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND);
        settings.Effects().push_back(IEffectSettings::CreateEffectSettings(segmentation));
        drawer->ApplyEngineSettings(settings, {});
        // From here on the flag is cleared by HandleFrameInternal or by a return to the first
        // page. Set ahead of the statistics, so a failure there does not end a selection that has
        // been started.
        failure.done = true;
        controller->GetStatisticsEventHandler()->TrackOnceEventString(Stats::NAME_BACKGROUND_RM_AUTO_SELECTION, {});
    });
}

// Follows the engine: works out the step, picks the tool button that fits what the engine now
// holds, moves the page, and clicks the button if the choice has changed.
void EraseBackgroundToolsWidget::HandleFrameInternal(const DrawerEventFrame& event)
{
    if (!isVisible())
        return;
    Guarded("Following the engine", [&] {
        const int step = GetEngineStep();
        // An edge slider's preview comes from beside the window while the user may still drag: the
        // record it would read the values from is the one before the drag, so the sliders keep
        // what the user gave them until the release is recorded.
        if (event.reason == IDrawerEventHandler::FRAME_REASON_PAINT && step == PAGE_BACKGROUND &&
            ui->stackedWidget->currentIndex() == PAGE_BACKGROUND)
            return;
        // Kept for comparison at the end: the button is clicked only if the tool changed, since a
        // click on each frame would activate the tool over and over.
        const QPointer<QAbstractButton> remembered = d->lastSelectButton;
        if (step == PAGE_SELECT) {
            const boost::intrusive_ptr<IPictureCoreDrawer> drawer = GetWorkspaceController(true)->GetVarnelDrawer();
            // Existing lassos call for a lasso button, keeping minus if it was chosen. A selection
            // mask without lassos calls for the foreground brush, unless the user is working with
            // the background brush or the eraser.
            if (!drawer->GetShapes(SHAPE_TYPE_LASSO).empty()) {
                if (d->lastSelectButton != ui->lassoMinusButton)
                    d->lastSelectButton = ui->lassoPlusButton;
            } else if (drawer->GetSelectionMask(-1) && d->lastSelectButton != ui->brushBackgroundButton &&
                       d->lastSelectButton != ui->eraseBrushButton) {
                d->lastSelectButton = ui->brushForegroundButton;
            }
            // Worked out before the next line clears the flag; in the other order the message
            // would not be shown.
            const bool nothingFound =
                d->autoSegmentationRunning && event.reason == IDrawerEventHandler::FRAME_REASON_NOTHING_FOUND;
            d->autoSegmentationRunning = false;
            if (nothingFound)
                // Not from inside the drawer-event handler: the alert runs its own event loop.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        Util::AlertBox box(Util::AlertBox::Level(0), tr("Attention"),
                                           tr("AutoSegmentation did not find objects."), QMessageBox::Ok, this,
                                           Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
                        const AlertBoxRun run = StyleAlertBox(box, {}, QMessageBox::NoButton);
                        box.setButtonText(QMessageBox::Ok, tr("Ok"));
                        run();
                    },
                    Qt::QueuedConnection);
        }
        SetCurrentStep(step);
        if (ui->stackedWidget->currentIndex() == PAGE_SELECT) {
            if (event.reason == IDrawerEventHandler::FRAME_REASON_SELECTION_FOUND)
                d->lastSelectButton = !d->autoSegmentationRunning && ui->selectionTabWidget->currentIndex() == 1
                                          ? ui->lassoPlusButton
                                          : ui->brushForegroundButton;
            if (d->lastSelectButton != remembered && d->lastSelectButton)
                d->lastSelectButton->click();
        }
    });
}

// Shapes of other tools are ignored. A foreground shape updates the sliders of the background
// page, while a lasso shape brings the selection page and the matching lasso button forward.
void EraseBackgroundToolsWidget::HandleChangeShapeItemInternal(const DrawerEventShapeItem& event)
{
    if (!isVisible() || !event.shape.GetImpl() || event.shape->GetToolId() != GetId())
        return;
    if (event.shape->GetType() == SHAPE_TYPE_FOREGROUND) {
        // A preview's cut-out carries the values of a step the sliders have already passed, and
        // comes from beside the window while the user may still drag: it never sets them back.
        if (event.change == IDrawerEventHandler::CHANGE_PAINT || d->effectPainting)
            return;
        if (const auto* foreground = event.shape->As<ForegroundInfo>())
            ShowForegroundValues(*foreground);
        return;
    }
    if (event.shape->GetType() != SHAPE_TYPE_LASSO || d->autoSegmentationRunning)
        return;
    Guarded("Following the lasso", [&] {
        // For these kinds of change the page is brought up to date, but no lasso button is chosen
        // or clicked.
        if (event.change == IDrawerEventHandler::CHANGE_NONE ||
            event.change == IDrawerEventHandler::CHANGE_HISTORY_RESET ||
            event.change == IDrawerEventHandler::CHANGE_SESSION_RESTORED) {
            SetCurrentStep(PAGE_SELECT);
            return;
        }
        const boost::intrusive_ptr<IPictureCoreDrawer> drawer = GetWorkspaceController(true)->GetVarnelDrawer();
        // A hidden lasso beside a selection mask leaves the page and the chosen tool as they are.
        if (!event.shape->IsVisible() && drawer->GetSelectionMask(-1))
            return;
        const auto* lasso = event.shape->As<LassoInfo>();
        // With no outline to read the sign from, the lasso button the user pressed last decides.
        if (!lasso || lasso->lassos.empty())
            d->lastSelectButton = d->lastLassoButton;
        else {
            // A negative index is taken as 0, and one past the end counts as plus: -1 reads the
            // first lasso, while 3 in a list of three fails the bounds test and selects the plus
            // button.
            const std::size_t current = std::size_t(std::max(0, lasso->currentLasso));
            const bool minus = current < lasso->lassos.size() && lasso->lassos[current].minus;
            d->lastSelectButton = minus ? ui->lassoMinusButton : ui->lassoPlusButton;
        }
        // The button has to be chosen before this call, because a change to the selection page
        // clicks lastSelectButton. The click below covers the case where the page was already
        // shown.
        SetCurrentStep(PAGE_SELECT);
        d->lastSelectButton->click();
    });
}

// Called when a tool becomes active and, for a visible panel, when the picture changes. The page
// is set from the engine before the fitting tool is clicked; the background page needs no click
// here.
void EraseBackgroundToolsWidget::OnCurrentToolsChanged(int index)
{
    if (index != GetId())
        return;
    emit addAction(d->guideAction);
    Guarded("Activating the background removal", [this] {
        const int step = GetEngineStep();
        SetCurrentStep(step);
        d->lastSelectButton = d->autoSegmentationRunning || ui->selectionTabWidget->currentIndex() != 1
                                  ? ui->brushForegroundButton
                                  : ui->lassoPlusButton;
        if (step == PAGE_SELECT)
            d->lastSelectButton->click();
        else if (step == PAGE_EDGES)
            d->lastEdgeButton->click();
    });
    // Guarded apart from the step above, so a failure there does not keep the guide from being
    // shown.
    Guarded("Showing the background removal guide", [this] { ShowGuide(false); });
}

// Asks before another tool takes over, and drops the work if the user agrees. Refusing sets
// response.allowed to false and leaves the picture untouched.
void EraseBackgroundToolsWidget::OnRequestToolChange(RequestResponse& response)
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    if (!isVisible() || !controller)
        return;
    bool cancelled = false;
    try {
        const boost::intrusive_ptr<IPictureCoreDrawer> drawer = controller->GetVarnelDrawer();
        const int page = ui->stackedWidget->currentIndex();
        // Beyond the first page there is work to lose in any case. On the first page it takes
        // either marks held by this tool's own painter or a lasso.
        bool loses = page != PAGE_SELECT;
        if (!loses) {
            const boost::intrusive_ptr<ISettingsPainter>& painter = drawer->GetMaskInfo(-1).ex.painter;
            loses = (drawer->HasMarks({Brush::INDEX_SELECT_FOREGROUND, Brush::INDEX_SELECT_BACKGROUND}) && painter &&
                     painter->GetToolId() == GetId()) ||
                    !drawer->GetShapes(SHAPE_TYPE_LASSO).empty();
        }
        if (loses) {
            const bool paste = response.reason == 2;
            const QString text = page == PAGE_BACKGROUND ? (paste ? tr("Pasting the image will discard all changes.")
                                                                  : tr("Leaving the tab will discard all changes."))
                                                         : (paste ? tr("Pasting the image leads to loss of selection.")
                                                                  : tr("Leaving the tab leads to loss of selection."));
            if (!Confirmed(this, text, tr("Continue"))) {
                response.allowed = false;
                cancelled = true;
            } else {
                // Taken before the page is set back below; afterwards it would report step 1
                // whatever page the user left from.
                const ParamListString step = FillStepNumberStatistics();
                Publish(&IStatisticsEventHandler::TrackEventString, Stats::NAME_BACKGROUND_RM + Stats::SUFFIX_RESETED,
                        step);
                if (page == PAGE_BACKGROUND) {
                    // The effect goes before the page is set back, as the engine would otherwise
                    // still count as being in the background step.
                    ResetEngineState(false);
                    SetCurrentStep(PAGE_SELECT);
                }
                // The cut-out resets to the marks it was cut from: those go too, or the next tool shows them.
                drawer->ResetSelection(0);
                emit resetLasso();
            }
        }
    } catch (...) {
        // A failure is reported but does not refuse the change: response.allowed keeps its value
        // and the cut-out is still committed below.
        emit throwEvent(CurrentFailure("Leaving the background removal"));
    }
    if (cancelled)
        return;
    // Its own guard: this runs after a failure too, and must not throw while one is reported.
    Guarded("Committing the cut-out", [this] { CommitForegroundItem(); });
    if (response.allowed)
        emit removeAction(d->guideAction);
}

void EraseBackgroundToolsWidget::OnPushWorkspaceController()
{
    d->userStepChange = false;
    ui->stackedWidget->setCurrentIndex(PAGE_SELECT);
}

void EraseBackgroundToolsWidget::OnRequestSave(RequestResponse& request)
{
    // The save applies the cut-out (below), which ends the step: the user says whether to.
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    // No question is asked when the save has already been refused or when there is no cut-out to
    // apply.
    if (!request.allowed || !controller || controller->GetVarnelDrawer()->CountShapes(SHAPE_TYPE_FOREGROUND) == 0)
        return;
    if (!Confirmed(this, tr("Saving the photo applies the new background."), tr("Apply and save")))
        request.allowed = false;
}

void EraseBackgroundToolsWidget::OnSaveFileBefore()
{
    // The saved file holds the background the user sees.
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    // The user's consent was asked for in OnRequestSave; without a foreground shape there is
    // nothing to apply and the file is saved as it is.
    if (controller && controller->GetVarnelDrawer()->CountShapes(SHAPE_TYPE_FOREGROUND) > 0)
        OnApply();
}

void EraseBackgroundToolsWidget::OnEditMenuActionTriggered(MenuActionType type)
{
    if (!isVisible() || type != MenuActionCopy)
        return;
    Guarded("Copying the selection", [this] {
        CutoutRequest request;
        request.indexes = {Brush::INDEX_SELECT_FOREGROUND, Brush::INDEX_SELECT_FOUND};
        // An empty frame sends nothing, so the clipboard keeps what it had.
        if (const boost::intrusive_ptr<const Proc::IDataVideo> frame =
                GetWorkspaceController(true)->GetVarnelDrawer()->GetCutoutFrame(request))
            emit copyFrameToClipboard(frame);
    });
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
