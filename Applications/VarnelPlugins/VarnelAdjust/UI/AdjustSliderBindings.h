#pragma once

#include <VarnelUtil/UI/Tools/AdjustEffectSettings.h>

#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/EffectsSettings.h>
#include <PictureCore/IEffectSettings.h>
#include <PictureCore/SettingsEffectMaskBlender.h>
#include <ProcIface/IDataVideo.h>

#include <boost/intrusive_ptr.hpp>

namespace Zantro::Varnel::VarnelAdjust {

class OneAdjustEffectSettingsWidget;

// The adjust sliders all write into one mask-blender package whose background chain holds one
// entry per effect class. A Setter writes one parameter of the class S (engine role Wrapper) into
// such a package, a Getter reads it back (a default S where the package has no entry).
template <class S, class Wrapper, class Value>
class Setter
{
public:
    explicit Setter(void (S::*set)(Value)) : set_(set) {}

    // std::bad_cast when the package is not a mask blender.
    void operator()(boost::intrusive_ptr<PictureCore::IEffectSettings> package, int value) const
    {
        PictureCore::SettingsEffectMaskBlender blender =
            dynamic_cast<const PictureCore::SettingsEffectMaskBlender&>(package->GetSettings());
        const boost::intrusive_ptr<const PictureCore::IEffectSettings> found = blender.GetBackgroundEffect(S::CLASS_ID);
        const boost::intrusive_ptr<PictureCore::IEffectSettings> entry =
            found ? found->Clone()
                  : boost::intrusive_ptr<PictureCore::IEffectSettings>(
                        PictureCore::EffectSettingsImpl<S, Wrapper>::Create());
        S settings = dynamic_cast<const S&>(entry->GetSettings());
        (settings.*set_)(static_cast<Value>(value));
        entry->SetSettings(settings);
        blender.SetEffectImpl(entry, true);
        package->SetSettings(blender);
    }

private:
    void (S::*set_)(Value);
};

template <class S, class Value>
class Getter
{
public:
    explicit Getter(Value (S::*get)() const) : get_(get) {}

    // A double is truncated toward zero.
    int operator()(boost::intrusive_ptr<const PictureCore::IEffectSettings> package) const
    {
        const auto& blender = dynamic_cast<const PictureCore::SettingsEffectMaskBlender&>(package->GetSettings());
        const boost::intrusive_ptr<const PictureCore::IEffectSettings> found = blender.GetBackgroundEffect(S::CLASS_ID);
        const S settings = found ? dynamic_cast<const S&>(found->GetSettings()) : S();
        return static_cast<int>((settings.*get_)());
    }

private:
    Value (S::*get_)() const;
};

// The twelve adjustment sliders of the panel form, by what they adjust.
struct AdjustSliders
{
    OneAdjustEffectSettingsWidget* brightness = nullptr;
    OneAdjustEffectSettingsWidget* contrast = nullptr;
    OneAdjustEffectSettingsWidget* saturation = nullptr;
    OneAdjustEffectSettingsWidget* exposure = nullptr;
    OneAdjustEffectSettingsWidget* highlights = nullptr;
    OneAdjustEffectSettingsWidget* shadows = nullptr;
    OneAdjustEffectSettingsWidget* sharpen = nullptr;
    OneAdjustEffectSettingsWidget* details = nullptr;
    OneAdjustEffectSettingsWidget* blur = nullptr;
    OneAdjustEffectSettingsWidget* temperature = nullptr;
    OneAdjustEffectSettingsWidget* tint = nullptr;
    OneAdjustEffectSettingsWidget* hue = nullptr;
};

// An empty mask blender on the selection mask, wrapped for the engine.
boost::intrusive_ptr<PictureCore::IEffectSettings> CreateMaskBlenderPackage();
// The sliders' blender, on the selection mask, as the entry of one painting run.
PictureCore::EffectsSettings SliderPackage(const PictureCore::SettingsEffectMaskBlender& sliders);

// The package and its thirteen adjusters over the given sliders (the blur slider drives the luma
// and the chroma blur); the setters run in a fixed order on every preview.
AdjustEffectSettings CreateAdjustSettings(const AdjustSliders& sliders);

// Gives a smart blur with any amount its fixed radii; otherwise leaves the blender as it is.
void ApplyBlurRadius(PictureCore::SettingsEffectMaskBlender& blender);

} // namespace Zantro::Varnel::VarnelAdjust
