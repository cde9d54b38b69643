/*
 * Builds the photo adjustment panel and ties it to the image engine: selection tools, HDR
 * lighting, automatic adjustment, white balance and a column of effect sliders. A slider gesture
 * travels through a queue of runs to the drawer; frame events come back through SyncWithEngine,
 * which writes the history's values into the sliders, except while runs are pending or into the
 * slider being edited. The current package name, shared with the painters, decides whether the
 * next run continues a look or starts a new one. The queue has to exist before the slider signals
 * are connected and ends before the panel's own state does.
 */
#include "AdjustToolsWidget.h"

#include "AdjustSliderBindings.h"
#include "AutoEnhanceWidget.h"
#include "OneAdjustEffectSettingsWidget.h"
#include "SelectionToolSetups.h"
#include "WhiteBalanceWidget.h"
#include <VarnelAdjust/DrawingTools/SliderRunQueue.h>
#include <VarnelUtil/Utils/SlotFailure.h>

#include <VarnelAdjust/IObjectsConnectorID.h>

#include <VarnelUtil/DownloadingUtil/DownloadableResourceButton.h>
#include <VarnelUtil/DownloadingUtil/InstalledResources.h>
#include <VarnelUtil/DrawingTools/BrushSettings.h>
#include <VarnelUtil/UI/ToolActivator.h>
#include <VarnelUtil/UI/Tools/OverrideCursorGuard.h>
#include <VarnelUtil/UI/Widgets/ClickSlider.h>
#include <VarnelUtil/UI/Widgets/FocusForwarder.h>
#include <VarnelUtil/UI/Widgets/HorizontalLine.h>
#include <VarnelUtil/UI/Widgets/InfoTipWidgetOnceShow.h>
#include <VarnelUtil/UI/Widgets/SelectionToolsWidget.h>
#include <VarnelUtil/UI/Widgets/TooltipInfo.h>
#include <VarnelUtil/UI/Widgets/VerticalScrollArea.h>
#include <VarnelUtil/Utils/LongOperation.h>
#include <VarnelUtil/Utils/QtDialogs.h>
#include <VarnelUtil/Workspace/WorkspaceEventRegistration.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PaintTools.h>

#include <ConfIface/ImplNames.h>
#include <EffectParams/SettingsEffectBalanceLuma.h>
#include <EffectParams/SettingsEffectColorBalanceAuto.h>
#include <EffectParams/SettingsEffectDeepAdjuster.h>
#include <EffectParams/SettingsEffectVibrance.h>
#include <Neural/DownloadableResourse.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <PathTools/PathTools.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/ISettingsPainter.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/SettingsPainterOneInputEffect.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IEffectFactory.h>
#include <ProcIface/IOneInputEffectVideo.h>
#include <ServiceHub/ServiceHub.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace Zantro::Varnel::VarnelAdjust {

namespace {

using namespace PictureCore;

// Stands for both coordinates in BeginPaint and EndPaint when the automatic adjustment is painted,
// as a button click has no stroke position to give.
constexpr int MAX_POS = IPictureCoreDrawerPainter::MAX_POS;
// Has to stay equal to the literal inside the QT_TRANSLATE_NOOP calls: text extraction reads that
// literal, while the lookup at run time uses this constant.
const char* const CONTEXT = "Zantro::Varnel::VarnelAdjust::AdjustToolsWidget";
// Retranslate looks its texts up under this short name, not under CONTEXT. A text moved from one
// context to the other no longer finds its translation.
const char* const FORM_CONTEXT = "AdjustToolsWidget";
const QString DOWNLOAD_ANIMATION = QStringLiteral(":/VarnelAdjust/Background/download/download.gif");
// Goes with a failure of the network stage of the automatic adjustment only; a failure while
// painting the result is reported without it.
const std::string NEUROADJUST_ERROR = "NEUROADJUST_ERROR";

// The plug-in's paint tool, or null once the plug-in dropped it: a window closing drops its
// plug-ins before their panels, which still take the focus as they go.
std::shared_ptr<IPaintTool> PaintToolIfAny(const ToolWidget& panel)
{
    // Only std::logic_error is read as a missing tool. Any other exception still reaches the
    // caller.
    try {
        return panel.GetPaintTool();
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

// The packages SelectEffectPackage can switch to. NONE and RESET are not among them, so a history
// entry carrying either leaves the current package name as it was; CloseEffectPackage sets NONE
// directly.
const std::array<const std::string*, 4>& KnownPackages()
{
    // Holds addresses, not copies, so building the table does not read the strings and cannot
    // depend on the order in which static objects are initialised.
    static const std::array<const std::string*, 4> packages = {
        &IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST,
        &IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_ENHANCE,
        &IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_ENHANCE,
        &IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_WHITE_BALANCE,
    };
    return packages;
}

// Names the two model packs behind the Adjust Automatically button. The caption is only marked for
// translation here and travels untranslated together with CONTEXT. The fields are positional, so
// their order has to follow the Initializer.
DownloadableResourceButton::Initializer AutoAdjustInitializer()
{
    using Item = Proc::DownloadableResourse;
    return {{ModelPack(Item::GetResourceName(Item::DeepAdjuster256)),
             ModelPack(Item::GetResourceName(Item::ImageQualityAssessment))},
            QStringLiteral("Autoadjustment tooltip"),
            DOWNLOAD_ANIMATION,
            true,
            CONTEXT,
            QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Adjust Automatically")};
}

// Same layout as AutoAdjustInitializer, with the three model packs behind HDR lighting.
DownloadableResourceButton::Initializer HdrLightingInitializer()
{
    using Item = Proc::DownloadableResourse;
    return {{ModelPack(Item::GetResourceName(Item::DeepEnhancerJedi)),
             ModelPack(Item::GetResourceName(Item::DeepEnhancerSyth)),
             ModelPack(Item::GetResourceName(Item::DeepHazeDetector256))},
            QStringLiteral("HDR Lighting Tooltip"),
            DOWNLOAD_ANIMATION,
            true,
            CONTEXT,
            QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "HDR Lighting")};
}

} // namespace

// The widgets belong to the Qt parent tree, and this struct merely points at them. They are
// deleted by QWidget's destructor, which runs after this struct is gone.
struct AdjustToolsWidget::Ui
{
    QScrollArea* scrollArea = nullptr;
    SelectionToolsWidget* selectionToolsWidget = nullptr;
    AutoEnhanceWidget* HDRLightingWidget = nullptr;
    DownloadableResourceButton* AutoAdjustButton = nullptr;
    WhiteBalanceWidget* whiteBalanceWidget = nullptr;
    // Filled in by Build, which writes through the address of each member. Until then the pointers
    // must not be used, so CreateAdjustSettings and InitAdjustSliders come after Build.
    AdjustSliders sliders;
    QToolButton* resetButton = nullptr;

    // Creates the whole widget tree and is meant to run once per panel. The texts are set at the
    // very end because Retranslate touches each slider and the reset button.
    void Build(AdjustToolsWidget* panel)
    {
        if (panel->objectName().isEmpty())
            panel->setObjectName(QStringLiteral("AdjustToolsWidget"));
        panel->resize(634, 899);
        auto* layout = new QVBoxLayout(panel);
        layout->setObjectName(QStringLiteral("verticalLayout"));
        layout->setSpacing(12);
        layout->setContentsMargins(0, 8, 6, 12);
        scrollArea = new VerticalScrollArea(panel);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        // The scroll area resizes the content to its viewport, so the geometry given to the
        // content below is merely a starting size.
        scrollArea->setWidgetResizable(true);
        // Has no parent yet; scrollArea->setWidget further down takes ownership of it.
        auto* content = new QWidget();
        content->setObjectName(QStringLiteral("adjustContent"));
        content->setGeometry(0, 0, 626, 838);
        auto* contentLayout = new QVBoxLayout(content);
        contentLayout->setObjectName(QStringLiteral("verticalLayout_6"));
        contentLayout->setSpacing(12);
        contentLayout->setContentsMargins(0, 0, 0, 0);
        selectionToolsWidget = new SelectionToolsWidget(content);
        selectionToolsWidget->setObjectName(QStringLiteral("selectionToolsWidget"));
        contentLayout->addWidget(selectionToolsWidget);
        contentLayout->addWidget(HorizontalLine(content, "line_1"));

        auto* common = new QFrame(content);
        common->setObjectName(QStringLiteral("commonToolsFrame"));
        common->setFrameShape(QFrame::NoFrame);
        common->setFrameShadow(QFrame::Raised);
        auto* commonLayout = new QVBoxLayout(common);
        commonLayout->setObjectName(QStringLiteral("verticalLayout_7"));
        commonLayout->setSpacing(12);
        commonLayout->setContentsMargins(0, 0, 0, 0);
        auto* hdrFrame = new QFrame(common);
        hdrFrame->setObjectName(QStringLiteral("frame"));
        hdrFrame->setFrameShape(QFrame::StyledPanel);
        hdrFrame->setFrameShadow(QFrame::Raised);
        auto* grid = new QGridLayout(hdrFrame);
        grid->setObjectName(QStringLiteral("gridLayout"));
        grid->setSpacing(0);
        grid->setContentsMargins(12, 0, 12, 0);
        HDRLightingWidget = new AutoEnhanceWidget(hdrFrame);
        HDRLightingWidget->setObjectName(QStringLiteral("HDRLightingWidget"));
        HDRLightingWidget->setFrameShape(QFrame::NoFrame);
        HDRLightingWidget->setFrameShadow(QFrame::Plain);
        // Its button fills the outlined box, so that the whole box answers a pointer.
        HDRLightingWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        grid->addWidget(HDRLightingWidget, 0, 0);
        commonLayout->addWidget(hdrFrame);
        commonLayout->addWidget(HorizontalLine(common, "line_4"));
        AutoAdjustButton = new DownloadableResourceButton(common);
        AutoAdjustButton->setObjectName(QStringLiteral("AutoAdjustButton"));
        commonLayout->addWidget(AutoAdjustButton);
        auto* whiteBalanceLayout = new QVBoxLayout();
        whiteBalanceLayout->setObjectName(QStringLiteral("verticalLayout_9"));
        whiteBalanceWidget = new WhiteBalanceWidget(common);
        whiteBalanceWidget->setObjectName(QStringLiteral("whiteBalanceWidget"));
        whiteBalanceLayout->addWidget(whiteBalanceWidget);
        commonLayout->addLayout(whiteBalanceLayout);

        // Makes one block of sliders: each is created as a child of the common frame, stored
        // through the given slot and stacked in the order of the list. A new slider needs an entry
        // here, and also a caption in Retranslate, a range in InitAdjustSliders and a place in the
        // tab order.
        const auto group = [&](const char* layoutName,
                               std::initializer_list<std::pair<OneAdjustEffectSettingsWidget**, const char*>> members) {
            auto* box = new QVBoxLayout();
            box->setObjectName(QString::fromLatin1(layoutName));
            box->setSpacing(6);
            // The -1 margins leave top and bottom to the style; only left and right are fixed.
            box->setContentsMargins(12, -1, 18, -1);
            for (const auto& [slot, name] : members) {
                *slot = new OneAdjustEffectSettingsWidget(common);
                (*slot)->setObjectName(QString::fromLatin1(name));
                box->addWidget(*slot);
            }
            commonLayout->addLayout(box);
        };
        group("verticalLayout_2", {{&sliders.brightness, "brightnessWidget"},
                                   {&sliders.contrast, "contrastWidget"},
                                   {&sliders.saturation, "saturationWidget"}});
        sliders.brightness->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        commonLayout->addWidget(HorizontalLine(common, "line_2"));
        group("verticalLayout_3", {{&sliders.exposure, "exposureWidget"},
                                   {&sliders.highlights, "highlightsWidget"},
                                   {&sliders.shadows, "shadowsWidget"}});
        commonLayout->addWidget(HorizontalLine(common, "line_3"));
        group(
            "verticalLayout_4",
            {{&sliders.sharpen, "sharpenWidget"}, {&sliders.details, "detailsWidget"}, {&sliders.blur, "blurWidget"}});
        commonLayout->addWidget(HorizontalLine(common, "line_7"));
        group(
            "verticalLayout_5",
            {{&sliders.temperature, "temperatureWidget"}, {&sliders.tint, "tintWidget"}, {&sliders.hue, "hueWidget"}});
        contentLayout->addWidget(common);
        // Takes up the spare height, so the controls stay together at the top when the viewport is
        // taller than they are.
        contentLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
        scrollArea->setWidget(content);
        layout->addWidget(scrollArea);

        auto* bottom = new QHBoxLayout();
        bottom->setObjectName(QStringLiteral("horizontalLayout_2"));
        bottom->setSpacing(0);
        bottom->setContentsMargins(6, 0, 0, -1);
        resetButton = new QToolButton(panel);
        resetButton->setObjectName(QStringLiteral("resetButton"));
        // Starts disabled. It is enabled when a run ends on a non-zero value or when
        // SyncWithEngine finds an adjustment in the history.
        resetButton->setEnabled(false);
        resetButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        bottom->addWidget(resetButton);
        layout->addLayout(bottom);
        Retranslate();
    }

    // Runs once from Build and again on each language change, so it may only set texts and
    // properties that can be set repeatedly; slider values stay untouched.
    void Retranslate()
    {
        const auto tr = [](const char* text) {
            return QCoreApplication::translate(FORM_CONTEXT, text);
        };
        // The centred flag goes with the ranges in InitAdjustSliders: sliders running from -100 to
        // 100 or -180 to 180 fill from the middle, while sharpen, details and blur run from 0 to
        // 100 and do not. Changing a range means checking the flag here.
        const auto caption = [&](OneAdjustEffectSettingsWidget* slider, const char* name, bool centred) {
            slider->setAccessibleName(tr(name));
            // The fill tag names a style, never a text to translate.
            if (centred)
                slider->setProperty(ClickSlider::SLIDER_FILL_TYPE_TAG, ClickSlider::SLIDER_FILL_CENTER);
        };
        caption(sliders.brightness, "Brightness", true);
        caption(sliders.contrast, "Contrast", true);
        caption(sliders.saturation, "Saturation", true);
        caption(sliders.exposure, "Exposure", true);
        caption(sliders.highlights, "Highlights", true);
        caption(sliders.shadows, "Shadows", true);
        caption(sliders.sharpen, "Sharpen", false);
        caption(sliders.details, "Детали", false);
        caption(sliders.blur, "Blur", false);
        caption(sliders.temperature, "Temperature", true);
        caption(sliders.tint, "Tint", true);
        caption(sliders.hue, "Hue", true);
        resetButton->setToolTip(tr("Reset all adjustment sliders."));
        resetButton->setText(tr("Reset"));
    }
};

// Besides holding the panel's state, this object is the helper handed by reference to the painter
// set-ups. Through it they read the current package name and whether the next run starts a new
// look.
struct AdjustToolsWidget::Impl : IPainterSettingsProviderHelper
{
    explicit Impl(AdjustToolsWidget* owner) : registration(owner) {}

    // The same widgets as in Ui::sliders, as a plain list for loops. The pointers are not owned.
    std::vector<OneAdjustEffectSettingsWidget*> sliders;
    // The sliders' shared package and adjusters, over this panel's own sliders.
    AdjustEffectSettings adjustSettings;
    // Starts as a function that does nothing, because calling an empty std::function would throw.
    // The constructor replaces it with the real refresh.
    std::function<void()> updatePainterSettings = [] {
    };
    // Read by the painters through GetPackageName. It changes on user actions and also when
    // SyncWithEngine meets a history entry of another known package.
    std::string packageName = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST;
    InfoTipWidgetOnceShow* sliderInfoTip = nullptr;
    // Raised only for the duration of RefreshForNewLook; at other times a run continues the
    // current look.
    bool resetBasicFrameIndex = false;
    // Last state reported by the run queue. While it is true the sliders are ahead of the history,
    // so SyncWithEngine leaves them alone.
    bool adjustmentsPending = false;
    // The slider whose gesture (a drag, a box with the focus) is under way.
    OneAdjustEffectSettingsWidget* editing = nullptr;
    // Made with the panel, ended with it: the runs still queued end first.
    std::unique_ptr<SliderRunQueue> sliderRuns;
    // What the panel is registered with, so that a new controller replaces both.
    WorkspaceEventRegistration registration;
    // The handler this panel registered with, kept so that exactly this one can be unregistered
    // when the controller changes. Null while there is no controller.
    IStatisticsEventHandler* controllerStatistics = nullptr;

    const std::string& GetPackageName() const override { return packageName; }
    bool IsResetBasicFrameIndex() const override { return resetBasicFrameIndex; }

    // Decides between continuing a look and starting one. With ADJUST current, asking for ADJUST
    // again just refreshes the painters; asking for WHITE_BALANCE switches and starts a new look;
    // an empty name keeps ADJUST but starts a new look; an unknown non-empty name changes nothing
    // and does not refresh.
    void SelectEffectPackage(const std::string& name)
    {
        if (name == packageName) {
            updatePainterSettings();
            return;
        }
        const auto& known = KnownPackages();
        const auto found =
            std::find_if(known.begin(), known.end(), [&](const std::string* package) { return *package == name; });
        if (found != known.end())
            packageName = name;
        else if (!name.empty())
            return;
        RefreshForNewLook();
    }

    // After the HDR lighting is applied no package is open: the apply entry lands on the enhanced
    // state instead of continuing the enhancement from the photo before it, and the next
    // enhancement starts a look of its own.
    void CloseEffectPackage()
    {
        // With this name current, even a second request for DEEP_ENHANCE differs from the current
        // package and so takes the new-look path in SelectEffectPackage.
        packageName = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_NONE;
        RefreshForNewLook();
    }

    // The painters once more, told that the next run starts a new look.
    void RefreshForNewLook()
    {
        // The earlier value is kept instead of assuming false, so a nested call does not lower the
        // flag while an outer one still needs it.
        const bool previous = resetBasicFrameIndex;
        resetBasicFrameIndex = true;
        // Puts the flag back when the function is left, also when the refresh throws. The flag has
        // to be up before the update below, since the painters read it during that call.
        struct Restore
        {
            bool& flag;
            bool value;
            ~Restore() { flag = value; }
        } restore{resetBasicFrameIndex, previous};
        updatePainterSettings();
    }
};

// The order of the steps matters. Build creates the widgets the rest refers to, the run queue is
// made before any slot that uses it is connected, and the adjusters are made before
// InitAdjustSliders hands them to the sliders.
AdjustToolsWidget::AdjustToolsWidget(const std::weak_ptr<IPaintTool>& paintTool, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), ToolWidget(IToolsId::ADJUST, paintTool), ui(std::make_unique<Ui>()),
      d(std::make_unique<Impl>(this))
{
    d->sliderInfoTip = new InfoTipWidgetOnceShow(this, this);
    d->sliderInfoTip->SetHideDelay(5000);
    d->sliderInfoTip->SetTipOffset(24, 24);
    // The tip comes with a slider's first new value, while the user goes on typing into the next
    // box: it never takes the window's activation, which would take the box's focus and with it
    // its half-typed text as a value of its own. A tool tip's window is the one kind that no
    // platform activates when it shows.
    d->sliderInfoTip->setWindowFlags((d->sliderInfoTip->windowFlags() & ~Qt::WindowType_Mask) | Qt::ToolTip);
    d->sliderInfoTip->setAttribute(Qt::WA_ShowWithoutActivating);
    ui->Build(this);
    // Does nothing while the panel is hidden or its paint tool is gone. The local shared pointer
    // keeps the tool alive during the call, and a failure is reported as an event, so callers such
    // as RefreshForNewLook need no handling of their own.
    d->updatePainterSettings = [this] {
        const std::shared_ptr<IPaintTool> paintTool = PaintToolIfAny(*this);
        if (!isVisible() || !paintTool)
            return;
        try {
            paintTool->UpdatePainterSettings();
        } catch (...) {
            emit throwEvent(CurrentFailure("Updating the painter"));
        }
    };

    // During construction metaObject() gives this class's own meta object, so the name passed is
    // that of AdjustToolsWidget even if a derived panel is being created.
    ui->selectionToolsWidget->Setup(CreateSelectorSetups(), metaObject()->className());
    // Title and text are marked for extraction only and stay untranslated here; the context goes
    // along with them for the lookup.
    TooltipInfo tip;
    tip.name = QStringLiteral("selectionToolsInfoTip");
    tip.context = CONTEXT;
    tip.title = QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Selection tools");
    tip.text = QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget",
                                 "<html><head/><body>\t\t<style> Caption { font: bold 12px; } </style>\t\t<style> Text "
                                 "{ font: 12px; } </style>\t\t<Caption>Selection tools<br/><br/></Caption>\t\t<Text>"
                                 "Description of selection tools.</Text>\t</body></html>");
    tip.offsetX = 24;
    tip.offsetY = 15;
    tip.toolName = IToolsId::GetToolName(IToolsId::ADJUST);
    tip.statisticName = IStatisticsEventHandler::VAL_HINT_NAME_SELECTION_TOOLS_ADJUST;
    tip.addToMenu = true;
    ui->selectionToolsWidget->SetupTooltip(std::move(tip));

    // Puts the button set-up off until the event loop runs, after the constructor has finished.
    // With the panel as context object, the call is dropped if the panel is destroyed before that.
    QTimer::singleShot(0, this, [this] {
        ui->AutoAdjustButton->Initialize(AutoAdjustInitializer());
        ui->HDRLightingWidget->InitializeDownloadButton(HdrLightingInitializer());
    });
    connect(ui->resetButton, &QToolButton::clicked, this, &AdjustToolsWidget::OnResetClicked);
    // Sharpening a large photo takes about a second: it renders once, when the drag ends.
    ui->sliders.sharpen->SetPreviewOnRelease(true);
    // Needs the selection tools set up above, because each mode is tied to one of their buttons.
    RegisterPaintModes();

    using Connector = Util::ObjectsConnector;
    using Ids = VarnelInt::IObjectsConnectorID;
    Connector::RegisterEmitter(Ids::THROW, this, &AdjustToolsWidget::throwEvent);
    Connector::RegisterEmitter(Ids::SET_WORKSPACE_FOCUS, this, &AdjustToolsWidget::setWorkspaceFocus);
    Connector::RegisterEmitter(VarnelAdjust::IObjectsConnectorID::ADJUST_RECT_RADIUS_CHANGED, this,
                               &AdjustToolsWidget::rectRadiusChanged);
    // The target is looked up through a function, not stored, so the queue reaches the new
    // controller after SetWorkspaceController without being rebuilt.
    d->sliderRuns = std::make_unique<SliderRunQueue>([this] { return TargetOf(GetWorkspaceController(false)); },
                                                     [this](bool pending) { OnAdjustmentsPending(pending); });
    // The receivers are registered after the queue is made, because OnSaveFileBefore dereferences
    // it.
    Connector::RegisterReceiver(Ids::WORKSPACECONTROLLER_EMPTY, this, &AdjustToolsWidget::OnResetToDisabled);
    Connector::RegisterReceiver(Ids::ACTIVATE_TOOL_WIDGET, this, &AdjustToolsWidget::OnCurrentToolsChanged);
    Connector::RegisterReceiver(Ids::REQUEST_TOOL_CHANGE, this, &AdjustToolsWidget::OnRequestToolChange);
    Connector::RegisterReceiver(Ids::SAVE_FILE_BEFORE, this, &AdjustToolsWidget::OnSaveFileBefore);

    AutoEnhanceWidget* hdr = ui->HDRLightingWidget;
    // Serves both starting an enhancement and pressing its intensity slider. If the HDR package is
    // already current, the second call only refreshes the painters, so changing the intensity
    // continues the same look.
    const auto selectDeepEnhance = [this, hdr] {
        d->SelectEffectPackage(hdr->GetPackageName());
    };
    hdr->SetEnhanceStartedCallback(selectDeepEnhance);
    hdr->SetIntensityPressedCallback(selectDeepEnhance);
    hdr->SetApplyCallback([this] { d->CloseEffectPackage(); });

    // Searches the whole widget tree below the panel, so sliders of this type nested in other
    // child widgets are found as well.
    const QList<OneAdjustEffectSettingsWidget*> found = findChildren<OneAdjustEffectSettingsWidget*>();
    d->sliders.assign(found.begin(), found.end());
    d->adjustSettings = CreateAdjustSettings(ui->sliders);
    for (OneAdjustEffectSettingsWidget* slider : d->sliders) {
        // The slider is marked as edited before the package is selected, so a sync set off by that
        // selection already leaves its value alone.
        connect(slider, &AbstractSliderWidget::valueChangeStarted, this, [this, slider] {
            d->editing = slider;
            d->SelectEffectPackage(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST);
        });
        // The box left: it follows the history again.
        connect(slider, &AbstractSliderWidget::valueChangeFinished, this, [this, slider] {
            // Ignores a late finish. If contrast starts before brightness reports its end, the end
            // of brightness must not clear the mark that now belongs to contrast.
            if (d->editing != slider)
                return;
            d->editing = nullptr;
            // Replays the last known queue state. With nothing pending the panel syncs at once;
            // with runs still queued nothing happens here, and the sync comes when the queue
            // reports that it is done.
            OnAdjustmentsPending(d->adjustmentsPending);
        });
        // One gesture is one run: Begin here, a Change for each new value, End when it stops. The
        // three handlers pass the slider itself as the key of the run.
        connect(slider, &OneAdjustEffectSettingsWidget::adjustersSettingsChangeStarted, this, [this, slider] {
            PaintSliderRun("Starting the adjustment", [slider](SliderRunQueue& runs) { runs.Begin(slider); });
        });
        connect(slider, &OneAdjustEffectSettingsWidget::adjustersSettingsChangeInProcess, this,
                [this, slider](const SettingsEffectMaskBlender& blender) {
                    // Capturing by reference is enough because PaintSliderRun calls the function
                    // before it returns; the blender is turned into a package within the signal.
                    PaintSliderRun("Painting the adjustment",
                                   [&](SliderRunQueue& runs) { runs.Change(slider, SliderPackage(blender)); });
                });
        // A run ending on 0 leaves the button as it is, since other sliders may still hold a
        // value. The next sync settles it from all of them.
        connect(slider, &OneAdjustEffectSettingsWidget::adjustersSettingsChangeStopped, this, [this, slider] {
            PaintSliderRun("Ending the adjustment", [slider](SliderRunQueue& runs) { runs.End(slider); });
            // The step is on its way to the history: Reset can take it back at once.
            if (slider->GetValue() != 0)
                ui->resetButton->setEnabled(true);
        });
        connect(slider, &AbstractSliderWidget::valueChanging, this, &AdjustToolsWidget::OnShowSliderInfoTipWidget);
    }
    // There is no controller yet, but ranges, defaults and adjusters are set already.
    // SetWorkspaceController repeats the call with the real one.
    InitAdjustSliders({});
    connect(ui->whiteBalanceWidget, &WhiteBalanceWidget::whiteBalanceClicked, this,
            [this] { d->SelectEffectPackage(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_WHITE_BALANCE); });
    connect(ui->AutoAdjustButton, &QToolButton::clicked, this, &AdjustToolsWidget::OnAutoAdjustClicked);

    const AdjustSliders& s = ui->sliders;
    // The tab order goes from the HDR lighting box to a forwarder made over the brightness slider.
    // The chain below then follows the sliders from top to bottom, brightness to hue, and closes
    // from hue back to brightness.
    auto* forwarder = new FocusForwarderSimple<OneAdjustEffectSettingsWidget>(s.brightness);
    setTabOrder(ui->HDRLightingWidget, forwarder);
    s.brightness->SetTabOrderPrev(s.hue)
        ->SetTabOrderNext(s.contrast)
        ->SetTabOrderNext(s.saturation)
        ->SetTabOrderNext(s.exposure)
        ->SetTabOrderNext(s.highlights)
        ->SetTabOrderNext(s.shadows)
        ->SetTabOrderNext(s.sharpen)
        ->SetTabOrderNext(s.details)
        ->SetTabOrderNext(s.blur)
        ->SetTabOrderNext(s.temperature)
        ->SetTabOrderNext(s.tint)
        ->SetTabOrderNext(s.hue);
    s.hue->SetTabOrderLast(s.brightness);
}

AdjustToolsWidget::~AdjustToolsWidget()
{
    // The child widgets outlive this part of the panel: a box that loses the focus as it goes
    // must not call back into it.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
    // Ended here, not left to the destruction of the members: ending queued runs can report back
    // through OnAdjustmentsPending, which still needs ui and the rest of d.
    d->sliderRuns.reset();
    d->registration.Unbind();
}

// Ties each selection button to a paint mode, the sliders that shape its brush and the factory of
// its painter. The modes read package name and look state from d at the time they are configured.
void AdjustToolsWidget::RegisterPaintModes()
{
    const std::shared_ptr<IPaintTool> paintTool = PaintToolIfAny(*this);
    if (!paintTool)
        return; // a panel without area tools
    SelectionToolsWidget& selection = *ui->selectionToolsWidget;
    using Type = SelectionToolsWidget::SelectorType;
    // The QPointer turns null when the button is deleted, so whoever holds it can tell that the
    // button is gone.
    const auto button = [&](Type type) {
        return QPointer<QAbstractButton>(selection.GetSelectorButton(type, true));
    };
    // Builds the brush settings from slider object names. Lasso, polygon and rectangle pass an
    // empty string in place of a size slider's name.
    const auto brush = [&](Type type, const char* size, const char* smooth, const char* opacity) {
        return CreateSelectorBrushSettings(selection, type, QString::fromLatin1(size), QString::fromLatin1(smooth),
                                           QString::fromLatin1(opacity));
    };
    // Bound to the object behind d, not to the pointer; it lives on the heap, so its address stays
    // the same for the life of the panel.
    const IPainterSettingsProviderHelper& helper = *d;
    paintTool->AddControlWithPainterSettingsToGroup(
        button(Type::Brush), PaintTools::ADJUST_SELECT_BRUSH,
        brush(Type::Brush, "sliderBrushSize", "sliderBrushSmooth", "sliderBrushOpacity"),
        SetupPainterSettings<SettingsPainterOneInputEffectBrush>(PaintTools::ADJUST_SELECT_BRUSH, helper));
    paintTool->AddControlWithPainterSettingsToGroup(
        button(Type::Eraser), PaintTools::ADJUST_SELECT_ERASE,
        brush(Type::Eraser, "sliderEraserSize", "sliderEraserSmooth", "sliderEraserOpacity"),
        SetupPainterSettings<SettingsPainterOneInputEffectEraser>(PaintTools::ADJUST_SELECT_ERASE, helper));
    paintTool->AddControlWithPainterSettingsToGroup(
        button(Type::Lasso), PaintTools::ADJUST_SELECT_LASSO,
        brush(Type::Lasso, "", "sliderLassoSmooth", "sliderLassoOpacity"),
        SetupPainterSettings<SettingsPainterOneInputEffectLasso>(PaintTools::ADJUST_SELECT_LASSO, helper));
    paintTool->AddControlWithPainterSettingsToGroup(
        button(Type::Polygon), PaintTools::ADJUST_SELECT_POLYGON,
        brush(Type::Polygon, "", "sliderPolygonSmooth", "sliderPolygonOpacity"),
        SetupPainterSettings<SettingsPainterOneInputEffectPolygon>(PaintTools::ADJUST_SELECT_POLYGON, helper));

    // A new sensitivity or corner radius re-configures the mode's painter, through its button.
    AbstractSliderWidget* sense = selection.GetSlider(Type::Wand, QStringLiteral("sliderWandSense"));
    // Only this connection depends on both slider and button being found; the mode is registered
    // either way. It is made to the signal clicked, not the slot click, so the handlers run again
    // without toggling the button's checked state.
    if (QAbstractButton* wand = selection.GetSelectorButton(Type::Wand, true); sense && wand)
        connect(sense, &AbstractSliderWidget::valueChanging, wand, &QAbstractButton::clicked);
    paintTool->AddControlWithPainterSettingsToGroup(
        button(Type::Wand), PaintTools::ADJUST_SELECT_WAND,
        brush(Type::Wand, "sliderWandSize", "sliderWandSmooth", "sliderWandOpacity"), SetupWandPainter(sense, helper));
    AbstractSliderWidget* round = selection.GetSlider(Type::Rectangle, QStringLiteral("sliderRectRound"));
    if (QAbstractButton* rect = selection.GetSelectorButton(Type::Rectangle, true); round && rect)
        connect(round, &AbstractSliderWidget::valueChanging, rect, &QAbstractButton::clicked);
    // The callback passes a new corner radius on as rectRadiusChanged, the signal the constructor
    // registered under ADJUST_RECT_RADIUS_CHANGED.
    paintTool->AddControlWithPainterSettingsToGroup(
        button(Type::Rectangle), PaintTools::ADJUST_SELECT_RECT,
        brush(Type::Rectangle, "", "sliderRectSmooth", "sliderRectOpacity"),
        SetupRectanglePainter(round, helper, [this](int radius) { emit rectRadiusChanged(radius); }));
    // The mode without a selection tool. It has no button of its own, so an activator owned by the
    // panel takes that place, and ActivateMode(ADJUST_DEFAULT) leads here. The settings factory
    // makes a new object on each call and keeps no pointer to it.
    paintTool->AddControlWithPainterSettingsToGroup(
        new ToolActivator(this), PaintTools::ADJUST_DEFAULT,
        [] { return static_cast<IBasePaintBrushSettings*>(new BrushSettings(-1, -1, -1)); },
        SetupPainterSettings<SettingsPainterOneInputEffectStub>(PaintTools::ADJUST_DEFAULT, helper));
}

// Runs from the constructor with no controller and again for each new one, so it must stay
// repeatable.
void AdjustToolsWidget::InitAdjustSliders(const std::weak_ptr<IWorkspaceController>& controller)
{
    const AdjustSliders& s = ui->sliders;
    // Each triple is minimum, maximum and default. The tests for a non-zero value in
    // SyncWithEngine and at the end of a run rely on the default being 0; another default would
    // need those tests changed too.
    const std::pair<OneAdjustEffectSettingsWidget*, std::array<int, 3>> ranges[] = {
        {s.brightness, {-100, 100, 0}}, {s.contrast, {-100, 100, 0}},    {s.hue, {-180, 180, 0}},
        {s.saturation, {-100, 100, 0}}, {s.exposure, {-100, 100, 0}},    {s.highlights, {-100, 100, 0}},
        {s.shadows, {-100, 100, 0}},    {s.details, {0, 100, 0}},        {s.sharpen, {0, 100, 0}},
        {s.blur, {0, 100, 0}},          {s.temperature, {-100, 100, 0}}, {s.tint, {-100, 100, 0}},
    };
    for (const auto& [slider, range] : ranges)
        slider->Initialize(range[0], range[1], range[2], controller, d->adjustSettings, &ApplyBlurRadius);
}

// Moves the panel to another image, or to none. The base class takes the controller first because
// GetWorkspaceController reads it from there, and the old registrations are dropped before the
// early return, so they go even when no new controller comes.
void AdjustToolsWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    ui->selectionToolsWidget->SetWorkspaceController(controller);
    ui->HDRLightingWidget->SetWorkspaceController(controller);
    // Holding the shared pointer keeps the controller, and with it the statistics handler taken
    // below, alive until the function ends.
    const std::shared_ptr<IWorkspaceController> locked = GetWorkspaceController(false);
    InitAdjustSliders(controller);

    // The handlers of the previous image must not hear of this one.
    d->registration.Bind(controller);
    UnregisterEventHandler(d->controllerStatistics);
    // Cleared before the early return, so a later call does not unregister the same handler twice.
    d->controllerStatistics = nullptr;
    if (!locked)
        return;
    ui->whiteBalanceWidget->SetWorkspaceController(controller);
    d->controllerStatistics = locked->GetStatisticsEventHandler();
    RegisterEventHandler(d->controllerStatistics);
    // An empty event stands in for the first frame: the sliders, the HDR box and the paint mode
    // follow the new image at once.
    HandleFrameInternal(DrawerEventFrame());
}

QString AdjustToolsWidget::GetToolTipText()
{
    return tr("Need double click");
}

std::string AdjustToolsWidget::GetToolTipName()
{
    return "doubleClickInfoTip";
}

void AdjustToolsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Sent by Qt when a translator is installed or removed. The base class has handled the event
    // first.
    if (event->type() == QEvent::LanguageChange)
        ui->Retranslate();
}

// Brings the panel in line with the current history entry. It catches nothing itself and asks for
// a controller that must exist, so it belongs inside a caller's try block.
void AdjustToolsWidget::SyncWithEngine()
{
    const SettingsCore entry =
        GetWorkspaceController(true)->GetVarnelDrawer()->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
    // Comes before the pending check, so package and HDR box follow the history even while slider
    // runs are queued; only the slider values and the reset button wait.
    d->SelectEffectPackage(entry.GetPackageName());
    ui->HDRLightingWidget->UpdateFromSettings(entry);
    // The queued values are not in the history yet. Writing the entry back now would make the
    // sliders jump to an older position; OnAdjustmentsPending(false) calls again once the queue is
    // done.
    if (d->adjustmentsPending)
        return;
    bool changed = false;
    // SetValue stands on the left of the || on purpose: the other way round, the first adjusted
    // slider would cut short the calls for those after it. With brightness at 20 and the rest at 0
    // the result is true and Reset is enabled; with all at 0 it is disabled.
    for (OneAdjustEffectSettingsWidget* slider : d->sliders) {
        // The value being typed or dragged is newer than the history; every default is 0.
        if (slider == d->editing)
            changed = slider->GetValue() != 0 || changed;
        else
            changed = slider->SetValue(entry) || changed;
    }
    ui->resetButton->setEnabled(changed);
}

// Works in two stages. The panel first syncs with the history, even when hidden; then, if it is
// visible, its tool is current and no selection is left, the paint mode falls back to the default
// one.
void AdjustToolsWidget::HandleFrameInternal(const DrawerEventFrame& event)
{
    try {
        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
        // No controller or no drawer is an ordinary state, for instance with no image open, and
        // ends the handler quietly.
        const boost::intrusive_ptr<IPictureCoreDrawer> drawer = controller ? controller->GetVarnelDrawer() : nullptr;
        if (!drawer)
            return;
        SyncWithEngine();
        if (!isVisible())
            return;
        std::vector<boost::intrusive_ptr<const Proc::IDataVideo>> masks;
        // The mode stays as it is while something is selected, and also on undo and redo, so
        // stepping through the history does not switch the user's tool.
        if (drawer->HasSelection(masks) || event.reason == IDrawerEventHandler::FRAME_REASON_UNDO ||
            event.reason == IDrawerEventHandler::FRAME_REASON_REDO)
            return;
        // Frames also arrive while another tool is current in the drawer; those must not activate
        // a mode of this panel.
        if (drawer->GetToolId() != GetId())
            return;
        const SettingsCore entry = drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
        const EffectSettingsConstList effects = entry.EffectsConst();
        const boost::intrusive_ptr<ISettingsPainter> painter =
            drawer->GetPaintSettings(IPictureCoreDrawer::POSITION_CURRENT);
        // The eraser may have just removed the last of the selection. If the current step is a
        // mask blend painted in erase mode, that mode is kept so the user can go on with the
        // eraser. The check for an empty list has to come before front().
        const bool erased = !effects.empty() && effects.front()->GetClassId() == SettingsEffectMaskBlender::CLASS_ID &&
                            painter && painter->GetPaintModeName() == PaintTools::ADJUST_SELECT_ERASE;
        if (!erased)
            GetPaintTool()->ActivateMode(PaintTools::ADJUST_DEFAULT);
    } catch (...) {
        emit throwEvent(CurrentFailure("Following the engine"));
    }
}

void AdjustToolsWidget::HandleFrameTemporaryInternal(const DrawerEventFrameTemporary&)
{
    // The test is on the panel's own package, not on the event, which is not read. Temporary
    // frames that arrive while another package is current, such as during a slider run, are passed
    // over.
    if (d->packageName != IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_ENHANCE)
        return;
    try {
        ui->HDRLightingWidget->CommitEnhancement(true);
    } catch (...) {
        emit throwEvent(CurrentFailure("Committing the HDR lighting"));
    }
}

void AdjustToolsWidget::OnCurrentToolsChanged(int toolId)
{
    // The signal carries the id of whichever tool was activated, so other tools' ids are skipped.
    if (toolId != GetId())
        return;
    try {
        GetPaintTool()->ActivateMode(PaintTools::ADJUST_DEFAULT);
    } catch (...) {
        emit throwEvent(CurrentFailure("Activating the adjust tool"));
    }
    // Outside the try block, so the workspace gets the focus even when activating the mode failed.
    emit setWorkspaceFocus(true);
}

void AdjustToolsWidget::OnResetToDisabled()
{
    // Unlike SyncWithEngine, this makes no exception for the slider being edited: with no image
    // left, there is nothing its value could apply to.
    for (OneAdjustEffectSettingsWidget* slider : d->sliders)
        slider->ResetToDefault();
}

// Called by the run queue when its state changes and by a slider whose edit has ended. The flag is
// stored first because SyncWithEngine reads it to decide whether the sliders may be written.
void AdjustToolsWidget::OnAdjustmentsPending(bool pending)
{
    d->adjustmentsPending = pending;
    if (pending)
        return;
    try {
        // SyncWithEngine insists on a controller, so its absence is checked here and simply means
        // there is nothing to follow.
        if (GetWorkspaceController(false))
            SyncWithEngine();
    } catch (...) {
        emit throwEvent(CurrentFailure("Following the engine"));
    }
}

// The one way from the panel to the run queue. It runs the call before returning and turns an
// exception into throwEvent, with the given words naming the step that failed. The queue exists
// from the constructor until the destructor, which disconnects the child widgets before dropping
// it.
void AdjustToolsWidget::PaintSliderRun(const char* what, const std::function<void(SliderRunQueue&)>& call)
{
    try {
        call(*d->sliderRuns);
    } catch (...) {
        emit throwEvent(CurrentFailure(what));
    }
}

void AdjustToolsWidget::OnSaveFileBefore()
{
    // A slider change may still be waiting in the queue when a save is announced; it is finished
    // first so that the save does not miss it.
    PaintSliderRun("Ending the adjustment before the save", [](SliderRunQueue& runs) { runs.Finish(); });
}

void AdjustToolsWidget::OnShowSliderInfoTipWidget()
{
    // sender() is only set while the slot runs from a signal, so this must be reached through a
    // connection; called directly, it would anchor the tip to null.
    d->sliderInfoTip->SetAncorWidget(qobject_cast<QWidget*>(sender()));
    d->sliderInfoTip->show(true);
}

void AdjustToolsWidget::OnAutoAdjustClicked()
{
    // Clearing the name makes the next call see a change even if ADJUST was already current.
    // Without this it would only refresh the painters, and the automatic adjustment would continue
    // the existing look instead of starting its own.
    d->packageName.clear();
    d->SelectEffectPackage(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST);
    RunAutoAdjust();
}

// Has two stages with separate error handling: the network predicts six values from a copy of the
// image, then these are painted as one adjustment. Cancelling either stage ends it without a
// message.
void AdjustToolsWidget::RunAutoAdjust()
{
    // Lives until the function ends, so the normal cursor comes back on each of the early returns
    // too.
    const OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
    // Declared outside the first try block because the second stage uses the prediction, the
    // controller and the drawer as well.
    Proc::SettingsEffectDeepAdjuster prediction;
    std::shared_ptr<IWorkspaceController> controller;
    boost::intrusive_ptr<IPictureCoreDrawer> drawer;
    try {
        controller = GetWorkspaceController(true);
        drawer = controller->GetVarnelDrawer();
        const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
            Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(Proc::SettingsEffectDeepAdjuster::CLASS_ID,
                                                                          ImplNames::DEFAULT);
        effect->SetSettings(Proc::SettingsEffectDeepAdjuster(
            PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_LIBRARIES)));
        // The effect may write into its frame: it gets a copy of the image. The networks take a
        // while on a large photo: they run beside the window.
        boost::intrusive_ptr<Proc::IDataVideo> frame = drawer->GetCurrentImage()->Clone(Proc::IDataVideo::CLONE_DEEP);
        // The lambda uses local variables by reference and the next line reads the result, so the
        // code relies on this call returning only after Process has ended.
        RunLongOperation(*controller, [&] { effect->Process(frame); });
        // A settings object of another type makes the reference cast throw std::bad_cast, which is
        // then reported like any other failure of this stage.
        prediction = dynamic_cast<const Proc::SettingsEffectDeepAdjuster&>(effect->GetSettingsBase());
    } catch (const LongOperationCancelled&) {
        return;
    } catch (...) {
        emit throwEvent(CurrentFailure("The automatic adjustment", NEUROADJUST_ERROR));
        return;
    }
    try {
        EffectsSettings settings;
        settings.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST);
        // One package collects all six predicted values: shadows and highlights share the luma
        // balance effect, brightness and contrast the colour balance effect. Sharpen, details,
        // blur, temperature, tint and hue get no predicted value.
        const boost::intrusive_ptr<IEffectSettings> package = CreateMaskBlenderPackage();
        using Proc::SettingsEffectBalanceLuma;
        using Proc::SettingsEffectColorBalance;
        // The predicted saturation is set as the strength of the vibrance effect; there is no
        // separate saturation setter here.
        Setter<Proc::SettingsEffectVibrance, VibranceSettings, int> (&Proc::SettingsEffectVibrance::SetStrength)(
            package, prediction.GetSaturation());
        Setter<SettingsEffectBalanceLuma, BalanceLumaSettings, int> (&SettingsEffectBalanceLuma::SetShadows)(
            package, prediction.GetShadows());
        Setter<SettingsEffectBalanceLuma, BalanceLumaSettings, int> (&SettingsEffectBalanceLuma::SetHighlights)(
            package, prediction.GetHighlights());
        Setter<Proc::SettingsEffectColorBalanceAuto, ColorBalanceAutoSettings, int> (
            &Proc::SettingsEffectColorBalanceAuto::SetExposure)(package, prediction.GetExposure());
        Setter<SettingsEffectColorBalance, ColorBalanceSettings, int> (&SettingsEffectColorBalance::SetBrightness)(
            package, prediction.GetBrightness());
        Setter<SettingsEffectColorBalance, ColorBalanceSettings, int> (&SettingsEffectColorBalance::SetContrast)(
            package, prediction.GetContrast());
        settings.Effects().push_back(package);
        // A complete paint run with a single update between its begin and end. The sliders are not
        // set here: they take the new values from the history through SyncWithEngine.
        drawer->BeginPaint(MAX_POS, MAX_POS);
        RunLongPaint(*controller, *drawer, [&] {
            drawer->UpdateSettings(settings, false);
            drawer->EndPaint(MAX_POS, MAX_POS, 0);
        });
        // Reached only when the paint went through; a cancelled or failed one is not counted as
        // applied.
        controller->GetStatisticsEventHandler()->TrackEventString(
            IStatisticsEventHandler::NAME_AI_MAGIC_ENHANCE + IStatisticsEventHandler::SUFFIX_APPLIED, {});
    } catch (const LongOperationCancelled&) {
    } catch (...) {
        emit throwEvent(CurrentFailure("Painting the automatic adjustment"));
    }
}

void AdjustToolsWidget::OnResetClicked()
{
    // Takes the focus away from a slider's box, which ends its edit, before the history entry is
    // read below.
    ui->resetButton->setFocus(Qt::OtherFocusReason);
    try {
        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
        const boost::intrusive_ptr<IPictureCoreDrawer> drawer = controller->GetVarnelDrawer();
        const SettingsCore entry = drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
        // Consecutive drags of the package carry, as their reset index, the state before its
        // first one: the look before the adjustments.
        const unsigned int index =
            entry.GetResetIndex() != EffectsSettings::RESET_INDEX_NONE ? entry.GetResetIndex() : entry.GetFrameIndex();
        // Nothing is reset unless the current entry belongs to the ADJUST package and the index
        // names an existing earlier state. An entry with reset index 3 and frame index 5 gives 3;
        // without a reset index it gives 5. With the next free position at 8, index 5 passes while
        // 8 is refused.
        if (index == EffectsSettings::FRAME_INDEX_CURRENT || index >= unsigned(drawer->GetNewPackagePosition()) ||
            entry.GetPackageName() != IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST)
            return;
        // A step of its own, on top: undo brings the adjustments back. The entry shows the state
        // before them, the selection staying as it is.
        EffectsSettings reset;
        reset.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET);
        reset.SetResetIndex(index);
        drawer->ApplyEffectsSettings(reset, {});
        // Published after the step is applied, so a refused or failed reset is not counted.
        Publish(&IStatisticsEventHandler::TrackEventString,
                IStatisticsEventHandler::NAME_EFFECT_ADJUST + IStatisticsEventHandler::SUFFIX_RESETED,
                ParamListString());
    } catch (...) {
        emit throwEvent(CurrentFailure("Resetting the adjustments"));
    }
}

// Asks the user before a selection made with this tool is lost. The response is only ever changed
// to a refusal, never set to allowed, so a refusal from elsewhere stands.
void AdjustToolsWidget::OnRequestToolChange(RequestResponse& response)
{
    try {
        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
        const boost::intrusive_ptr<IPictureCoreDrawer> drawer = controller ? controller->GetVarnelDrawer() : nullptr;
        if (!isVisible() || !drawer)
            return;
        std::vector<boost::intrusive_ptr<const Proc::IDataVideo>> masks;
        const boost::intrusive_ptr<ISettingsPainter> painter =
            drawer->GetPaintSettings(IPictureCoreDrawer::POSITION_CURRENT);
        // No question is asked when nothing is selected or when the current step was painted by
        // another tool, whose selection is not this panel's concern.
        if (!drawer->HasSelection(masks) || !painter || painter->GetToolId() != GetId())
            return;
        // Reason 2 is a paste; the remaining reasons share the text about leaving the tab.
        const QString text = response.reason == 2 ? tr("Pasting the image leads to loss of selection.")
                                                  : tr("Leaving the tab leads to loss of selection.");
        Util::AlertBox box(Util::AlertBox::Level(0), tr("Attention"), text, QMessageBox::Ok | QMessageBox::Cancel, this,
                           Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        box.setButtonText(QMessageBox::Ok, tr("Continue"));
        const AlertBoxRun run = StyleAlertBox(box, {}, QMessageBox::NoButton);
        if (run() == QMessageBox::Ok) {
            // Clicks the real button, so the selection is cleared the same way as when the user
            // does it. The response is left as it came, and the panel then syncs with the changed
            // history.
            ui->selectionToolsWidget->GetClearSelectionButton()->click();
            SyncWithEngine();
            return;
        }
        // Reached with any answer but Ok, including closing the box: the change is refused and the
        // selection stays.
        response.allowed = false;
    } catch (...) {
        emit throwEvent(CurrentFailure("Asking before leaving the adjust tab"));
    }
}

} // namespace Zantro::Varnel::VarnelAdjust
