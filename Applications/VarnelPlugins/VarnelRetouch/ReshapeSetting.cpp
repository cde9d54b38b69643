/*
 * Drives three paint modes from one slider that stands for the strength of whichever is active.
 * InitPainterSettings records the mode in activeTool_, and the slider, which holds a reference to
 * that string, follows it without being told. Saving writes to the active mode's effect, while
 * loading goes by the mode named in the stored entry. The effects handed out are clones picked by
 * the same activeTool_.
 */
#include "ReshapeSetting.h"

#include "NoIntensitySetting.h"
#include "RetouchConstants.h"
#include "UI/ReshapeBrushWidget.h"

#include <VarnelPresetsUtil/IntensitySettings/SliderSetting.h>
#include <VarnelUtil/Utils/InvokeEffectHelper.h>

#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PaintTools.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsPainterEffectBrush.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <boost/throw_exception.hpp>

#include <stdexcept>

namespace Zantro::Varnel::VarnelRetouch {

using PictureCore::EffectsSettings;

namespace {

const std::string STRENGTH = "Strength";

// One slider over the "Strength" of one effect class, 0..100 onto 5..40.
class StrengthSlider : public VarnelPresets::SliderSetting
{
public:
    explicit StrengthSlider(const std::string& classId) : SliderSetting(false)
    {
        SetRange(0.0, 100.0);
        // The lowest slider position still gives a strength of 5, not 0.
        AddVariable({classId, STRENGTH, 5.0, 40.0});
    }
};

// The reshape slider: the strength of whichever mode is active, kept across the modes.
class ReshapeSliderSetting : public VarnelPresets::SliderSetting
{
public:
    // `activeTool` is kept by reference and must be the owner's own member: a temporary would
    // dangle, and a copy would never see a change of mode.
    ReshapeSliderSetting(std::string retouchName, int defaultValue, const std::string& activeTool,
                         std::map<std::string, std::string> toolEffectIds)
        : SliderSetting(false), retouchName_(std::move(retouchName)), defaultValue_(defaultValue),
          activeTool_(activeTool), toolEffectIds_(std::move(toolEffectIds))
    {
        SetRange(0.0, 100.0);
        // Checked for every mode at construction, so a wrong effect class fails when the retouch
        // is built and not at the first stroke with that mode.
        for (const auto& [mode, classId] : toolEffectIds_)
            if (!InvokeEffectHelper::MethodExists(STRENGTH, classId))
                BOOST_THROW_EXCEPTION(std::invalid_argument("Slider Setting(effectID: " + classId +
                                                            ", parameter: " + STRENGTH + ") is not valid!"));
        SetValue(defaultValue_);
    }

    // A mode without an effect (none active yet, or one a stored entry names) keeps the value.
    void LoadValue(const EffectsSettings& settings) override
    {
        // Settings that belong to another retouch's package say nothing about this slider, so it
        // goes back to the default.
        if (!IsRetouchPackage(retouchName_, settings)) {
            SetValue(defaultValue_);
            return;
        }
        if (auto slider = SliderFor(settings.GetDrawingToolName())) {
            // The temporary slider starts from the present value, so if loading leaves it
            // untouched the same value is written back.
            slider->SetValue(Value());
            slider->LoadValue(settings);
            SetValue(slider->Value());
        }
    }

    void SaveValue(EffectsSettings& settings) const override
    {
        // With no active mode nothing is written and the settings stay as they came.
        if (auto slider = SliderFor(activeTool_)) {
            slider->SetValue(Value());
            slider->SaveValue(settings);
        }
    }

private:
    // Makes a slider for the mode's effect class, used for one load or save and then dropped; null
    // when the mode has no effect.
    std::unique_ptr<StrengthSlider> SliderFor(const std::string& mode) const
    {
        const auto found = toolEffectIds_.find(mode);
        return found == toolEffectIds_.end() ? nullptr : std::make_unique<StrengthSlider>(found->second);
    }

    std::string retouchName_;
    int defaultValue_;
    const std::string& activeTool_;
    std::map<std::string, std::string> toolEffectIds_;
};

std::map<std::string, std::string> ClassIdsOf(const ReshapeSetting::ToolEffects& effects)
{
    std::map<std::string, std::string> ids;
    for (const auto& [mode, effect] : effects)
        ids.emplace(mode, effect->GetClassId());
    return ids;
}

} // namespace

ReshapeSetting::ReshapeSetting(const RetouchSettingParams& params, const ToolEffects& effects)
    : RetouchSetting(params), toolEffects_(effects)
{
    // Done in the body because the slider needs activeTool_ and toolEffects_, which do not exist
    // yet while the base class is being constructed.
    ReplaceIntensitySetting(
        std::make_unique<ReshapeSliderSetting>(params.name, params.intensity, activeTool_, ClassIdsOf(toolEffects_)));
    ReplaceControlPane(new ReshapeBrushWidget(params.paintModes));
    Util::ObjectsConnector::RegisterEmitter(RetouchConstants::RETOUCH_INIT_COLOR_DRAWING_TOOL, this,
                                            &ReshapeSetting::initDrawingTool, true);
}

ReshapeSetting::~ReshapeSetting() = default;

void ReshapeSetting::SetIntensity(int intensity)
{
    IntensitySetting().SetValue(intensity);
}

void ReshapeSetting::Apply()
{
    RetouchSetting::Apply();
    OnStartPositionChanged();
}

void ReshapeSetting::InitPainterSettings(const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter,
                                         const std::string& mode)
{
    RetouchSetting::InitPainterSettings(painter, mode);
    NameEffectBrush(*painter, GetName(), StartPosition());
    // The unchecked cast relies on NameEffectBrush just above, which has already thrown if the
    // painter is not an effect brush. Keep the two in this order.
    auto& brush = static_cast<PictureCore::SettingsPainterEffectBrush&>(*painter);
    // The finger works as a single effect that is not applied locally; slim and fat take the
    // opposite of both settings.
    const bool finger = mode == PaintTools::RETOUCH_BRUSH_FINGER;
    brush.SetSingleEffect(finger);
    brush.SetApplyLocal(!finger);
    // Set before the signal goes out, so that a listener asking for the effects or saving the
    // slider gets the new mode and not the previous one.
    activeTool_ = mode;
    emit initDrawingTool(this);
}

EffectsSettings ReshapeSetting::GetEffectsSettings() const
{
    EffectsSettings settings;
    const auto found = toolEffects_.find(activeTool_);
    // A clone goes out, so changes made by the caller do not reach the effect kept for later
    // strokes.
    if (found != toolEffects_.end())
        settings.Effects().push_back(found->second->Clone());
    return settings;
}

void ReshapeSetting::OnStartPositionChanged()
{
    UpdatePackageIndex(*GetWorkspaceController(true)->GetVarnelDrawer(), StartPosition());
}

} // namespace Zantro::Varnel::VarnelRetouch
