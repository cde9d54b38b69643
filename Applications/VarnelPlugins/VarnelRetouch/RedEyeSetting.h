#pragma once

#include "AutomaticallySetting.h"

namespace Zantro::Varnel::VarnelRetouch {

// Red-eye removal: clicks of the red-eye brush, or the colour reduction over every detected eye.
class RedEyeSetting : public AutomaticallySetting
{
public:
    RedEyeSetting(const RetouchSettingParams& params, const PictureCore::EffectSettingsList& effects)
        : AutomaticallySetting(params, effects, true)
    {}
};

} // namespace Zantro::Varnel::VarnelRetouch
