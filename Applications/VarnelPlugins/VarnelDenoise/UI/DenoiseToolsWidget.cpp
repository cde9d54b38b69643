/*
 * Runs the denoise panel: an automatic denoise button above a list of presets, both kept in step
 * with the engine's history. Engine frames enter through HandleFrameInternal, FrameFollower turns
 * each into a set of actions, and the panel carries them out on the preset model. Automatic
 * denoise may take two passes: ApplyAutoDenoise first resets a current denoise preset, and the
 * frame that follows calls it again to do the work. The wait between the passes lives in the
 * follower and is dropped on a tool change, a new workspace controller or a failure. Presets are
 * loaded once in the constructor and written back on changes and on destruction.
 */
#include "DenoiseToolsWidget.h"

#include "EffectPresetTabWidget.h"

#include <VarnelDenoise/Constants.h>
#include <VarnelDenoise/EffectPresetController.h>
#include <VarnelDenoise/FrameFollower.h>

#include <VarnelPresetsUtil/EffectPresets/EffectPresetModel.h>

#include <VarnelUtil/DownloadingUtil/DownloadableResourceButton.h>
#include <VarnelUtil/Utils/LongOperation.h>
#include <VarnelUtil/Utils/SlotFailure.h>
#include <VarnelUtil/Workspace/WorkspaceEventRegistration.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PaintTools.h>

#include <ConfStore/PresetConfig.h>
#include <EffectParams/SettingsEffectDeepDenoiser.h>
#include <Neural/DownloadableResourse.h>
#include <PathTools/PathTools.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/SettingsCore.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <glog/logging.h>

namespace Zantro::Varnel::VarnelDenoise {

using PictureCore::IPictureCoreDrawer;
using VarnelPresets::EffectPresetModel;

namespace {

// Serves both as translation context and as the key under which presets are read and saved. The
// literals in the QT_TRANSLATE_NOOP lines must stay equal to it, because Qt's extraction tool
// needs literals there while the lookup at run time uses this constant.
const char* const CLASS_CONTEXT = "Zantro::Varnel::VarnelDenoise::DenoiseToolsWidget";
const char* const AUTO_DENOISE_TEXT =
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelDenoise::DenoiseToolsWidget", "AutoDenoise");
const char* const AUTO_DENOISE_TOOLTIP =
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelDenoise::DenoiseToolsWidget", "AutoDenoise Tooltip");
const char* const PROGRESS_TEXT =
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelDenoise::DenoiseToolsWidget", "Denoise in progress, please wait…");

// Describes one neural library for the download button: the resource name, then the archive
// suffix, then the folder group.
DownloadableItem Library(Proc::DownloadableResourse::Item item)
{
    return {QString::fromStdString(Proc::DownloadableResourse::GetResourceName(item)), QStringLiteral("dat.zip"),
            QStringLiteral("libraries")};
}

} // namespace

// Holds plain pointers to child widgets. Qt's parent chain owns them, so this struct deletes
// nothing, and the pointers are null until Build has run.
struct DenoiseToolsWidget::Ui
{
    QFrame* frameAutoDenoise = nullptr;
    QLabel* labelDenoise = nullptr;
    DownloadableResourceButton* autoDenoise = nullptr;
    EffectPresetTabWidget* presetList = nullptr;

    void Build(QWidget* panel)
    {
        if (panel->objectName().isEmpty())
            panel->setObjectName(QStringLiteral("DenoiseToolsWidget"));
        panel->resize(330, 395);
        auto* layout = new QVBoxLayout(panel);
        layout->setObjectName(QStringLiteral("verticalLayout"));
        layout->setSpacing(0);
        // Stops the layout from imposing its own minimum size on the panel, so the surrounding
        // window decides how far it can shrink.
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        layout->setContentsMargins(0, 0, 0, 0);

        frameAutoDenoise = new QFrame(panel);
        frameAutoDenoise->setObjectName(QStringLiteral("frameAutoDenoise"));
        frameAutoDenoise->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
        frameAutoDenoise->setMinimumSize(0, 78);
        // With the minimum above, this pins the strip's height to 78 pixels; 16777215 is Qt's
        // largest widget size and leaves the width unlimited.
        frameAutoDenoise->setMaximumSize(16777215, 78);
        auto* autoLayout = new QVBoxLayout(frameAutoDenoise);
        autoLayout->setObjectName(QStringLiteral("verticalLayout_2"));
        autoLayout->setSpacing(0);
        autoLayout->setContentsMargins(12, 0, 0, 0);
        labelDenoise = new QLabel(frameAutoDenoise);
        labelDenoise->setObjectName(QStringLiteral("labelDenoise"));
        labelDenoise->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        autoLayout->addWidget(labelDenoise);
        autoDenoise = new DownloadableResourceButton(frameAutoDenoise);
        autoDenoise->setObjectName(QStringLiteral("autoDenoise"));
        autoLayout->addWidget(autoDenoise);
        layout->addWidget(frameAutoDenoise);

        auto* delimiter = new QFrame(panel);
        delimiter->setObjectName(QStringLiteral("buttonDelimiter"));
        delimiter->setFrameShape(QFrame::HLine);
        delimiter->setFrameShadow(QFrame::Sunken);
        layout->addWidget(delimiter);

        auto* presetsLayout = new QVBoxLayout();
        presetsLayout->setObjectName(QStringLiteral("verticalLayout_3"));
        presetsLayout->setSpacing(0);
        // Qt treats a margin of -1 as not set, so the right and bottom margins fall back to its
        // default.
        presetsLayout->setContentsMargins(0, 0, -1, -1);
        presetList = new EffectPresetTabWidget(panel);
        presetList->setObjectName(QStringLiteral("presetList"));
        presetList->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        presetsLayout->addWidget(presetList);
        layout->addLayout(presetsLayout);
        // Comes last because it writes to the label and the button, which must exist by now.
        Retranslate();
    }

    // Sets the texts again in the current language; Build calls it once and changeEvent repeats it
    // after a language switch.
    void Retranslate()
    {
        labelDenoise->setText(QCoreApplication::translate("DenoiseToolsWidget", "Denoise"));
        autoDenoise->setText(QCoreApplication::translate("DenoiseToolsWidget", "autoDenoise"));
    }
};

// Members are destroyed in reverse order, so the event registration goes before the follower and
// the model that its events drive.
struct DenoiseToolsWidget::Data
{
    explicit Data(DenoiseToolsWidget* owner) : registration(owner) {}

    EffectPresetModel model{std::make_shared<EffectPresetControllerFactory>()};
    FrameFollower follower;
    // The previous image's events must not reach the presets of this one.
    WorkspaceEventRegistration registration;
};

DenoiseToolsWidget::DenoiseToolsWidget(const std::weak_ptr<IPaintTool>& paintTool, QWidget* parent,
                                       Qt::WindowFlags flags)
    : QWidget(parent, flags), ToolWidget(PictureCore::IToolsId::DENOISE, paintTool), ui(std::make_unique<Ui>()),
      d(std::make_unique<Data>(this))
{
    ui->Build(this);
    ui->presetList->setCurrentIndex(-1);
    // Presets are read before the save handlers below are connected, so filling the model does not
    // write the presets straight back.
    LoadPresets();
    ui->presetList->SetModel(&d->model);

    // A crash must not lose the user's presets: they are stored after every change.
    connect(&d->model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                // Other data changes pass through this signal too; filtering on the role avoids a
                // write for those that create no user preset.
                if (roles.contains(VarnelPresets::PresetRole::CreateUserPresetRole))
                    SavePresets();
            });
    connect(&d->model, &QAbstractItemModel::rowsRemoved, this, &DenoiseToolsWidget::SavePresets);
    // Renames are taken from the list widget, as the dataChanged handler above saves only for the
    // creation role.
    connect(ui->presetList, &EffectPresetTabWidget::presetRenamed, this, &DenoiseToolsWidget::SavePresets);

    using Connector = Util::ObjectsConnector;
    using Ids = VarnelInt::IObjectsConnectorID;
    Connector::RegisterReceiver(Ids::ACTIVATE_TOOL_WIDGET, this, &DenoiseToolsWidget::OnCurrentToolsChanged, false);
    Connector::RegisterEmitter(Ids::PROGRESS_DESCRIPTION_CHANGED, this, &DenoiseToolsWidget::setProgressDescription,
                               false);
    Connector::RegisterEmitter(Ids::THROW, this, &DenoiseToolsWidget::throwEvent, false);

    // Initialisation waits for the event loop, after the constructor has finished. With the button
    // as context object, the call is dropped if the button is destroyed first.
    QTimer::singleShot(0, ui->autoDenoise, [this] { InitAutoDenoise(); });
    connect(
        ui->autoDenoise, &QAbstractButton::clicked, ui->autoDenoise, [this] { ApplyAutoDenoise(); },
        Qt::DirectConnection);
}

// Unbinding comes first so that engine events cannot reach a half-destroyed panel, and saving
// needs the model still alive. Deleting the list by hand also takes it out of the panel's
// children, so QWidget's destructor does not delete it a second time.
DenoiseToolsWidget::~DenoiseToolsWidget()
{
    d->registration.Unbind();
    SavePresets();
    // The rows reach the model: they go before it does.
    delete ui->presetList;
}

// The reference is to the panel's own model and is valid only while the panel lives. It is mutable
// even from a const panel, since the model sits behind a pointer.
EffectPresetModel& DenoiseToolsWidget::Model() const
{
    return d->model;
}

// True from the moment a reset is requested until the wait is cancelled or a frame of a package
// other than denoise arrives; denoise frames leave it pending.
bool DenoiseToolsWidget::IsAutoDenoisePending() const
{
    return d->follower.IsWaiting();
}

// Lists both the denoiser and the deblurer libraries as resources of the button. The button text
// is handed over as a source string together with its context, not translated here.
void DenoiseToolsWidget::InitAutoDenoise()
{
    DownloadableResourceButton::Initializer init;
    init.resources = {Library(Proc::DownloadableResourse::DeepDenoiser),
                      Library(Proc::DownloadableResourse::DeepDeblurer)};
    init.tooltip = QString::fromUtf8(AUTO_DENOISE_TOOLTIP);
    init.animationPath = QStringLiteral(":/VarnelDenoise/Background/download/download.gif");
    init.enableOnFailure = true;
    init.translationContext = CLASS_CONTEXT;
    init.text = AUTO_DENOISE_TEXT;
    ui->autoDenoise->Initialize(std::move(init));
}

// Denoises directly unless a denoise preset is current, in which case that preset is undone first.
// For example, if its start is found at position 4, this call waits for 4, resets to 4 and
// returns. The frame reporting history position 4 under another package then makes
// HandleFrameInternal call this again, and that second pass takes the direct path.
void DenoiseToolsWidget::ApplyAutoDenoise()
{
    try {
        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
        const auto drawer = controller->GetVarnelDrawer();
        const PictureCore::SettingsCore current = drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
        if (current.GetPackageName() == IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DENOISE) {
            unsigned int index = current.GetResetIndex();
            const unsigned int position = drawer->FindResetPosition(index);
            // A preset without a reachable start is denoised on top instead: resetting to "none"
            // would drop every edit.
            if (position != PictureCore::ResetSettings::RESET_ALL) {
                // The wait must be set before the reset: a frame delivered while Reset is still
                // running would otherwise find nobody waiting, and the denoise would never follow.
                d->follower.Wait(int(position));
                PictureCore::ResetSettings reset(position);
                reset.SetKeepCurrentMask(true);
                controller->GetUndoEngine()->Reset(reset);
                return;
            }
        }
        const std::string path =
            PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_LIBRARIES);
        // The package name set below is what FrameFollower recognises later. A frame carrying it
        // leaves the presets' reset index alone, whereas another package's frame that is not a
        // reset clears it.
        PictureCore::EffectsSettings package(
            PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectDeepDenoiser(path)));
        package.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_DENOISE);
        package.SetWaitApply(false);
        UpdateProgressDescription();
        // The lambda refers to local variables, so the operation has to end before this function
        // returns. Statistics are sent after it, so a cancelled or failed run is not counted.
        RunLongOperation(*controller, [&] { drawer->ApplyEffectsSettings(package, {}); });
        if (PictureCore::IStatisticsEventHandler* statistics = controller->GetStatisticsEventHandler())
            statistics->TrackEventString(PictureCore::IStatisticsEventHandler::NAME_AI_DENOISE_APPLIED, {});
    } catch (const LongOperationCancelled&) {
        // Cancelling is the user's choice, so the wait ends without an error being raised.
        d->follower.Cancel();
    } catch (...) {
        // If Reset throws, the wait is already set; left in place, it could start a denoise on a
        // later frame that happens to reach the same position.
        d->follower.Cancel();
        // CurrentFailure is passed no exception object, so the call has to stay inside this
        // handler.
        emit throwEvent(CurrentFailure("Automatic denoise"));
    }
}

// Takes the settings and the history position from the engine and only the reason from the event,
// which lets SetWorkspaceController call it with an empty event. A named denoise frame just marks
// its preset; a frame of another package ends with no preset active.
void DenoiseToolsWidget::HandleFrameInternal(const DrawerEventFrame& event)
{
    try {
        const PictureCore::SettingsCore current =
            GetWorkspaceController(true)->GetVarnelDrawer()->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
        FrameFollower::Frame frame;
        frame.packageName = current.GetPackageName();
        frame.presetName = current.GetPresetName();
        frame.isReset = current.IsReset();
        frame.reason = event.reason;
        frame.historyPosition = GetWorkspaceController(true)->GetVarnelDrawer()->GetHistoryPosition();
        const FrameFollower::Actions actions = d->follower.OnFrame(frame);
        if (actions.activateFramePreset)
            d->model.ActivatePreset(frame.presetName, current);
        if (actions.clearResetIndex)
            d->model.SetResetIndex(PictureCore::EffectsSettingsPackage::RESET_INDEX_NONE);
        if (actions.discardUserChanges)
            d->model.DiscardUserChanges();
        if (actions.activateNone)
            ActivatePreset(NO_PRESET_ID);
        // Runs last because applying the denoise can bring further frames, and the model should
        // already be settled for this one.
        if (actions.runAutoDenoise)
            ApplyAutoDenoise();
    } catch (const std::exception& error) {
        // Following a frame is background work, so a failure is logged instead of shown, and the
        // pending denoise is given up because the state it relied on is unknown.
        d->follower.Cancel();
        LOG(ERROR) << "Following the engine in the denoise tool: " << error.what();
    }
}

// The base class is updated first because the later steps ask it for the controller. A pending
// wait is dropped since its history position belongs to the previous image.
void DenoiseToolsWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    d->model.SetWorkspaceController(controller);
    d->follower.Cancel();
    d->registration.Bind(controller);
    // Brings the list in line with the image's current state at once, without waiting for its next
    // event; with no controller there is nothing to read.
    if (GetWorkspaceController(false))
        HandleFrameInternal(DrawerEventFrame());
    // A new image comes with a progress window of its own.
    QTimer::singleShot(0, this, [this] { UpdateProgressDescription(); });
}

void DenoiseToolsWidget::OnCurrentToolsChanged(int index)
{
    if (index != GetId()) {
        // Leaving the tool gives up a pending automatic denoise, so it cannot start while another
        // tool is in use.
        d->follower.Cancel();
        return;
    }
    try {
        // Denoise has no canvas tool, so the empty mode replaces whatever paint mode was active
        // before.
        GetPaintTool()->ActivateMode(PaintTools::EMPTY);
    } catch (const std::exception& error) {
        LOG(ERROR) << "Activating the denoise tool: " << error.what();
    }
}

void DenoiseToolsWidget::LoadPresets()
{
    try {
        ConfStore::PresetConfig(CLASS_CONTEXT).Parse(d->model, PRESETS_CONFIG_MODULE, PRESETS_CONFIG_FILE, true);
    } catch (const std::exception& error) {
        // The model keeps what it could read; the panel still opens.
        LOG(ERROR) << "Reading the denoise presets: " << error.what();
    }
}

// Must use the same key as LoadPresets, or the saved presets would not be found at the next start.
// It also serves directly as the slot for removed rows and renamed presets.
void DenoiseToolsWidget::SavePresets()
{
    ConfStore::PresetConfig::SavePresetsInfo(CLASS_CONTEXT, d->model);
}

// Translates at the moment of sending, so each call uses the language then in force.
void DenoiseToolsWidget::UpdateProgressDescription()
{
    // The progress window takes a description for the tool active when it comes: the shown
    // panel's only.
    if (isVisible())
        emit setProgressDescription(QCoreApplication::translate(CLASS_CONTEXT, PROGRESS_TEXT));
}

void DenoiseToolsWidget::ActivatePreset(std::string id, PictureCore::EffectsSettings effectSettings)
{
    d->model.ActivatePreset(id, effectSettings);
}

void DenoiseToolsWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Once the tool's activation has reached every receiver, the progress window among them.
    QTimer::singleShot(0, this, [this] { UpdateProgressDescription(); });
}

// The progress text was sent out as a finished string, so after a language change it has to be
// sent again along with the panel's own labels.
void DenoiseToolsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->Retranslate();
        UpdateProgressDescription();
    }
}

} // namespace Zantro::Varnel::VarnelDenoise
