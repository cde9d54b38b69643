/*
 * Shows the restore tool's tab and keeps its two check boxes in step with the photo's history. A
 * click on Restore turns the boxes into options for EffectImpl, or starts the model download when
 * models are missing; a toggle after a restoration renders the optional effects again. In the
 * other direction HandleFrameInternal sets the boxes from the current history entry, with their
 * signals blocked so that the two directions do not feed each other. The choices are loaded at
 * construction and saved at destruction.
 */
#include "AutoRestorerWidget.h"

#include "DownloadableStackedWidget.h"
#include "InfoWidget.h"

#include <VarnelAutoRestorer/Constants.h>
#include <VarnelAutoRestorer/EffectImpl.h>
#include <VarnelAutoRestorer/ModelsDownloader.h>

#include <VarnelUtil/UI/ToolActivator.h>
#include <VarnelUtil/UI/Widgets/HorizontalLine.h>
#include <VarnelUtil/UI/Widgets/InfoTipStatisticButton.h>
#include <VarnelUtil/UI/Widgets/InfoTipWidget.h>
#include <VarnelUtil/Workspace/WorkspaceEventRegistration.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PaintTools.h>

#include <EffectParams/SettingsEffectAutoEnhance.h>
#include <EffectParams/SettingsEffectDeepColorizer.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/SettingsCore.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <glog/logging.h>

namespace Zantro::Varnel::VarnelAutoRestorer {

using PictureCore::IEffectSettings;
using PictureCore::IPictureCoreDrawer;

namespace {

// GetToolTipText replaces %1 with an image tag, so a translation has to keep it.
const char* const TIP_TEXT = QT_TRANSLATE_NOOP(
    "Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget",
    "<html><head/><body>\t\t\t\t\t\t\t\t\t\t\t<style> P { font: 12px; } </style>\t\t\t\t\t\t\t\t\t\t\t<P>How to "
    "restore photo:</P>\t\t\t\t\t\t\t\t\t\t\t<P>%1 Image will become grayscale.</P>\t\t\t\t\t\t\t\t\t\t</body></html>");

// The width is the preferred one; the spacer may grow beyond it. The layout it is added to takes
// ownership.
QSpacerItem* HorizontalSpacer(int width)
{
    return new QSpacerItem(width, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

bool Holds(const PictureCore::SettingsCore& entry, const std::string& classId)
{
    return IEffectSettings::Find(entry.EffectsConst(), classId) != nullptr;
}

// True for the restoration entry and for the layer of optional effects, since both carry this
// package name. It does not tell whether the entry holds the restorer itself.
bool IsRestorerEntry(const PictureCore::SettingsCore& entry)
{
    return entry.GetPackageName() == IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_RESTORER;
}

} // namespace

// The widgets belong to the panel through Qt's parent chain, so these plain pointers are never
// deleted here and hold as long as the panel's children do.
struct AutoRestorerWidgetUi
{
    QStackedWidget* stackedWidget = nullptr;
    DownloadableStackedWidget* downloadPage = nullptr;
    QWidget* pluginPage = nullptr;
    QToolButton* baseHintInvisibleButton = nullptr;
    QLabel* restoreLabel = nullptr;
    InfoTipStatisticButton* infoButton = nullptr;
    QLabel* colorizeLabel = nullptr;
    QCheckBox* colorizeCheckBox = nullptr;
    QLabel* improveLabel = nullptr;
    QCheckBox* improveCheckBox = nullptr;
    QToolButton* restoreButton = nullptr;
    InfoWidget* infoWidget = nullptr;

    // Builds both pages of the stack: the download page at index 0 and the controls at index 1. It
    // runs once, from Impl's constructor, before any signal is connected.
    void Build(QWidget* panel)
    {
        // A name given from outside before this call is kept.
        if (panel->objectName().isEmpty())
            panel->setObjectName(QStringLiteral("AutoRestorerWidget"));
        panel->resize(298, 648);
        auto* main = new QVBoxLayout(panel);
        main->setObjectName(QStringLiteral("verticalLayout"));
        main->setSpacing(0);
        main->setContentsMargins(0, 0, 0, 0);
        stackedWidget = new QStackedWidget(panel);
        stackedWidget->setObjectName(QStringLiteral("stackedWidget"));

        // Made without a parent; addWidget below hands it to the stack, which then owns it. The
        // plug-in page goes the same way.
        downloadPage = new DownloadableStackedWidget();
        downloadPage->setObjectName(QStringLiteral("downloadPage"));
        downloadPage->setProperty("spacing", QVariant(0));
        downloadPage->setContentsMargins(-1, 13, -1, -1);
        stackedWidget->addWidget(downloadPage);

        pluginPage = new QWidget();
        pluginPage->setObjectName(QStringLiteral("pluginPage"));
        auto* page = new QVBoxLayout(pluginPage);
        page->setObjectName(QStringLiteral("verticalLayout_4"));
        page->setSpacing(0);
        page->setContentsMargins(0, 0, 0, 12);
        baseHintInvisibleButton = new QToolButton(pluginPage);
        baseHintInvisibleButton->setObjectName(QStringLiteral("baseHintInvisibleButton"));
        // Takes up no space but still has a place in the layout; the constructor hands it to the
        // info tip together with the visible info button.
        baseHintInvisibleButton->setMaximumSize(0, 0);
        page->addWidget(baseHintInvisibleButton);

        auto* topFrame = new QFrame(pluginPage);
        topFrame->setObjectName(QStringLiteral("topFrame"));
        auto* top = new QHBoxLayout(topFrame);
        top->setObjectName(QStringLiteral("horizontalLayout_4"));
        top->setSpacing(15);
        top->setContentsMargins(12, 12, 12, 11);
        restoreLabel = new QLabel(topFrame);
        restoreLabel->setObjectName(QStringLiteral("restoreLabel"));
        top->addWidget(restoreLabel);
        infoButton = new InfoTipStatisticButton(topFrame);
        infoButton->setObjectName(QStringLiteral("infoButton"));
        infoButton->setFlat(false);
        // The style may replace the tool's own picture.
        infoButton->setIcon(QIcon(QStringLiteral(":/VarnelAutoRestorer/Icons/info.svg")));
        top->addWidget(infoButton);
        page->addWidget(topFrame);
        page->addWidget(HorizontalLine(pluginPage, "line_1"));

        auto* improveFrame = new QFrame(pluginPage);
        improveFrame->setObjectName(QStringLiteral("improveFrame"));
        auto* grid = new QGridLayout(improveFrame);
        grid->setObjectName(QStringLiteral("gridLayout"));
        colorizeLabel = new QLabel(improveFrame);
        colorizeLabel->setObjectName(QStringLiteral("colorizeLabel"));
        grid->addWidget(colorizeLabel, 0, 0);
        grid->addItem(HorizontalSpacer(181), 0, 1);
        colorizeCheckBox = new QCheckBox(improveFrame);
        // OptionKey builds the settings key from the object name, so renaming this box or
        // improveCheckBox would lose the user's saved choice.
        colorizeCheckBox->setObjectName(QStringLiteral("colorizeCheckBox"));
        grid->addWidget(colorizeCheckBox, 0, 2);
        improveLabel = new QLabel(improveFrame);
        improveLabel->setObjectName(QStringLiteral("improveLabel"));
        grid->addWidget(improveLabel, 1, 0);
        grid->addItem(HorizontalSpacer(40), 1, 1);
        improveCheckBox = new QCheckBox(improveFrame);
        improveCheckBox->setObjectName(QStringLiteral("improveCheckBox"));
        // Matches the default in LoadSettings, so the panel starts the same way when there is no
        // settings manager.
        improveCheckBox->setChecked(true);
        improveCheckBox->setTristate(false);
        grid->addWidget(improveCheckBox, 1, 2);
        page->addWidget(improveFrame);
        page->addWidget(HorizontalLine(pluginPage, "line_2"));

        auto* buttonRow = new QHBoxLayout();
        buttonRow->setObjectName(QStringLiteral("horizontalLayout_6"));
        buttonRow->setSpacing(0);
        buttonRow->setContentsMargins(12, 0, 12, 0);
        restoreButton = new QToolButton(pluginPage);
        restoreButton->setObjectName(QStringLiteral("restoreButton"));
        buttonRow->addWidget(restoreButton);
        page->addLayout(buttonRow);
        // Takes the spare height, which keeps the controls at the top and the advice at the
        // bottom.
        page->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

        auto* adviceRow = new QHBoxLayout();
        adviceRow->setObjectName(QStringLiteral("horizontalLayout"));
        adviceRow->setSpacing(0);
        adviceRow->setContentsMargins(-1, 5, -1, -1);
        adviceRow->addItem(HorizontalSpacer(40));
        infoWidget = new InfoWidget(pluginPage);
        infoWidget->setObjectName(QStringLiteral("infoWidget"));
        adviceRow->addWidget(infoWidget);
        adviceRow->addItem(HorizontalSpacer(40));
        page->addLayout(adviceRow);
        stackedWidget->addWidget(pluginPage);

        main->addWidget(stackedWidget);
        // Has to wait until here, because it uses labels and buttons of the whole page without
        // checking for null.
        Retranslate();
        // Starts on the controls. The download page comes up when the tool is activated, a
        // download is asked for or Restore is clicked while models are missing.
        stackedWidget->setCurrentIndex(1);
    }

    // Also called on a change of language, so it sets texts and nothing that depends on the user's
    // choices.
    void Retranslate()
    {
        baseHintInvisibleButton->setText(QCoreApplication::translate("AutoRestorerWidget", "..."));
        restoreLabel->setText(QCoreApplication::translate("AutoRestorerWidget", "Restoring a photo"));
        infoButton->setProperty("styleTag", QVariant(QCoreApplication::translate("AutoRestorerWidget", "hintButton")));
        colorizeLabel->setText(QCoreApplication::translate("AutoRestorerWidget", "Colorize photo"));
        improveLabel->setText(QCoreApplication::translate("AutoRestorerWidget", "Improve photo"));
        restoreButton->setText(QCoreApplication::translate("AutoRestorerWidget", "Restore"));
    }
};

struct AutoRestorerWidget::Impl
{
    // The folder is set at once, without waiting for a download, so models that are already
    // installed can be used straight away. The download page is passed as a handler and therefore
    // must be built before Init.
    explicit Impl(AutoRestorerWidget* owner)
        : activator(new ToolActivator(owner)), downloader(&effect), registration(owner)
    {
        ui.Build(owner);
        ui.infoWidget->SetTexts(AUTO_RESTORER_ADVICE_TEXTS);
        downloader.Init({ui.downloadPage});
        downloader.UpdateModelFolder();
    }

    AutoRestorerWidgetUi ui;
    QPointer<ToolActivator> activator;
    // Declared before the downloader, which keeps a pointer to it: members are destroyed in
    // reverse order, so the downloader goes first.
    EffectImpl effect;
    ModelsDownloader downloader;
    WorkspaceEventRegistration registration;
    // Remembers where the panel is registered, so that it can be unregistered after the controller
    // has been replaced.
    PictureCore::IStatisticsEventHandler* controllerStatistics = nullptr;
};

AutoRestorerWidget::AutoRestorerWidget(const std::weak_ptr<IPaintTool>& paintTool, QWidget* parent,
                                       Qt::WindowFlags flags)
    : QWidget(parent, flags), ToolWidget(PictureCore::IToolsId::AUTO_RESTORER, paintTool),
      impl(std::make_unique<Impl>(this))
{
    // The activator joins the group of tool buttons under this tool's id; OnCurrentToolsChanged
    // clicks it to switch the tool.
    GetPaintTool()->AddControlToGroup(QPointer<QAbstractButton>(impl->activator.data()), PaintTools::AUTO_RESTORER);

    using Connector = Util::ObjectsConnector;
    using Ids = VarnelInt::IObjectsConnectorID;
    Connector::RegisterReceiver(Ids::REQUEST_TOOL_CHANGE, this, &AutoRestorerWidget::OnRequestToolChange, false);
    Connector::RegisterReceiver(Ids::ACTIVATE_TOOL_WIDGET, this, &AutoRestorerWidget::OnCurrentToolsChanged, false);
    Connector::RegisterEmitter(Ids::SET_WORKSPACE_FOCUS, this, &AutoRestorerWidget::setWorkspaceFocus, false);

    AutoRestorerWidgetUi& ui = impl->ui;
    auto* tip = new InfoTipWidget(this, ui.baseHintInvisibleButton, ui.infoButton, true, false);
    tip->SetTipOffset(12, -12);
    ui.infoButton->Setup(tip, true, PictureCore::IStatisticsEventHandler::VAL_HINT_NAME_AUTO_RESTORER);

    connect(ui.downloadPage, &DownloadableStackedWidget::startDownload, this, &AutoRestorerWidget::OnStartDownload);
    connect(ui.downloadPage, &DownloadableStackedWidget::downloadFinish, this, &AutoRestorerWidget::OnDownloadFinish);
    connect(ui.restoreButton, &QToolButton::clicked, this, &AutoRestorerWidget::OnRestore);
    // Both boxes share one slot. It ignores the new state it is passed and reads both boxes
    // through Options, so the layer is built from the full choice.
    connect(ui.improveCheckBox, &QCheckBox::toggled, this, &AutoRestorerWidget::OnEffectStateChanged);
    connect(ui.colorizeCheckBox, &QCheckBox::toggled, this, &AutoRestorerWidget::OnEffectStateChanged);
    LoadSettings();
}

AutoRestorerWidget::~AutoRestorerWidget()
{
    // Comes first because it reads the check boxes, which QWidget's destructor deletes after this
    // body has run.
    SaveSettings();
    impl->registration.Unbind();
    UnregisterEventHandler(impl->controllerStatistics);
}

EffectImpl& AutoRestorerWidget::Effect() const
{
    return impl->effect;
}

// Both boxes ticked give {2, 3}, none gives an empty set. The empty set makes BuildRestorePackage
// add no optional effect and ApplyOptionalEffects go back to the restored state.
std::set<int> AutoRestorerWidget::Options() const
{
    std::set<int> options;
    if (impl->ui.colorizeCheckBox->isChecked())
        options.insert(EffectImpl::Colorize);
    if (impl->ui.improveCheckBox->isChecked())
        options.insert(EffectImpl::Enhance);
    return options;
}

// The inner arg puts the pin's path into the image tag, the outer one puts the tag into the text.
// The class name serves as translation context and has to match the one in TIP_TEXT.
QString AutoRestorerWidget::GetToolTipText()
{
    return QCoreApplication::translate(metaObject()->className(), TIP_TEXT).arg(HINT_IMAGE_TAG.arg(HINT_PIN_IMAGE));
}

QString AutoRestorerWidget::GetAnimationPath() const
{
    return HINT_ANIMATION;
}

std::string AutoRestorerWidget::GetToolTipName()
{
    return className(this);
}

// The effect is a workspace user of its own and needs the controller too, or it would go on
// working with the previous image. The old statistics handler is released before the new one is
// stored; without a controller the pointer stays null.
void AutoRestorerWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    impl->effect.SetWorkspaceController(controller);
    // The previous image's controller must no longer reach this panel.
    impl->registration.Bind(controller);
    UnregisterEventHandler(impl->controllerStatistics);
    impl->controllerStatistics = nullptr;
    if (const std::shared_ptr<IWorkspaceController> locked = GetWorkspaceController(false)) {
        impl->controllerStatistics = locked->GetStatisticsEventHandler();
        RegisterEventHandler(impl->controllerStatistics);
    }
}

void AutoRestorerWidget::OnRequestToolChange()
{
    if (isVisible())
        impl->ui.infoWidget->hide();
}

void AutoRestorerWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Leaving the tab is a change of tool, after which the advice does not come back; a
    // minimised window keeps the panel as it was. The info tip goes with its panel by itself.
    if (event->spontaneous())
        return;
    impl->ui.infoWidget->hide();
}

// The signal reports every tool's id, so others are ignored. Missing models bring up the download
// page but start no download here. Exceptions are logged in this and the following slots because
// Qt does not support them leaving a slot.
void AutoRestorerWidget::OnCurrentToolsChanged(int index)
{
    if (index != GetId())
        return;
    try {
        impl->activator->click();
        if (!impl->downloader.IsReady())
            impl->ui.stackedWidget->setCurrentWidget(impl->ui.downloadPage);
    } catch (const std::exception& error) {
        LOG(ERROR) << "Activating the auto-restore tool: " << error.what();
    }
}

void AutoRestorerWidget::OnStartDownload()
{
    // The page asks by itself once downloads are allowed: the controls stay while the models
    // are there.
    if (impl->downloader.IsReady())
        return;
    impl->ui.stackedWidget->setCurrentWidget(impl->ui.downloadPage);
    try {
        impl->downloader.StartDownload();
    } catch (const std::exception& error) {
        LOG(ERROR) << "Downloading the restoration models: " << error.what();
    }
}

// Just brings the controls back. A restoration that was asked for before the download is not
// resumed; the user clicks Restore again.
void AutoRestorerWidget::OnDownloadFinish()
{
    impl->ui.stackedWidget->setCurrentWidget(impl->ui.pluginPage);
}

// With models missing the click is spent on the download, and the method returns before a package
// is built. Otherwise the package is built first, which may ask about the size, and applied unless
// the user cancelled.
void AutoRestorerWidget::OnRestore()
{
    try {
        if (!impl->downloader.IsReady()) {
            impl->ui.stackedWidget->setCurrentWidget(impl->ui.downloadPage);
            impl->downloader.StartDownload();
            return;
        }
        const RestorePackage package = impl->effect.BuildRestorePackage(Options());
        if (package.accepted)
            impl->effect.ApplyRestorePackage(package.settings);
    } catch (const std::exception& error) {
        LOG(ERROR) << "Restoring the photo: " << error.what();
    }
}

void AutoRestorerWidget::OnEffectStateChanged(bool)
{
    try {
        const PictureCore::SettingsCore current =
            GetWorkspaceController(true)->GetVarnelDrawer()->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
        // A partial reset is accepted too: after both boxes were cleared and the photo went back
        // to its restored state, ticking one must still render it. A full reset leaves no
        // restoration to work on, so there a toggle waits for the next restore.
        const bool partialReset = current.IsReset() && !current.IsResetAll();
        // Before any restore a toggle only changes what the next restore includes.
        if (!IsRestorerEntry(current) && !partialReset)
            return;
        impl->effect.ApplyOptionalEffects(Options());
    } catch (const std::exception& error) {
        LOG(ERROR) << "Applying the restore options: " << error.what();
    }
}

// Brings the boxes in line with the history after a new frame. An entry of this tool sets both
// boxes to what it holds, a full reset clears both, and a partial reset clears those whose effect
// was in the entry before it. Other entries leave the boxes alone.
void AutoRestorerWidget::HandleFrameInternal(const DrawerEventFrame& event)
{
    try {
        const auto drawer = GetWorkspaceController(true)->GetVarnelDrawer();
        QCheckBox* improve = impl->ui.improveCheckBox;
        QCheckBox* colorize = impl->ui.colorizeCheckBox;
        // Without the blockers setChecked would emit toggled, and OnEffectStateChanged would apply
        // effects in answer to a frame that merely reports them. They unblock at the end of the
        // scope, also after an exception.
        const QSignalBlocker improveBlocker(improve);
        const QSignalBlocker colorizeBlocker(colorize);
        const PictureCore::SettingsCore current = drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
        if (IsRestorerEntry(current)) {
            // A restoration entry without its layer holds neither effect, so a frame for it clears
            // both boxes; the layer's own frame sets them again. The options are not lost, as the
            // package was built before.
            improve->setChecked(Holds(current, Proc::SettingsEffectAutoEnhance::CLASS_ID));
            colorize->setChecked(Holds(current, Proc::SettingsEffectDeepColorizer::CLASS_ID));
            // The advice appears after an apply, not when some other change, such as an undo,
            // leads to the same entry.
            if (event.reason == PictureCore::IDrawerEventHandler::FRAME_REASON_APPLY)
                impl->ui.infoWidget->show();
            return;
        }
        const int count = drawer->GetHistoryCount();
        // Opening a photo or an empty history keeps the boxes as they are, so the loaded choices
        // hold for the first restore.
        if (event.reason == PictureCore::IDrawerEventHandler::FRAME_REASON_OPEN || count == 0 || !current.IsReset())
            return;
        if (current.IsResetAll()) {
            improve->setChecked(false);
            colorize->setChecked(false);
            return;
        }
        // Reads the entry just before the newest one: with a count of 3 that is position 2. Its
        // effects are the ones the reset took away, so their boxes are cleared and none is ticked.
        const PictureCore::SettingsCore previous = drawer->GetEffectsSettings(count - 1);
        if (!IsRestorerEntry(previous))
            return;
        if (Holds(previous, Proc::SettingsEffectAutoEnhance::CLASS_ID))
            improve->setChecked(false);
        if (Holds(previous, Proc::SettingsEffectDeepColorizer::CLASS_ID))
            colorize->setChecked(false);
    } catch (const std::exception& error) {
        LOG(ERROR) << "Following the engine in the auto-restore tool: " << error.what();
    }
}

// The key is made of the box's object name, VALUE and the class name; changing one of them leaves
// saved choices unread.
std::string AutoRestorerWidget::OptionKey(const QObject* checkBox) const
{
    return PictureUtil::Settings::Name(checkBox->objectName().toStdString(), VALUE, className(this));
}

void AutoRestorerWidget::LoadSettings()
{
    if (!settingsManager)
        return;
    QCheckBox* improve = impl->ui.improveCheckBox;
    QCheckBox* colorize = impl->ui.colorizeCheckBox;
    // The constructor has already connected the toggles, so a loaded value that differs from the
    // built one would otherwise run OnEffectStateChanged before the panel has a controller.
    const QSignalBlocker improveBlocker(improve);
    const QSignalBlocker colorizeBlocker(colorize);
    improve->setChecked(settingsManager->GetBool(OptionKey(improve), true));
    colorize->setChecked(settingsManager->GetBool(OptionKey(colorize), false));
}

// Stores the boxes as they stand at the end, including changes made by HandleFrameInternal: after
// a full reset both are saved as off.
void AutoRestorerWidget::SaveSettings() const
{
    if (!settingsManager)
        return;
    settingsManager->SetBool(OptionKey(impl->ui.improveCheckBox), impl->ui.improveCheckBox->isChecked());
    settingsManager->SetBool(OptionKey(impl->ui.colorizeCheckBox), impl->ui.colorizeCheckBox->isChecked());
}

void AutoRestorerWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        impl->ui.Retranslate();
}

} // namespace Zantro::Varnel::VarnelAutoRestorer
