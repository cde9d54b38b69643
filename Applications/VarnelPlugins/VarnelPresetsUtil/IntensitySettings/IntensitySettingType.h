#pragma once

#include <QMetaType>

namespace Zantro::Varnel::VarnelPresets {

// Which control a preset offers for how strongly it acts.
enum class IntensitySettingType : int
{
    None = 0,     // no control (IntensitySettingEmpty)
    Blending = 1, // the package's blend amount (BlendingSetting)
    Slider = 2,   // effect parameters (SliderSetting)
};

// Which gesture a tool's widget ended; carried by the model's TuneRole.
// (Also known as TuneSettingType::Intensity and TuneSettingType::Sliders.)
enum class TuneSettingType : int
{
    IntensityTune = 0, // the intensity control was let go: the change ends
    SettingsTune = 1,  // a slider of the preset's parameter page was let go: the preset is applied
};

} // namespace Zantro::Varnel::VarnelPresets

Q_DECLARE_METATYPE(Zantro::Varnel::VarnelPresets::IntensitySettingType)
Q_DECLARE_METATYPE(Zantro::Varnel::VarnelPresets::TuneSettingType)
