#pragma once

#include <ProcIface/ITwoInputEffectVideo.h>

namespace Zantro::Proc {

class SettingsEffectImageBlender;

// The image blender's own interface: composite effects reach it by dynamic_cast from the
// ITwoInputEffectVideo the factory returns and compare or replace its settings directly.
class ZANTRO_DECL_EXPORT IBlend : public virtual ITwoInputEffectVideo
{
public:
    virtual const SettingsEffectImageBlender& GetBlendSettings() const = 0;
    virtual void SetBlendSettings(const SettingsEffectImageBlender& settings) = 0;

protected:
    ~IBlend() override = default;
};

} // namespace Zantro::Proc
