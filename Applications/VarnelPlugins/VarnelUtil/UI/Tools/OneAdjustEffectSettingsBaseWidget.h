#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/UI/Tools/AdjustEffectSettings.h>
#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>
#include <VarnelUtil/UI/Widgets/CompactSliderWidget.h>

#include <Interfaces/IWorkspaceUser.h>

#include <CoreIface/EventHandlerList.h>
#include <PictureCore/IStatisticsEventHandler.h>

#include <QPointer>

#include <functional>
#include <string_view>
#include <vector>

class QTimer;

namespace Zantro::PictureCore {
class IPictureCoreDrawer;
class SettingsCore;
class SettingsEffectMaskBlender;
} // namespace Zantro::PictureCore

namespace Zantro::Varnel {

// A labelled slider that edits one parameter of one effect live on the canvas: the first move
// of a gesture opens a painting run on the engine, every move paints the effect with the new
// value, and the end of the gesture commits the run, or cancels it when the slider ends where it
// started. A run is always ended on the drawer it began on; a new controller or the panel's
// destruction cancels an open run.
template <class Slider>
class OneAdjustEffectSettingsBaseWidget : public Slider,
                                          public virtual IWorkspaceUser,
                                          public virtual Core::EventHandlerList<PictureCore::IStatisticsEventHandler>
{
public:
    using MaskFunction = std::function<void(PictureCore::SettingsEffectMaskBlender&)>;

    // The viewed package names must outlive the panel.
    OneAdjustEffectSettingsBaseWidget(std::vector<std::string_view>&& packageNames, QWidget* parent);
    ~OneAdjustEffectSettingsBaseWidget() override;

    void Initialize(int minimum, int maximum, int defaultValue, const std::weak_ptr<IWorkspaceController>& controller,
                    const AdjustEffectSettings& effectSettings, const MaskFunction& mask);

    void EffectStart();
    void EffectPreview();
    void EffectStop(bool cancel);
    // Shows the default value; no signal, no engine call.
    void ResetToDefault();
    // Puts the slider back from the engine's state; true when it shows a value other than the default.
    bool SetValue(const PictureCore::SettingsCore& core);

    const AdjustEffectSettings::Adjuster& GetAdjuster() const;
    const AbstractSliderWidget* GetSlider() const;

protected:
    virtual void BeforePaintStart() = 0;
    virtual void PaintStart();
    virtual bool Paint();
    virtual void PaintStop(bool cancel);
    bool eventFilter(QObject* object, QEvent* event) override;

    const MaskFunction& GetMaskFunction() const;
    // The settings the panel paints; calling them writes the sliders' values in first.
    const AdjustEffectSettings& GetEffectSettings() const;

private:
    void ApplyDefaultValue();
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;
    void CancelOpenRun();
    // Slots end here: an engine failure is logged, never thrown into Qt.
    template <class Call>
    void Guarded(const char* what, Call call);

    std::vector<std::string_view> packageNames_;
    AdjustEffectSettings effectSettings_;
    bool painting_ = false;
    AdjustEffectSettings::Adjuster adjuster_;
    int defaultValue_ = 0;
    QPointer<QTimer> clickTimer_;
    int startValue_ = 0;
    bool ignoreNextRelease_ = false;
    MaskFunction mask_;
    // The drawer the open run began on, and the statistics handler of the current controller.
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> runDrawer_;
    PictureCore::IStatisticsEventHandler* controllerStatistics_ = nullptr;
};

extern template class VARNELUTIL_EXPORT OneAdjustEffectSettingsBaseWidget<AbstractSliderWidget>;
extern template class VARNELUTIL_EXPORT OneAdjustEffectSettingsBaseWidget<CompactSliderWidget>;

} // namespace Zantro::Varnel
