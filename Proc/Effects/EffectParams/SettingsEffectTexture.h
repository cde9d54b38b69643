#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <EffectParams/SettingsEffectVideoGenerator.h>
#include <Paramstore/SettingsBase.h>
#include <Paramstore/SettingsEffectFlip.h>
#include <Paramstore/SettingsEffectTranspose.h>

#include <cstdint>
#include <string>

namespace Zantro::Proc {

// Settings of an image laid over the frame.
class EFFECTPARAMS_EXPORT SettingsEffectTexture : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // How the texture is fitted to the frame: with 1 it is cropped or padded to the frame's size
    // first; the values are the texture effect's.
    enum ResizeMode : std::int32_t
    {
    };

    SettingsEffectTexture() = default;

    ResizeMode GetResizeMode() const { return resizeMode_; }
    void SetResizeMode(ResizeMode mode) { resizeMode_ = mode; }
    const SettingsEffectVideoGenerator& GetTexture() const { return texture_; }
    void SetTexture(const SettingsEffectVideoGenerator& texture) { texture_ = texture; }
    // Opacity in percent.
    double GetAlpha() const { return alpha_; }
    void SetAlpha(double alpha) { alpha_ = alpha; }
    const SettingsEffectFlip& GetFlip() const { return flip_; }
    void SetFlip(const SettingsEffectFlip& flip) { flip_ = flip; }
    const SettingsEffectTranspose& GetTranspose() const { return transpose_; }
    void SetTranspose(const SettingsEffectTranspose& transpose) { transpose_ = transpose; }
    // Position as a fraction of the texture's excess width and height; 0.5 centres it.
    double GetPosX() const { return posX_; }
    void SetPosX(double x) { posX_ = x; }
    double GetPosY() const { return posY_; }
    void SetPosY(double y) { posY_ = y; }

    bool operator==(const SettingsEffectTexture& other) const;
    bool operator!=(const SettingsEffectTexture& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // A texture without name, or an alpha within the tolerance of 0.
    bool IsEmpty() const override;

private:
    ResizeMode resizeMode_ = ResizeMode(0);
    SettingsEffectVideoGenerator texture_{SettingsEffectVideoGenerator::Textures};
    double alpha_ = 0.0;
    SettingsEffectFlip flip_;
    SettingsEffectTranspose transpose_;
    double posX_ = 0.5;
    double posY_ = 0.5;
};

} // namespace Zantro::Proc
