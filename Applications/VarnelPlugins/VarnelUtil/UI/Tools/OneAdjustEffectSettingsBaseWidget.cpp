/*
 * Turns slider gestures into painting runs on the engine. The start signal records the value, each
 * change opens a run if none is open and paints, and the finish signal commits or cancels.
 * painting_ tells whether a run is open, and runDrawer_ keeps the drawer it began on, so later
 * steps do not ask the controller for another. Initialize has to come before the first gesture,
 * since it supplies the settings, the adjuster and the controller. The paint steps are virtual,
 * while the run's bookkeeping stays in the non-virtual effect methods.
 */
#include "OneAdjustEffectSettingsBaseWidget.h"

#include "OverrideCursorGuard.h"

#include <VarnelUtil/UI/Widgets/ClickableLabel.h>

#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/EffectsSettings.h>
#include <PictureCore/IEffectSettings.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsCore.h>

#include <QCursor>
#include <QTimer>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <algorithm>

namespace Zantro::Varnel {

using PictureCore::IPictureCoreDrawerPainter;

template <class Slider>
OneAdjustEffectSettingsBaseWidget<Slider>::OneAdjustEffectSettingsBaseWidget(
    std::vector<std::string_view>&& packageNames, QWidget* parent)
    : Slider(parent), packageNames_(std::move(packageNames)), clickTimer_(new QTimer(this))
{
    // The value recorded here decides the end of the gesture: starting at 20 and finishing at 20
    // cancels the run, finishing at 35 commits it.
    QObject::connect(
        this, &Slider::valueChangeStarted, this, [this] { startValue_ = this->GetVisibleValue(); },
        Qt::DirectConnection);
    QObject::connect(this, &Slider::valueChanging, this, [this](int) { EffectPreview(); });
    QObject::connect(
        this, &Slider::valueChangeFinished, this, [this] { EffectStop(this->GetVisibleValue() == startValue_); },
        Qt::DirectConnection);
    QObject::connect(
        this->Label(), &ClickableLabel::doubleClicked, this->Label(), [this] { ApplyDefaultValue(); },
        Qt::DirectConnection);
}

template <class Slider>
OneAdjustEffectSettingsBaseWidget<Slider>::~OneAdjustEffectSettingsBaseWidget()
{
    // A run left open would keep the engine in its preview state.
    CancelOpenRun();
}

// The effect settings must contain an adjuster for this very slider. Otherwise the lookup throws,
// by which time the range, the default value and the controller have already been changed.
template <class Slider>
void OneAdjustEffectSettingsBaseWidget<Slider>::Initialize(int minimum, int maximum, int defaultValue,
                                                           const std::weak_ptr<IWorkspaceController>& controller,
                                                           const AdjustEffectSettings& effectSettings,
                                                           const MaskFunction& mask)
{
    this->SetConstraint(minimum, maximum);
    defaultValue_ = defaultValue;
    Slider::SetValue(defaultValue);
    SetWorkspaceController(controller);
    effectSettings_ = effectSettings;
    adjuster_ = effectSettings_.GetAdjuster(this);
    mask_ = mask;
}

template <class Slider>
void OneAdjustEffectSettingsBaseWidget<Slider>::SetWorkspaceController(
    const std::weak_ptr<IWorkspaceController>& controller)
{
    // The open run belongs to the previous image.
    CancelOpenRun();
    IWorkspaceUser::SetWorkspaceController(controller);
    // The old handler is taken off before the pointer is replaced; afterwards nothing here would
    // know which one to remove. Without a controller the pointer stays null.
    this->UnregisterEventHandler(controllerStatistics_);
    controllerStatistics_ = nullptr;
    if (const std::shared_ptr<IWorkspaceController> locked = GetWorkspaceController(false)) {
        controllerStatistics_ = locked->GetStatisticsEventHandler();
        this->RegisterEventHandler(controllerStatistics_);
    }
}

template <class Slider>
void OneAdjustEffectSettingsBaseWidget<Slider>::CancelOpenRun()
{
    if (!painting_)
        return;
    // The state is cleared before the engine is called, so a nested call finds no open run and a
    // failed cancel is not repeated.
    painting_ = false;
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer = std::move(runDrawer_);
    if (!drawer)
        return;
    // The destructor comes through here, and an exception leaving a destructor would end the
    // program.
    try {
        drawer->CancelPaint(0);
    } catch (...) {
        LOG(ERROR) << "Cancelling the open painting run failed: " << boost::current_exception_diagnostic_information();
    }
}

template <class Slider>
template <class Call>
void OneAdjustEffectSettingsBaseWidget<Slider>::Guarded(const char* what, Call call)
{
    try {
        call();
    } catch (...) {
        LOG(ERROR) << what << " failed: " << boost::current_exception_diagnostic_information();
    }
}

template <class Slider>
void OneAdjustEffectSettingsBaseWidget<Slider>::EffectStart()
{
    // The flag is set only after PaintStart returns, so a throw leaves the run closed. When
    // PaintStart returns early for lack of a drawer, the run still counts as open, and Paint and
    // PaintStop then do nothing.
    try {
        PaintStart();
        painting_ = true;
    } catch (...) {
        // The next move tries again.
        runDrawer_.reset();
        LOG(ERROR) << "Starting the preview failed: " << boost::current_exception_diagnostic_information();
    }
}

template <class Slider>
void OneAdjustEffectSettingsBaseWidget<Slider>::EffectPreview()
{
    Guarded("The preview", [this] {
        // EffectStart logs its own failure instead of throwing, so the flag is tested again before
        // painting.
        if (!painting_) {
            EffectStart();
            if (!painting_)
                return;
        }
        Paint();
    });
}

template <class Slider>
void OneAdjustEffectSettingsBaseWidget<Slider>::EffectStop(bool cancel)
{
    // A gesture that ends without a value change has opened no run and stops here.
    if (!painting_)
        return;
    // Guarded swallows a failure, so the flag and the drawer are cleared below in either case and
    // the next gesture begins a new run.
    Guarded("Ending the preview", [this, cancel] { PaintStop(cancel); });
    painting_ = false;
    runDrawer_.reset();
    if (adjuster_.name.empty())
        return;
    const std::string name =
        PictureCore::IStatisticsEventHandler::NAME_EFFECT_ADJUST + PictureCore::IStatisticsEventHandler::SUFFIX_APPLIED;
    const PictureCore::ParamListString params{{PictureCore::IStatisticsEventHandler::KEY_SETTING_NAME, adjuster_.name}};
    this->Publish(&PictureCore::IStatisticsEventHandler::TrackEventString, name, params);
}

template <class Slider>
void OneAdjustEffectSettingsBaseWidget<Slider>::PaintStart()
{
    // Runs before the controller and drawer checks, hence also when there turns out to be nothing
    // to paint on.
    BeforePaintStart();
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    if (!controller)
        return;
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer = controller->GetVarnelDrawer();
    if (!drawer)
        return;
    // The drawer is stored only after BeginPaint succeeds, so one that refused to begin is never
    // cancelled or ended later.
    drawer->BeginPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS);
    runDrawer_ = std::move(drawer);
}

template <class Slider>
bool OneAdjustEffectSettingsBaseWidget<Slider>::Paint()
{
    // The controller is only tested for being there; the painting goes to the drawer of the open
    // run.
    if (!runDrawer_ || !GetWorkspaceController(false))
        return false;
    // This call reads the sliders and returns a clone, so the engine gets the values of this
    // moment.
    const boost::intrusive_ptr<const PictureCore::IEffectSettings> settings = effectSettings_();
    runDrawer_->UpdateSettings(PictureCore::EffectsSettings(settings), false);
    return true;
}

template <class Slider>
void OneAdjustEffectSettingsBaseWidget<Slider>::PaintStop(bool cancel)
{
    // Stays in force until the function is left, including when the engine call below throws.
    OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
    if (!runDrawer_)
        return;
    if (cancel)
        runDrawer_->CancelPaint(0);
    else
        runDrawer_->EndPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS, 0);
}

// With a default of 0, a stored value of 30 is shown and gives true, while a stored 0 gives false.
// A package not in the list, or one without this effect, shows the default and gives false.
template <class Slider>
bool OneAdjustEffectSettingsBaseWidget<Slider>::SetValue(const PictureCore::SettingsCore& core)
{
    const std::string& package = core.GetPackageName();
    if (std::none_of(packageNames_.begin(), packageNames_.end(),
                     [&](std::string_view name) { return name == package; })) {
        // During an open run the slider is left where the user has dragged it.
        if (!painting_)
            Slider::SetValue(defaultValue_);
        return false;
    }
    const boost::intrusive_ptr<const PictureCore::IEffectSettings> found =
        PictureCore::IEffectSettings::Find(core.EffectsConst(), effectSettings_.GetName());
    if (!found) {
        LOG(WARNING) << "Effects exists but settings not found.";
        Slider::SetValue(defaultValue_);
        return false;
    }
    const int value = adjuster_.getter(found);
    Slider::SetValue(value);
    return value != defaultValue_;
}

template <class Slider>
void OneAdjustEffectSettingsBaseWidget<Slider>::ResetToDefault()
{
    Slider::SetValue(defaultValue_);
}

// A double click on the label when the default is already shown changes nothing. The qualified
// SetValue used elsewhere only sets the slider; here the value goes through ApplySliderValue.
template <class Slider>
void OneAdjustEffectSettingsBaseWidget<Slider>::ApplyDefaultValue()
{
    if (defaultValue_ != this->GetVisibleValue())
        this->ApplySliderValue(defaultValue_);
}

template <class Slider>
bool OneAdjustEffectSettingsBaseWidget<Slider>::eventFilter(QObject* object, QEvent* event)
{
    return Slider::eventFilter(object, event);
}

template <class Slider>
const AdjustEffectSettings::Adjuster& OneAdjustEffectSettingsBaseWidget<Slider>::GetAdjuster() const
{
    return adjuster_;
}

template <class Slider>
const AbstractSliderWidget* OneAdjustEffectSettingsBaseWidget<Slider>::GetSlider() const
{
    return this;
}

template <class Slider>
const typename OneAdjustEffectSettingsBaseWidget<Slider>::MaskFunction&
OneAdjustEffectSettingsBaseWidget<Slider>::GetMaskFunction() const
{
    return mask_;
}

template <class Slider>
const AdjustEffectSettings& OneAdjustEffectSettingsBaseWidget<Slider>::GetEffectSettings() const
{
    return effectSettings_;
}

// The member bodies are in this source file, so other sources can link only against the slider
// types instantiated here. A further type needs a line here and a matching extern declaration in
// the header.
template class OneAdjustEffectSettingsBaseWidget<AbstractSliderWidget>;
template class OneAdjustEffectSettingsBaseWidget<CompactSliderWidget>;

} // namespace Zantro::Varnel
