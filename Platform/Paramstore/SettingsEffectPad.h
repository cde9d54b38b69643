#pragma once

#include <Paramstore/Color.h>
#include <Paramstore/CropInfo.h>
#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Enlarges a frame by four margins (CropInfo: left, right, top, bottom).
class PARAMSTORE_EXPORT SettingsEffectPad : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // What fills the margins.
    enum Mode : int
    {
        MODE_COLOR = 0,  // the pad colour
        MODE_WRAP = 1,   // the frame repeated as tiles
        MODE_MIRROR = 2, // the frame mirrored at its edges, the edge pixel not repeated
    };

    explicit SettingsEffectPad(Mode mode = MODE_COLOR);
    SettingsEffectPad(const CropInfo& margins, Mode mode);
    SettingsEffectPad(const SettingsEffectPad&) = default;
    SettingsEffectPad& operator=(const SettingsEffectPad&) = default;
    ~SettingsEffectPad() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // All four margins are 0.
    bool IsEmpty() const override;

    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }
    const CropInfo& GetCropInfo() const { return margins_; }
    void SetCropInfo(const CropInfo& margins) { margins_ = margins; }
    // Opaque black unless set.
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    bool operator==(const SettingsEffectPad& other) const;
    bool operator!=(const SettingsEffectPad& other) const { return !(*this == other); }

private:
    CropInfo margins_;
    Mode mode_;
    Color color_;
};

} // namespace Zantro::Proc
