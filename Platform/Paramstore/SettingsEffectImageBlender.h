#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Lays the blender's second input over its first, which receives the result. The weight of a
// pixel is the opacity times the second input's mask (its extra alpha planes when it has
// them, else its alpha channel, else full).
class PARAMSTORE_EXPORT SettingsEffectImageBlender : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // What becomes of the first input's alpha channel, where its format has one.
    enum BlendAlphaMode : int
    {
        BLEND_ALPHA_KEEP = 0, // it stays as it was
        BLEND_ALPHA_OVER = 1, // it grows by the weight, as for a layer laid over it
    };

    // x, y: where the second input's top-left corner lies on the first (may be negative; what
    // falls outside is clipped). alpha: the opacity, 0 (first unchanged) to 255.
    SettingsEffectImageBlender(int x = 0, int y = 0, int alpha = 255, BlendAlphaMode mode = BLEND_ALPHA_KEEP);
    SettingsEffectImageBlender(const SettingsEffectImageBlender&) = default;
    SettingsEffectImageBlender& operator=(const SettingsEffectImageBlender&) = default;
    ~SettingsEffectImageBlender() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;

    int GetPositionX() const { return x_; }
    int GetPositionY() const { return y_; }
    void SetPosition(int x, int y)
    {
        x_ = x;
        y_ = y;
    }
    int GetAlpha() const { return alpha_; }
    void SetAlpha(int alpha) { alpha_ = alpha; }
    BlendAlphaMode GetBlendAlphaMode() const { return mode_; }
    void SetBlendAlphaMode(BlendAlphaMode mode) { mode_ = mode; }

    bool operator==(const SettingsEffectImageBlender& other) const;
    bool operator!=(const SettingsEffectImageBlender& other) const { return !(*this == other); }

private:
    int x_;
    int y_;
    int alpha_;
    BlendAlphaMode mode_;
};

} // namespace Zantro::Proc
