/*
 * Runs the deep enhancement through the picture engine and lets its strength be changed
 * afterwards. A click opens a paint run that stays open until CommitEnhancement ends it and notes
 * the frame index that later intensity changes blend from. Slider changes open a run of their own,
 * marked by `painting`, and go through the LiveRunRenderer, whose callbacks end the run and clear
 * the flag. UpdateFromSettings chooses the page from the history entry it is given and leaves the
 * slider alone while such a run is open. Apply records a new entry on top of the current image,
 * and cancel resets the history through the undo engine.
 */
#include "AutoEnhanceWidget.h"

#include <VarnelUtil/DrawingTools/LiveRunRenderer.h>

#include <VarnelUtil/Utils/SlotFailure.h>

#include <VarnelPresetsUtil/IntensitySettings/BlendingSetting.h>

#include <VarnelUtil/UI/Tools/OverrideCursorGuard.h>
#include <VarnelUtil/UI/Widgets/ClickSlider.h>
#include <VarnelUtil/UI/Widgets/ClickableLabel.h>
#include <VarnelUtil/UI/Widgets/ThemeIcon.h>
#include <VarnelUtil/Utils/LongOperation.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>

#include <EffectParams/SettingsEffectDeepEnhancer.h>
#include <EffectParams/SettingsEffectEmpty.h>
#include <PathTools/PathTools.h>
#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/SettingsEffectMaskBlender.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <atomic>

namespace Zantro::Varnel::VarnelAdjust {

namespace {

using namespace PictureCore;

// Passed for both coordinates in each BeginPaint and EndPaint call here, so a run is closed with
// the same position it was opened with.
constexpr int MAX_POS = IPictureCoreDrawerPainter::MAX_POS;
// In slider units (1 to 100), not blender strength. A new setting, each new enhancement and a
// double click on the label all start from this value.
constexpr int DEFAULT_INTENSITY = 70;
// The translation context for the texts set in Retranslate. QCoreApplication::translate returns
// the key itself, such as "deep", when this context holds no translation for it, so a changed name
// shows raw keys.
const char* const CONTEXT = "AutoEnhanceWidget";

// The intensity of the enhancement as the blender's strength, the share of the unprocessed photo:
// UI 100 (all enhanced) is strength 1, UI 1 is 255.
class EffectMaskBlendingSetting : public VarnelPresets::BlendingSetting
{
public:
    // The first range is the blender's, the second the slider's. The slider's minimum and maximum
    // in Ui::Build have to stay equal to the second range, as values pass between the two
    // unconverted.
    EffectMaskBlendingSetting() : BlendingSetting({1, SettingsEffectMaskBlender::STRENGTH_MAX}, {1, 100})
    {
        SetValue(DEFAULT_INTENSITY);
    }

    std::unique_ptr<VarnelPresets::IIntensitySetting> Clone() const override
    {
        // Goes through the copy constructor, so the default set by the ordinary constructor is not
        // applied over the copied state.
        return std::make_unique<EffectMaskBlendingSetting>(*this);
    }
    // Both need the first effect to be a mask blender.
    void LoadValue(const EffectsSettings& settings) override
    {
        // The cast is to a reference, so another effect type throws std::bad_cast, while front()
        // on an empty list is undefined. UpdateFromSettings checks both conditions before it calls
        // this.
        const auto& blender =
            dynamic_cast<const SettingsEffectMaskBlender&>(settings.EffectsConst().front()->GetSettings());
        SetValueFromCore(blender.GetBlendingStrength());
    }
    void SaveValue(EffectsSettings& settings) const override
    {
        IEffectSettings& entry = *settings.Effects().front();
        // The settings are read as const, so the strength is changed on a copy that SetSettings
        // then puts back into the entry. Without that last call the change would be lost with the
        // copy.
        SettingsEffectMaskBlender blender = dynamic_cast<const SettingsEffectMaskBlender&>(entry.GetSettings());
        blender.SetBlendingStrength(ValueToCore());
        entry.SetSettings(blender);
    }
};

// Builds the enhancer's settings with the folder of the downloaded libraries. OnClicked and
// OnIntensityChanged both use it, so the entry of an intensity change names the same effect as the
// enhancement it adjusts.
boost::intrusive_ptr<const IEffectSettings> MakeDeepEnhancerSettings()
{
    return EffectSettingsImpl<Proc::SettingsEffectDeepEnhancer, DeepEnhancerSettings>::Create(
        Proc::SettingsEffectDeepEnhancer(
            PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_LIBRARIES)));
}

} // namespace

// Holds plain pointers into the widget tree. Each widget has a Qt parent that deletes it, so
// nothing here may be deleted by hand.
struct AutoEnhanceWidget::Ui
{
    QStackedWidget* stackedWidget = nullptr;
    QWidget* magicButton = nullptr;
    DownloadableResourceButton* deepEnhanceButton = nullptr;
    QToolButton* autoEnhanceButton = nullptr;
    QWidget* magicIntensity = nullptr;
    ClickableLabel* label = nullptr;
    ClickSlider* intensitySlider = nullptr;
    QToolButton* saveBtn = nullptr;
    QToolButton* resetBtn = nullptr;

    // Builds page 0 with the enhance buttons and page 1 with the slider, apply and cancel. It has
    // to run before the constructor makes its connections, which use the pointers set here.
    void Build(QFrame* widget)
    {
        widget->setObjectName(QStringLiteral("AutoEnhanceWidget"));
        widget->resize(175, 75);
        widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        auto* outer = new QVBoxLayout(widget);
        outer->setObjectName(QStringLiteral("verticalLayout_2"));
        outer->setSpacing(0);
        outer->setContentsMargins(0, 0, 0, 0);
        stackedWidget = new QStackedWidget(widget);
        stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
        outer->addWidget(stackedWidget);

        magicButton = new QWidget(stackedWidget);
        magicButton->setObjectName(QStringLiteral("magicButton"));
        auto* buttons = new QVBoxLayout(magicButton);
        buttons->setObjectName(QStringLiteral("verticalLayout_3"));
        buttons->setSpacing(0);
        buttons->setContentsMargins(0, 0, 0, 0);
        deepEnhanceButton = new DownloadableResourceButton(magicButton);
        deepEnhanceButton->setObjectName(QStringLiteral("deepEnhanceButton"));
        deepEnhanceButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(deepEnhanceButton);
        autoEnhanceButton = new QToolButton(magicButton);
        autoEnhanceButton->setObjectName(QStringLiteral("autoEnhanceButton"));
        buttons->addWidget(autoEnhanceButton);
        buttons->addItem(new QSpacerItem(10, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
        stackedWidget->addWidget(magicButton);

        magicIntensity = new QWidget(stackedWidget);
        magicIntensity->setObjectName(QStringLiteral("magicIntensity"));
        auto* row = new QHBoxLayout(magicIntensity);
        row->setObjectName(QStringLiteral("horizontalLayout_2"));
        row->setSpacing(6);
        row->setContentsMargins(0, 0, 0, 0);
        auto* sliderFrame = new QFrame(magicIntensity);
        sliderFrame->setObjectName(QStringLiteral("intensitySliderFrame"));
        sliderFrame->setFrameShape(QFrame::NoFrame);
        auto* column = new QVBoxLayout(sliderFrame);
        column->setObjectName(QStringLiteral("verticalLayout"));
        column->setSpacing(4);
        column->setContentsMargins(0, 0, 6, 0);
        label = new ClickableLabel(sliderFrame);
        label->setObjectName(QStringLiteral("label"));
        label->setIndent(0);
        column->addWidget(label);
        intensitySlider = new ClickSlider(sliderFrame);
        intensitySlider->setObjectName(QStringLiteral("intensitySlider"));
        intensitySlider->setOrientation(Qt::Horizontal);
        intensitySlider->setMinimum(1);
        intensitySlider->setMaximum(100);
        // Set before valueChanged is connected, so it starts no run. UpdateFromSettings replaces
        // it with the entry's value before it shows this page.
        intensitySlider->setValue(50);
        column->addWidget(intensitySlider);
        row->addWidget(sliderFrame);
        auto* frame = new QFrame(magicIntensity);
        frame->setObjectName(QStringLiteral("frame"));
        // The two buttons stand beside the slider, not in a box of their own.
        frame->setFrameShape(QFrame::NoFrame);
        auto* grid = new QGridLayout(frame);
        grid->setObjectName(QStringLiteral("gridLayout"));
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(0);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0, 1, 2);
        saveBtn = new QToolButton(frame);
        saveBtn->setObjectName(QStringLiteral("saveBtn"));
        grid->addWidget(saveBtn, 1, 0);
        resetBtn = new QToolButton(frame);
        resetBtn->setObjectName(QStringLiteral("resetBtn"));
        grid->addWidget(resetBtn, 1, 1);
        ThemeIcon::Apply(saveBtn, QStringLiteral(":/VarnelAdjust/Icons/apply.svg"));
        ThemeIcon::Apply(resetBtn, QStringLiteral(":/VarnelAdjust/Icons/cancel.svg"));
        row->addWidget(frame);
        stackedWidget->addWidget(magicIntensity);
        // The stack takes the height of the page it shows, not of its tallest one: the
        // single button must not sit above an empty slider's room.
        QObject::connect(stackedWidget, &QStackedWidget::currentChanged, stackedWidget, [this](int current) {
            // QStackedLayout leaves a page with the Ignored policy out of its size hint. When page
            // 1 becomes current, page 1 gets Preferred and page 0 Ignored, so only the slider page
            // counts.
            for (int i = 0; i < stackedWidget->count(); ++i) {
                const auto policy = i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored;
                stackedWidget->widget(i)->setSizePolicy(policy, policy);
            }
            // Tells the enclosing layout that the size hint has changed, so that it lays the stack
            // out again.
            stackedWidget->updateGeometry();
        });
        // The first page added is already current, so setCurrentIndex(0) below emits no
        // currentChanged and the lambda does not run. The hidden page therefore gets its Ignored
        // policy by hand.
        magicIntensity->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        stackedWidget->setCurrentIndex(0);
        Retranslate(widget);
    }

    // Shared by Build and changeEvent, so a text set anywhere else would keep its old language
    // after a switch.
    void Retranslate(QFrame* widget)
    {
        widget->setWindowTitle(QString());
        deepEnhanceButton->setText(QCoreApplication::translate(CONTEXT, "deep"));
        autoEnhanceButton->setText(QCoreApplication::translate(CONTEXT, "auto"));
        autoEnhanceButton->setToolTip(QCoreApplication::translate(CONTEXT, "AutoEnhanceTooltip"));
        label->setText(QCoreApplication::translate(CONTEXT, "AutoEnhance"));
        saveBtn->setToolTip(QCoreApplication::translate(CONTEXT, "apply"));
        resetBtn->setToolTip(QCoreApplication::translate(CONTEXT, "cancel"));
    }
};

struct AutoEnhanceWidget::Impl
{
    // The frame an intensity change blends from. CommitEnhancement records it after an
    // enhancement; OnApply and OnReset put it back to the current frame, because the recorded one
    // belongs to an enhancement that is then over.
    unsigned int backgroundFrameIndex = EffectsSettings::FRAME_INDEX_CURRENT;
    EffectMaskBlendingSetting intensity;
    // The end of the intensity's run may clear it on the worker that renders it.
    std::atomic<bool> painting{false};
    // The three callbacks start as lambdas that do nothing, so they are invoked without a test. An
    // empty std::function handed to a setter would break this: invoking it throws
    // std::bad_function_call.
    Callback enhanceStarted = [] {
    };
    Callback apply = [] {
    };
    Callback intensityPressed = [] {
    };
    // The intensity's run: drag steps at once, scaled down on a large photo; the rest beside
    // the window's thread.
    std::unique_ptr<LiveRunRenderer> renderer;

    // The deep-enhance entry: `effect` in a blender on the selection mask, with the intensity.
    EffectsSettings MakeMaskBlenderSettings(const boost::intrusive_ptr<const IEffectSettings>& effect,
                                            bool saveIntensity, bool waitApply, unsigned int frameIndex) const
    {
        // The callers differ in three ways: a new enhancement and an intensity change save the
        // intensity, while apply leaves the blender's own strength; only an intensity change asks
        // for waitApply; and only it blends from the recorded frame instead of the current one.
        SettingsEffectMaskBlender blender;
        blender.SetEffectImpl(effect, true);
        blender.SetUseExternalMask(true);
        blender.SetSwapFramesIfMaskFound(true);
        blender.SetBackgroundFrameIndex(frameIndex);
        EffectsSettings settings(
            EffectSettingsImpl<SettingsEffectMaskBlender, EffectsPackageWithBrushSettings>::Create(blender));
        // OnReset finds the entry in the history by this name, and UpdateFromSettings requires it
        // before it shows the slider.
        settings.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_ENHANCE);
        settings.SetWaitApply(waitApply);
        if (saveIntensity)
            intensity.SaveValue(settings);
        return settings;
    }
};

AutoEnhanceWidget::AutoEnhanceWidget(QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags), ui(std::make_unique<Ui>()), d(std::make_unique<Impl>())
{
    ui->Build(this);
    // The first callable fetches the controller whenever it is invoked, so one set after
    // construction is used. The second ends the intensity run in the engine; the third only clears
    // the flag and leaves the engine alone.
    d->renderer = std::make_unique<LiveRunRenderer>([this] { return TargetOf(GetWorkspaceController(true)); },
                                                    [this] {
                                                        // Cleared before EndPaint, since UpdateFromSettings
                                                        // ignores entries while the flag is set: an update
                                                        // that arrives as the run ends would otherwise be
                                                        // dropped and the slider would not follow it.
                                                        d->painting = false;
                                                        GetWorkspaceController(true)->GetVarnelDrawer()->EndPaint(
                                                            MAX_POS, MAX_POS, 0);
                                                    },
                                                    [this] { d->painting = false; });
    ui->autoEnhanceButton->hide();
    ui->deepEnhanceButton->show();
    // The three button slots are queued, so they run from the event loop after the button has
    // finished handling its click, not in the middle of it.
    connect(ui->saveBtn, &QToolButton::clicked, this, &AutoEnhanceWidget::OnApply, Qt::QueuedConnection);
    connect(ui->resetBtn, &QToolButton::clicked, this, &AutoEnhanceWidget::OnReset, Qt::QueuedConnection);
    connect(ui->deepEnhanceButton, &QToolButton::clicked, this, &AutoEnhanceWidget::OnClicked, Qt::QueuedConnection);
    connect(ui->intensitySlider, &QSlider::valueChanged, this, &AutoEnhanceWidget::OnIntensityChanged);
    // Releasing the handle and the end of a wheel turn both close the run. A value changed from
    // the keyboard emits neither signal, so its run stays open until another step ends it.
    connect(ui->intensitySlider, &QSlider::sliderReleased, this, &AutoEnhanceWidget::OnIntensityChangeFinished);
    connect(ui->intensitySlider, &ClickSlider::wheelFinished, this, &AutoEnhanceWidget::OnIntensityChangeFinished);
    // The direct connection makes the callback return before the slider goes on with the press, so
    // its work is done ahead of the code that follows the signal.
    connect(
        ui->intensitySlider, &ClickSlider::sliderPressedBeforeChanged, this, [this] { d->intensityPressed(); },
        Qt::DirectConnection);
    connect(ui->label, &ClickableLabel::doubleClicked, this, &AutoEnhanceWidget::ResetIntensity, Qt::DirectConnection);
    // Registers throwEvent as an emitter for THROW. The catch blocks below report through this
    // signal, since an exception must not leave a Qt slot.
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::THROW, this,
                                            &AutoEnhanceWidget::throwEvent);
}

// Defined here because Ui and Impl are complete only in this file, and unique_ptr needs the
// complete type to delete it.
AutoEnhanceWidget::~AutoEnhanceWidget() = default;

void AutoEnhanceWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    // The widget keeps no drawer of its own: each handler asks the controller for it when it runs,
    // so there is no cached pointer to renew here.
    IWorkspaceUser::SetWorkspaceController(controller);
}

void AutoEnhanceWidget::InitializeDownloadButton(DownloadableResourceButton::Initializer&& initializer)
{
    ui->deepEnhanceButton->Initialize(std::move(initializer));
}

void AutoEnhanceWidget::SetEnhanceStartedCallback(Callback callback)
{
    // Invoked first in OnClicked, before the enhancement's run is opened.
    d->enhanceStarted = std::move(callback);
}

void AutoEnhanceWidget::SetApplyCallback(Callback callback)
{
    // Invoked in OnApply once no intensity run is open and before the run that records the applied
    // state begins.
    d->apply = std::move(callback);
}

void AutoEnhanceWidget::SetIntensityPressedCallback(Callback callback)
{
    d->intensityPressed = std::move(callback);
}

std::string AutoEnhanceWidget::GetPackageName() const
{
    return IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_ENHANCE;
}

// Opens a run, renders the enhancement and leaves the run open on success. EndPaint comes from
// CommitEnhancement, so the two methods must be kept in step.
void AutoEnhanceWidget::OnClicked()
{
    try {
        d->enhanceStarted();
        setFocus(Qt::OtherFocusReason);
        // Restores the cursor when the scope is left, also when an exception ends the enhancement
        // early.
        const OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
        // Has to precede MakeMaskBlenderSettings, which writes this value into the blender. A
        // strength left from an earlier enhancement is not carried over.
        d->intensity.SetValue(DEFAULT_INTENSITY);
        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
        const boost::intrusive_ptr<IPictureCoreDrawer> drawer = controller->GetVarnelDrawer();
        drawer->BeginPaint(MAX_POS, MAX_POS);
        const EffectsSettings settings = d->MakeMaskBlenderSettings(MakeDeepEnhancerSettings(), true, d->painting,
                                                                    EffectsSettings::FRAME_INDEX_CURRENT);
        // The flag marks intensity runs only. If it were set during an enhancement,
        // CommitEnhancement would return early and the enhancement's run would stay open.
        d->painting = false;
        // The networks take a while on a large photo: they run beside the window. The run
        // stays open until the engine shows the result (CommitEnhancement).
        RunLongPaint(*controller, *drawer, [&] { drawer->UpdateSettings(settings, false); });
        // Reached only when the paint returned normally, so a cancelled or failed enhancement is
        // not counted.
        controller->GetStatisticsEventHandler()->TrackEventString(
            IStatisticsEventHandler::NAME_HDR_LIGHTING + IStatisticsEventHandler::SUFFIX_APPLIED,
            {{IStatisticsEventHandler::KEY_ENHANCE_TYPE, IStatisticsEventHandler::VAL_DEEP_ENHANCE}});
    } catch (const LongOperationCancelled&) {
    } catch (...) {
        emit throwEvent(CurrentFailure("The HDR lighting"));
    }
}

// The first change of a drag opens the run and later ones only send new settings. Dragging from 70
// through 71 to 72 gives one BeginPaint and two Change calls; OnIntensityChangeFinished then ends
// the run.
void AutoEnhanceWidget::OnIntensityChanged(int value)
{
    // An unchanged value must not open a run, as that would render and record the same picture
    // again.
    if (value == d->intensity.Value())
        return;
    try {
        const boost::intrusive_ptr<IPictureCoreDrawer> drawer = GetWorkspaceController(true)->GetVarnelDrawer();
        if (!d->painting) {
            // Raised before BeginPaint, so an update from the history during the call does not
            // move the slider under the user's hand.
            d->painting = true;
            drawer->BeginPaint(MAX_POS, MAX_POS);
        }
        // The settings built next take their strength from here, so the new value has to be stored
        // first.
        d->intensity.SetValue(value);
        d->renderer->Change(
            d->MakeMaskBlenderSettings(MakeDeepEnhancerSettings(), true, d->painting, d->backgroundFrameIndex));
    } catch (...) {
        emit throwEvent(CurrentFailure("Changing the HDR lighting intensity"));
    }
}

void AutoEnhanceWidget::OnIntensityChangeFinished()
{
    // A press and release without a change of value opens no run, so there is nothing to finish.
    if (!d->painting)
        return;
    try {
        d->renderer->Finish();
    } catch (...) {
        emit throwEvent(CurrentFailure("Ending the HDR lighting intensity change"));
    }
}

void AutoEnhanceWidget::ResetIntensity()
{
    if (ui->intensitySlider->value() == DEFAULT_INTENSITY)
        return;
    // The handler is called directly and the slider is not moved here. With the slider at 40, a
    // run with 70 is rendered and finished, and the slider reaches 70 when UpdateFromSettings
    // loads that entry.
    OnIntensityChanged(DEFAULT_INTENSITY);
    OnIntensityChangeFinished();
}

void AutoEnhanceWidget::CommitEnhancement(bool finished)
{
    // An open intensity run is ended by the renderer's callback, so it must not be ended here as
    // well.
    if (!finished || d->painting)
        return;
    // Asks with false and accepts a null controller, unlike the button handlers, which use the
    // result unchecked.
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    const boost::intrusive_ptr<IPictureCoreDrawer> drawer = controller ? controller->GetVarnelDrawer() : nullptr;
    // Later temporary frames of the package find no run of the enhancement open.
    if (!drawer || !drawer->IsPainting())
        return;
    drawer->EndPaint(MAX_POS, MAX_POS, 0);
    // Read after EndPaint, so the index comes from the entry that is current once the
    // enhancement's run is closed.
    d->backgroundFrameIndex = drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT).GetFrameIndex();
}

void AutoEnhanceWidget::UpdateFromSettings(const SettingsCore& entry)
{
    // The history does not hold an open run's value yet: the slider keeps it.
    if (d->painting)
        return;
    const EffectSettingsConstList effects = entry.EffectsConst();
    // The empty test and the class id come before the cast, so front() is not reached on an empty
    // list. The pointer form of the cast gives null on a mismatch instead of throwing.
    const auto* blender = !effects.empty() && effects.front()->GetClassId() == SettingsEffectMaskBlender::CLASS_ID
                              ? dynamic_cast<const SettingsEffectMaskBlender*>(&effects.front()->GetSettings())
                              : nullptr;
    // The package name alone is not enough: OnApply records an entry under the same name, but with
    // an empty effect in the blender. Requiring the deep enhancer inside brings the button page
    // back after apply.
    const bool enhanced = entry.GetPackageName() == IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_ENHANCE &&
                          blender && blender->GetBackgroundEffect(Proc::SettingsEffectDeepEnhancer::CLASS_ID);
    if (!enhanced) {
        ui->stackedWidget->setCurrentWidget(ui->magicButton);
        return;
    }
    // Setting the slider from the history must not count as a user's change, so valueChanged is
    // held back. The previous blocking state is kept and restored below, in case the signals were
    // already blocked.
    const bool blocked = ui->intensitySlider->blockSignals(true);
    d->intensity.LoadValue(entry);
    ui->intensitySlider->setValue(d->intensity.Value());
    ui->stackedWidget->setCurrentWidget(ui->magicIntensity);
    ui->intensitySlider->blockSignals(blocked);
}

void AutoEnhanceWidget::OnApply()
{
    // The click is queued, so the page may have changed before it is handled. Without a visible
    // slider there is no enhancement to apply.
    if (!ui->intensitySlider->isVisible())
        return;
    try {
        // A keyed value leaves its run open: it is rendered and recorded before it is applied.
        if (d->painting)
            d->renderer->Finish();
        // Finish may leave the flag set. Nothing is applied then, because the BeginPaint below
        // would start a second run inside the open one.
        if (d->painting)
            return;
        d->apply();
        const OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
        const boost::intrusive_ptr<IPictureCoreDrawer> drawer = GetWorkspaceController(true)->GetVarnelDrawer();
        drawer->BeginPaint(MAX_POS, MAX_POS);
        // Records an entry with an empty effect, without the intensity and based on the current
        // frame, so the picture as it stands becomes the new starting point.
        drawer->UpdateSettings(
            d->MakeMaskBlenderSettings(EffectSettingsImpl<Proc::SettingsEffectEmpty, EmptySettings>::Create(), false,
                                       d->painting, EffectsSettings::FRAME_INDEX_CURRENT),
            false);
        // No package is open any more, so no frame of one will end this run.
        drawer->EndPaint(MAX_POS, MAX_POS, 0);
        // The recorded frame dates from before the applied enhancement; blending from it later
        // would bypass what has just been applied.
        d->backgroundFrameIndex = EffectsSettings::FRAME_INDEX_CURRENT;
    } catch (...) {
        emit throwEvent(CurrentFailure("Applying the HDR lighting"));
    }
}

void AutoEnhanceWidget::OnReset()
{
    // Done ahead of the steps that can fail or return early, so the recorded frame is forgotten in
    // each case.
    d->backgroundFrameIndex = EffectsSettings::FRAME_INDEX_CURRENT;
    try {
        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
        const int position = controller->GetVarnelDrawer()->FindPackagePosition(
            IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_ENHANCE);
        // -1 would read as "reset everything": without an enhancement there is nothing to cancel.
        if (position < 0)
            return;
        // The cast is sound only after the test above: as an unsigned number, -1 would become the
        // largest value.
        ResetSettings reset(static_cast<unsigned int>(position));
        reset.SetKeepCurrentMask(true);
        // The page is not switched here. It changes when UpdateFromSettings receives the entry
        // that is current after the reset.
        controller->GetUndoEngine()->Reset(reset);
    } catch (...) {
        emit throwEvent(CurrentFailure("Cancelling the HDR lighting"));
    }
}

void AutoEnhanceWidget::changeEvent(QEvent* event)
{
    // The base class handles each change event first; the texts are set again only for a language
    // change.
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->Retranslate(this);
}

} // namespace Zantro::Varnel::VarnelAdjust
