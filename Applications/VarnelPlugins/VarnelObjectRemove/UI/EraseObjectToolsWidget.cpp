/*
 * Runs the panel that marks an object and removes it from the photo. Clicking a tool button sets
 * up its paint mode, which asks the panel's factories for brush and painter settings read from the
 * sliders, while the panel's own slot shows the fitting sliders and remembers the button. Engine
 * frames come back through Refresh, which enables the controls by whether this tool has a
 * selection. Wand clicks may still be queued, so resetting, leaving and removing wait for them
 * first.
 */
#include "EraseObjectToolsWidget.h"

#include "ui_EraseObjectToolsWidget.h"

#include <VarnelObjectRemove/CloneSourceModifier.h>
#include <VarnelObjectRemove/DrawingTools/WandClicks.h>

#include <VarnelUtil/DrawingTools/BrushSettings.h>
#include <VarnelUtil/UI/Widgets/InfoTipWidget.h>
#include <VarnelUtil/Utils/LongOperation.h>
#include <VarnelUtil/Utils/QtDialogs.h>
#include <VarnelUtil/Utils/SlotFailure.h>
#include <VarnelUtil/Workspace/WorkspaceEventRegistration.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IRequestManager.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PaintTools.h>
#include <Interfaces/PropertyConstants.h>

#include <Application/Application.h>
#include <Application/URLKeys.h>
#include <EffectParams/SettingsEffectInpaint.h>
#include <EffectParams/SettingsEffectMorphology.h>
#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/EffectsSettings.h>
#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/SettingsPainterClone.h>
#include <PictureCore/SettingsPainterSel.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QPushButton>

#include <glog/logging.h>

#include <array>
#include <map>
#include <sstream>

namespace Zantro::Varnel::VarnelObjectRemove {

using PictureCore::IStatisticsEventHandler;

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP entries below. Those only mark the strings for
// extraction; the lookup happens later with this context, and under another one it would not find
// their translations.
const char* const CAPTION_CONTEXT = "Zantro::Varnel::VarnelObjectRemove::EraseObjectToolsWidget";
// Size slider captions by index.
const std::array<const char*, 3> CAPTIONS = {
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelObjectRemove::EraseObjectToolsWidget", "Brush size:"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelObjectRemove::EraseObjectToolsWidget", "Eraser size:"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelObjectRemove::EraseObjectToolsWidget", "Stamp size:")};
// Bits, so that one mode can show several sliders: the stamp's SIZE_SLIDER | BLUR_SLIDER is 1 | 4
// = 5, which leaves the wand slider hidden. A mask of 0, as the lasso uses, hides all three.
enum SliderMask : int
{
    SIZE_SLIDER = 1,
    WAND_SLIDER = 2,
    BLUR_SLIDER = 4,
};
const QPoint TIP_OFFSET(10, -7);
// The RequestResponse reason that gets the warning about pasting; any other reason gets the one
// about leaving the tab.
constexpr int PASTE_REASON = 2;

// The clone stamp's info tip.
class StampToolTipProvider : public QObject, public virtual IToolTipProvider
{
public:
    explicit StampToolTipProvider(QObject* parent) : QObject(parent) {}

    // The key's name is read each time the text is asked for, not stored. One arg call fills both
    // places, since it replaces every %1.
    QString GetToolTipText() override
    {
        return QCoreApplication::translate("DrawingToolClone",
                                           "Hold down the %1 key and left-click on the area you want to clone. Then, "
                                           "release the %1 key and paint over the area you want to erase.")
            .arg(CloneSourceModifier::Current().name);
    }
    QString GetAnimationPath() const override
    {
        return QStringLiteral(":/VarnelObjectRemove/ToolTip/StampToolTip.gif");
    }
    std::string GetToolTipName() override { return "StampToolTipProviderSettings"; }
};

} // namespace

// What one mode shows: the visible sliders, and for a captioned slider its index in CAPTIONS.
// Holding an index instead of the text lets a language change translate the caption again.
struct EraseObjectToolsWidget::SliderLayout
{
    int visibleMask = SIZE_SLIDER;
    std::map<AbstractSliderWidget*, int> captions;
};

struct EraseObjectToolsWidget::Impl
{
    // The panel is already a constructed QWidget here, because bases are initialised before the
    // member d, so setupUi can give it children.
    explicit Impl(EraseObjectToolsWidget* panel) : registration(panel) { ui.setupUi(panel); }

    Ui::EraseObjectToolsWidget ui;
    SliderLayout sliderLayout;
    // The button to click again when the tool is opened or another image is bound. It can be null
    // after a lasso choice, so it is checked before use.
    QAbstractButton* currentToolButton = nullptr;
    // Set only while the eraser is chosen: the tool to go back to once there is nothing left to
    // erase.
    QAbstractButton* previousToolButton = nullptr;
    WorkspaceEventRegistration registration;

    // The sliders kept in the user settings, with their defaults.
    std::vector<std::pair<AbstractSliderWidget*, int>> Stored()
    {
        // Each default lies within the range the constructor sets for its slider, such as 15
        // within 10 to 100 for the sensitivity.
        return {{ui.diameterWidget, 25}, {ui.wandWidget, 90}, {ui.blurWidget, 30}, {ui.sensitivityWidget, 15}};
    }
};

// Turns the colour difference, 1 to 100, into a sensitivity that falls from 100 to 10: the more
// difference is allowed, the less sensitive the wand. 1 gives 100 + 0 / 99 = 100, and 100 gives
// 100 - 8910 / 99 = 10. The default 90 gives 100 - 8010 / 99 = 100 - 80 = 20, as integer division
// drops the fraction toward zero.
int EraseObjectToolsWidget::WandSensitivity(int colorDifference)
{
    return 100 + (90 - 90 * colorDifference) / 99;
}

EraseObjectToolsWidget::EraseObjectToolsWidget(const std::weak_ptr<IPaintTool>& paintTool, QWidget* parent,
                                               Qt::WindowFlags flags)
    : QWidget(parent, flags), ToolWidget(PictureCore::IToolsId::OBJECT_REMOVE, paintTool),
      d(std::make_unique<Impl>(this))
{
    auto& ui = d->ui;
    ui.lassoButton->AddLassoRows();
    FilePaintModes();
    ui.diameterWidget->SetIncreaseEventName(VarnelInt::IObjectsConnectorID::BRUSH_SIZE_CHANGED, true);
    ui.diameterWidget->SetConstraint(10, 100);
    ui.wandWidget->SetConstraint(1, 100);
    ui.blurWidget->SetConstraint(0, 100);
    ui.sensitivityWidget->SetConstraint(10, 100);
    // After the ranges, so that stored values go into sliders that already have their limits, and
    // before the connections, so that loading the wand's value does not set up the wand mode.
    LoadSettings();
    UpdateToolTips();
    // The brush is only remembered here, not clicked: its mode is set up when the tool is opened
    // or an image is bound while the panel is visible.
    d->currentToolButton = ui.brushButton;

    connect(ui.brushButton, &QToolButton::clicked, this, [this] { OnBrushButtonClicked(); });
    connect(ui.eraseButton, &QToolButton::clicked, this, [this] { OnEraseButtonClicked(); });
    connect(ui.lassoButton, &LassoSelectionWidget::instrumentActivated, this, [this] { OnLassoToolActivated(); });
    connect(ui.wandButton, &QToolButton::clicked, this, [this] { OnWandButtonClicked(); });
    connect(ui.cloneButton, &QToolButton::clicked, this, [this] { OnCloneButtonClicked(); });
    connect(ui.clearSelectionButton, &QToolButton::clicked, this, [this] { OnResetSelectionClicked(); });
    connect(ui.startButton, &QToolButton::clicked, this, [this] { OnStartErasingClicked(); });
    // A new colour difference sets the wand mode up again with it.
    connect(ui.wandWidget, &AbstractSliderWidget::valueChanging, ui.wandButton, [this](int value) {
        // Clicks made under the old colour difference land before the painter is set up with the
        // new one.
        SettleWandClicks();
        // Emitting the signal reaches everything connected to the button without a real click. The
        // checked argument is false only for 0, which lies below the slider's range.
        emit d->ui.wandButton->clicked(value != 0);
    });

    auto* tip = new InfoTipWidget(this, ui.baseHintInvisibleButton, ui.baseHintToolButton, true, false);
    tip->SetTipOffset(TIP_OFFSET.x(), TIP_OFFSET.y());
    ui.baseHintToolButton->Setup(tip, true, IStatisticsEventHandler::VAL_HINT_NAME_OBLECT_RM);

    using Util::ObjectsConnector;
    using Ids = VarnelInt::IObjectsConnectorID;
    using Self = EraseObjectToolsWidget;
    // The panel is joined to the rest of the program by ids. The receivers come after the widgets
    // are built, because their slots use them.
    ObjectsConnector::RegisterEmitter(Ids::TRACK_EVENT_STRING, this, &Self::trackEventString, false);
    ObjectsConnector::RegisterEmitter(Ids::EDIT_MENU_ACTION_COPY_ENABLE, this, &Self::copyEnabled, false);
    ObjectsConnector::RegisterEmitter(Ids::COPY_FRAME_TO_CLIPBOARD, this, &Self::copyFrameToClipboard, false);
    ObjectsConnector::RegisterReceiver(Ids::REQUEST_TOOL_CHANGE, this, &Self::OnRequestToolChange, false);
    ObjectsConnector::RegisterReceiver(Ids::ACTIVATE_TOOL_WIDGET, this, &Self::OnCurrentToolsChanged, false);
    ObjectsConnector::RegisterReceiver(Ids::EDIT_MENU_ACTION_TRIGGERED, this, &Self::OnEditMenuActionTriggered, false);
    ObjectsConnector::RegisterReceiver(Ids::UNHANDLED_KEY_EVENT, this, &Self::HandleKeyEvent, false);

    ApplySliderLayout({SIZE_SLIDER, {{ui.diameterWidget, 0}}});
}

EraseObjectToolsWidget::~EraseObjectToolsWidget()
{
    // First: the engine must not reach a panel being destroyed.
    d->registration.Unbind();
    // The sliders still exist in the destructor's body; they go later, with the QWidget base.
    SaveSettings();
}

// Ties each tool button to its paint mode and to a factory for the brush settings. A factory reads
// the sliders when it is called, not when it is filed here. Each call makes a new BrushSettings
// and keeps no pointer to it, so the receiver has to own it.
void EraseObjectToolsWidget::FilePaintModes()
{
    auto& ui = d->ui;
    // Fixes the smoothness and index now but leaves the diameter to be read at the call. The inner
    // lambda copies both numbers, as the outer one's parameters are gone by then.
    const auto brush = [this](int smooth, int index) {
        return [this, smooth, index]() -> IBasePaintBrushSettings* {
            return new BrushSettings(d->ui.diameterWidget->GetValue(), smooth, index);
        };
    };
    const int selection = PictureCore::IPictureCoreBrush::INDEX_SELECT_BACKGROUND;
    GetPaintTool()->AddControlWithSettingsToGroup(ui.brushButton, PaintTools::BRUSH, brush(0, selection));
    GetPaintTool()->AddControlWithPainterSettingsToGroup(
        ui.wandButton, PaintTools::WAND, brush(0, selection),
        [this](const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter) {
            // A painter of another type is left as it is.
            auto* wand = dynamic_cast<PictureCore::SettingsPainterSelWand*>(painter.get());
            if (!wand)
                return;
            // The slider is read only when the mode is set up, which is why the constructor sets
            // the wand mode up again on every change of value.
            wand->SetSensitivity(WandSensitivity(d->ui.wandWidget->GetValue()));
            wand->SetMorphologySettings(Proc::SettingsEffectMorphology(Proc::SettingsEffectMorphology::Operation(2), 2,
                                                                       Proc::SettingsEffectMorphology::Kernel(0), 2));
            wand->GetBlender().Initialize(PictureCore::Blender::IBlender::Initializer(
                0, Zantro::Color::Black(Zantro::Color::TRANSPARENT), false));
        });
    GetPaintTool()->AddControlWithSettingsToGroup(ui.eraseButton, PaintTools::ERASE, brush(-1, -1));
    GetPaintTool()->AddControlWithPainterSettingsToGroup(
        ui.cloneButton, PaintTools::CLONE,
        [this]() -> IBasePaintBrushSettings* {
            // The stamp is the only mode whose smoothness comes from a slider; the others pass a
            // fixed number.
            return new BrushSettings(d->ui.diameterWidget->GetValue(), d->ui.blurWidget->GetValue(), -1);
        },
        [](const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter) {
            if (auto* clone = dynamic_cast<PictureCore::SettingsPainterClone*>(painter.get()))
                clone->SetOpacityPct(100);
        });
    // Lasso and polygon do not depend on the sliders: their brush always has diameter 1, and
    // OnLassoToolActivated hides the size slider.
    const auto lassoBrush = []() -> IBasePaintBrushSettings* {
        return new BrushSettings(1, 0, PictureCore::IPictureCoreBrush::INDEX_SELECT_BACKGROUND);
    };
    // The rows are taken by position, so their order in the lasso widget matters: row 0 becomes
    // the lasso and row 1 the polygon.
    const auto& lassos = ui.lassoButton->MenuButtons();
    GetPaintTool()->AddControlWithSettingsToGroup(lassos.at(0), PaintTools::LASSO, lassoBrush);
    GetPaintTool()->AddControlWithSettingsToGroup(lassos.at(1), PaintTools::POLYGON, lassoBrush);
}

// The layout is stored first because UpdateSliderCaptions reads the stored copy, both now and
// after a language change. The sensitivity slider has no bit in the mask, since it sets the
// removal and not a paint mode.
void EraseObjectToolsWidget::ApplySliderLayout(const SliderLayout& layout)
{
    d->sliderLayout = layout;
    d->ui.diameterWidget->setVisible(layout.visibleMask & SIZE_SLIDER);
    d->ui.wandWidget->setVisible(layout.visibleMask & WAND_SLIDER);
    d->ui.blurWidget->setVisible(layout.visibleMask & BLUR_SLIDER);
    UpdateSliderCaptions();
}

// Sets the name that assistive technology reads. A slider without an entry in the layout keeps the
// name it had, and an index outside 0 to 2 makes at() throw instead of reading past the array.
void EraseObjectToolsWidget::UpdateSliderCaptions()
{
    for (const auto& [slider, index] : d->sliderLayout.captions)
        slider->setAccessibleName(QCoreApplication::translate(CAPTION_CONTEXT, CAPTIONS.at(std::size_t(index))));
}

// Choosing the brush clears previousToolButton, so that a later Refresh without a selection does
// not switch back to an older tool.
void EraseObjectToolsWidget::OnBrushButtonClicked()
{
    ApplySliderLayout({SIZE_SLIDER, {{d->ui.diameterWidget, 0}}});
    d->previousToolButton = nullptr;
    d->currentToolButton = d->ui.brushButton;
}

void EraseObjectToolsWidget::OnWandButtonClicked()
{
    // The size slider stays beside the wand's own, as the wand's brush settings read the diameter
    // too.
    ApplySliderLayout({SIZE_SLIDER | WAND_SLIDER, {{d->ui.diameterWidget, 0}}});
    d->previousToolButton = nullptr;
    d->currentToolButton = d->ui.wandButton;
}

void EraseObjectToolsWidget::OnEraseButtonClicked()
{
    // A second click must stop here. Going on would store the eraser as its own previous tool, and
    // Refresh would then return to the eraser once the selection is gone.
    if (d->currentToolButton == d->ui.eraseButton)
        return;
    ApplySliderLayout({SIZE_SLIDER, {{d->ui.diameterWidget, 1}}});
    d->previousToolButton = d->currentToolButton;
    d->currentToolButton = d->ui.eraseButton;
}

void EraseObjectToolsWidget::OnCloneButtonClicked()
{
    ApplySliderLayout({SIZE_SLIDER | BLUR_SLIDER, {{d->ui.diameterWidget, 2}}});
    d->previousToolButton = nullptr;
    d->currentToolButton = d->ui.cloneButton;
    RunLogged("Showing the clone stamp's tip", [this] { ShowStampInfoTip(); });
}

void EraseObjectToolsWidget::OnLassoToolActivated()
{
    ApplySliderLayout({0, {}});
    d->previousToolButton = nullptr;
    // The row chosen in the menu is remembered, not the selector around it, so clicking it later
    // brings back the same lasso or polygon mode.
    d->currentToolButton = d->ui.lassoButton->GetCurrentControl().data();
    UpdateToolTips();
}

void EraseObjectToolsWidget::ShowStampInfoTip()
{
    const std::shared_ptr<IPaintTool> tool = GetPaintTool();
    // Coming back from a comparison is no new choice of the stamp.
    if (!tool->IsModeRestorable(tool->GetPreviousMode()))
        return;
    auto* provider = new StampToolTipProvider(this);
    auto* tip = new InfoTipWidget(provider, d->ui.baseHintInvisibleButton, nullptr, true, false);
    tip->setObjectName(QStringLiteral("stampInfoTip"));
    tip->SetTipOffset(TIP_OFFSET.x(), TIP_OFFSET.y());
    // The tip is still running its own code when it emits this signal, so it is deleted from the
    // event loop and not on the spot.
    connect(tip, &InfoTipWidget::hidden, tip, [tip] { tip->deleteLater(); });
    tip->show(true);
}

// Looked up anew on each call, because the panel can be bound to another image with another scene.
// Null without a controller or a scene, so callers check it.
WandClicks* EraseObjectToolsWidget::Clicks() const
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    QGraphicsScene* scene = controller ? controller->GetScene() : nullptr;
    return scene ? &WandClicks::Of(*scene) : nullptr;
}

void EraseObjectToolsWidget::SettleWandClicks() const
{
    if (WandClicks* clicks = Clicks())
        clicks->Settle();
}

// A mask alone is not enough: the current painter must also carry this panel's id, so a mask under
// another tool's painter does not enable the controls here. Without a controller or a painter the
// answer is false.
bool EraseObjectToolsWidget::HasOwnSelection() const
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    if (!controller)
        return false;
    const auto drawer = controller->GetVarnelDrawer();
    const auto painter = drawer->GetPainter();
    return drawer->GetSelectionMask(-1) && painter && painter->GetToolId() == GetId();
}

// The frame's content is not used; Refresh asks the drawer for the current state.
void EraseObjectToolsWidget::HandleFrameInternal(const DrawerEventFrame&)
{
    RunLogged("Following a new frame", [this] { Refresh(); });
}

// Brings the controls into line with the selection. A hidden panel skips this, so it is called
// again when the tool is opened.
void EraseObjectToolsWidget::Refresh()
{
    if (!isVisible() || !GetWorkspaceController(false))
        return;
    const bool selection = HasOwnSelection();
    for (QWidget* control : std::initializer_list<QWidget*>{d->ui.startButton, d->ui.sensitivityWidget,
                                                            d->ui.eraseButton, d->ui.clearSelectionButton})
        control->setEnabled(selection);
    // The eraser has nothing left to work on, so the tool used before it returns. After wand,
    // eraser and an emptied selection, the current button becomes the wand, the previous one null,
    // and the wand is clicked. The pointer is cleared before the click, so a Refresh caused by
    // that click does not switch again.
    if (d->previousToolButton && !selection) {
        d->currentToolButton = d->previousToolButton;
        d->previousToolButton = nullptr;
        d->currentToolButton->click();
    }
    emit copyEnabled(selection ? MenuActionCopy : MenuActionNone);
}

void EraseObjectToolsWidget::OnResetSelectionClicked()
{
    RunLogged("Resetting the selection", [this] {
        // A click still queued would otherwise land after the reset and bring a selection back.
        SettleWandClicks();
        GetWorkspaceController(true)->GetVarnelDrawer()->ResetSelection(0);
        emit trackEventString(IStatisticsEventHandler::NAME_OBJECT_RM + IStatisticsEventHandler::SUFFIX_RESETED, {});
    });
}

void EraseObjectToolsWidget::OnStartErasingClicked()
{
    RunLogged("Removing the object", [this] {
        Proc::SettingsEffectInpaint inpaint;
        // The sensitivity slider, 10 to 100, becomes the look-up size of the fill, and the same
        // number goes into the statistics as the variation.
        inpaint.SetLookupSize(d->ui.sensitivityWidget->GetValue());
        PictureCore::EffectsSettings settings(
            PictureCore::EffectSettingsImpl<Proc::SettingsEffectInpaint, PictureCore::InpaintSettings>::Create(
                inpaint));
        settings.SetWaitApply(false);
        std::ostringstream variation;
        variation << inpaint.GetLookupSize();
        PictureCore::StatisticSettings statistics(IStatisticsEventHandler::NAME_OBJECT_RM, {});
        statistics.AddSetting(IStatisticsEventHandler::KEY_OBJECT_RM_VARIATION, variation.str());
        settings.SetStatisticSettings(statistics);
        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
        const auto drawer = controller->GetVarnelDrawer();
        // Fetched here on the window's thread, because the first use creates the queue as a child
        // of the scene; the work below runs beside the window.
        WandClicks* clicks = Clicks();
        // One removal per click: the button comes back with the engine's next frame.
        d->ui.startButton->setEnabled(false);
        try {
            // On a camera photo the fill takes seconds: the window keeps painting meanwhile and
            // the progress window can cancel it. It fills the selection of every click made.
            RunLongOperation(*controller, [&] {
                // Finish and not Settle: Settle runs an event loop and changes the cursor, which
                // belongs to the window's thread.
                if (clicks)
                    clicks->Finish();
                drawer->ApplyEffectsSettings(settings, {});
            });
        } catch (const LongOperationCancelled&) {
            // The photo and its marking are as they were: the marking can be erased again.
            Refresh();
        } catch (...) {
            // After a failure no new frame can be counted on to bring the start button back, so it
            // is refreshed here before the error goes on.
            Refresh();
            throw;
        }
    });
}

// Asks the user before the tool is left, but only if this visible panel has marks to lose. The
// response is changed only to refuse; the early returns leave it as the caller set it. The box is
// modal, so the answer is in place when the slot returns.
void EraseObjectToolsWidget::OnRequestToolChange(RequestResponse& response)
{
    RunLogged("Leaving the object-removal tool", [&] {
        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
        if (!isVisible() || !controller)
            return;
        // Before the marks are looked at: a queued click may be the only marking, and without the
        // wait the question would be skipped.
        SettleWandClicks();
        const auto drawer = controller->GetVarnelDrawer();
        if (!drawer->HasMarks({PictureCore::IPictureCoreBrush::INDEX_SELECT_BACKGROUND}))
            return;
        const auto painter = drawer->GetPainter();
        if (!painter || painter->GetToolId() != GetId())
            return;
        const QString text = response.reason == PASTE_REASON ? tr("Pasting the image leads to loss of selection")
                                                             : tr("Leaving the tab leads to loss of selection");
        Util::AlertBox box(Util::AlertBox::Information, tr("Attention"), text, QMessageBox::Ok | QMessageBox::Cancel,
                           this, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        StyleAlertBox(box, {}, QMessageBox::NoButton);
        if (QAbstractButton* ok = box.button(QMessageBox::Ok))
            ok->setText(tr("Continue"));
        // Only Continue gives the marking up; closing the box keeps it, as Cancel does.
        if (box.Exec() != QMessageBox::Ok) {
            response.allowed = false;
            return;
        }
        drawer->ResetSelection(0);
    });
}

void EraseObjectToolsWidget::OnEditMenuActionTriggered(MenuActionType type)
{
    RunLogged("Copying", [&] {
        // The menu action can arrive while the panel is hidden, and then the copy is not this
        // panel's to make.
        if (!isVisible() || type != MenuActionCopy)
            return;
        if (const auto frame = GetWorkspaceController(true)->GetVarnelDrawer()->GetCurrentImage())
            emit copyFrameToClipboard(frame);
    });
}

void EraseObjectToolsWidget::OnCurrentToolsChanged(int index)
{
    RunLogged("Opening the object-removal tool", [&] {
        if (index != GetId())
            return;
        // A click, and not a direct call of the slot, sets up the paint mode along with the
        // sliders. If the eraser was remembered and the selection is gone, the Refresh below goes
        // back to the tool before it.
        if (d->currentToolButton)
            d->currentToolButton->click();
        Refresh();
    });
}

// Return and the keypad's Enter act as the start button, shown pressed for 100 ms. animateClick
// does nothing on a disabled button, so without a selection no removal starts.
void EraseObjectToolsWidget::HandleKeyEvent(QKeyEvent* event)
{
    if (isVisible() && event && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        d->ui.startButton->animateClick(100);
}

void EraseObjectToolsWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    // The base takes the new controller first, since the check and Refresh below ask for it. An
    // empty one ends at that check.
    IWorkspaceUser::SetWorkspaceController(controller);
    // Unregisters from the previous image's controller; its queued events are dropped.
    d->registration.Bind(controller);
    RunLogged("Binding the object-removal tool", [this] {
        if (!GetWorkspaceController(false))
            return;
        // Sets the remembered mode up for the new image. A hidden panel leaves this to
        // OnCurrentToolsChanged.
        if (isVisible() && d->currentToolButton)
            d->currentToolButton->click();
        Refresh();
    });
}

QString EraseObjectToolsWidget::GetToolTipText()
{
    return tr("How to erase objects:");
}

QString EraseObjectToolsWidget::GetAnimationPath() const
{
    return QStringLiteral(":/VarnelObjectRemove/ToolTip/ObjectRemoveToolTip.gif");
}

std::string EraseObjectToolsWidget::GetToolTipName()
{
    return className(this);
}

// A missing address must not cost the user the tip: the caption is set first, and a failed lookup
// is logged and leaves the address empty.
IToolTipProvider::Link EraseObjectToolsWidget::GetLearnMoreUrl() const
{
    Link link;
    link.caption = tr("Detailed instructions");
    try {
        if (const App::Application* application = App::Application::Instance())
            link.url = application->GetUrl(ERASING_OBJECTS_MORE_URL_tooltip);
    } catch (const std::exception& e) {
        LOG(WARNING) << "No address for the object-removal instructions: " << e.what();
    }
    return link;
}

// The class name is the group and each slider's object name is part of the key, just as in
// SaveSettings. Renaming either one loses the stored value, and the default is used.
void EraseObjectToolsWidget::LoadSettings()
{
    if (!settingsManager)
        return;
    const std::string group = className(this);
    for (const auto& [slider, fallback] : d->Stored())
        slider->SetValue(settingsManager->GetInt(
            PictureUtil::Settings::Name(slider->objectName().toStdString(), IRestorable::VALUE, group), fallback));
}

// Called from the destructor, so the values are written when the panel goes. Without a settings
// manager nothing is kept.
void EraseObjectToolsWidget::SaveSettings() const
{
    if (!settingsManager)
        return;
    const std::string group = className(this);
    for (const auto& [slider, fallback] : d->Stored())
        settingsManager->SetInt(
            PictureUtil::Settings::Name(slider->objectName().toStdString(), IRestorable::VALUE, group),
            slider->GetValue());
}

void EraseObjectToolsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // This rewrites the texts of the form, so the captions and tips set from code have to
        // follow it.
        d->ui.retranslateUi(this);
        UpdateSliderCaptions();
        UpdateToolTips();
    }
}

void EraseObjectToolsWidget::UpdateToolTips()
{
    d->ui.cloneButton->setToolTip(
        QCoreApplication::translate("EraseObjectToolsWidget", "Clone stamp: %1+click sets the source to copy from")
            .arg(CloneSourceModifier::Current().name));
    // The picture buttons are named by their tips for assistive technology: the info tip's button
    // with its anchor, and the lasso selector by the lasso it shows.
    const QString hint = tr("How to erase objects");
    d->ui.baseHintToolButton->setToolTip(hint);
    d->ui.baseHintInvisibleButton->setToolTip(hint);
    // The row's button keeps its tip untranslated in a property, and it is translated here each
    // time, so the selector follows both the chosen row and the language.
    if (const QAbstractButton* lasso = d->ui.lassoButton->GetCurrentControl().data())
        d->ui.lassoButton->setToolTip(QCoreApplication::translate(
            "Zantro::Varnel::ToolButtonWithMenu", lasso->property(PropertyConstants::TOOLTIP).toString().toUtf8()));
}

} // namespace Zantro::Varnel::VarnelObjectRemove
