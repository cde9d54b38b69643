#pragma once

#include <PictureCore/EffectsSettings.h>
#include <PictureCore/IEffectSettings.h>
#include <PictureCore/PictureCoreExport.h>

#include <Paramstore/SettingsBase.h>

#include <QMetaType>

#include <cstdint>

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::PictureCore {

// An adjustment confined to a mask: the background chain (one entry per effect class) runs on
// the input, and its result is blended into the input by the mask and the strength.
//
// The engine gives the blender, for each run, the selection mask (when SetUseExternalMask)
// and, when it has it, the chain's result rendered before (SetBackgroundFrame); both are
// frames of the run: compared by identity and never stored with the settings.
class PICTURECORE_EXPORT SettingsEffectMaskBlender : public Proc::SettingsBase
{
public:
    static const std::string CLASS_ID;
    static constexpr int STRENGTH_MAX = 255;

    SettingsEffectMaskBlender();
    SettingsEffectMaskBlender(const SettingsEffectMaskBlender& other);
    SettingsEffectMaskBlender& operator=(const SettingsEffectMaskBlender& other);
    ~SettingsEffectMaskBlender() override;

    const std::string& GetClassId() const override;
    Proc::SettingsBase* Clone() const override;
    bool IsEqualTo(const Proc::SettingsBase& other) const override;
    // No background entry has work to do.
    bool IsEmpty() const override;

    // The background chain in the order it runs.
    EffectSettingsConstList GetBackgroundEffects() const;
    // The entry of the class, or null.
    boost::intrusive_ptr<const IEffectSettings> GetBackgroundEffect(const std::string& classId) const;
    // Adds a copy of `effect` to the chain; with `replace` it takes the place of the entry of
    // its class, when there is one. A null effect is ignored.
    void SetEffectImpl(const boost::intrusive_ptr<const IEffectSettings>& effect, bool replace);

    // Whether the selection mask confines the blend; without it the whole input is blended.
    bool IsUseExternalMask() const { return useExternalMask_; }
    void SetUseExternalMask(bool use) { useExternalMask_ = use; }
    // Whether, when a mask is found, the chain's result goes inside it (true) or outside it.
    bool IsSwapFramesIfMaskFound() const { return swapFramesIfMaskFound_; }
    void SetSwapFramesIfMaskFound(bool swap) { swapFramesIfMaskFound_ = swap; }
    // The history position whose state the chain runs on, instead of the run's own input;
    // FRAME_INDEX_CURRENT (all ones) for the run's input.
    unsigned int GetBackgroundFrameIndex() const { return backgroundFrameIndex_; }
    void SetBackgroundFrameIndex(unsigned int index) { backgroundFrameIndex_ = index; }
    // The share of the unprocessed input in the result: 0 all processed, 255 all unprocessed.
    int GetBlendingStrength() const { return strength_; }
    // Clamped to 0..STRENGTH_MAX.
    void SetBlendingStrength(int strength);

    // Frames of one run (shared, never written): a grey mask of the input's size, selected
    // where it is not 0, and the chain's result on the same input.
    const boost::intrusive_ptr<const Proc::IDataVideo>& GetMask() const { return mask_; }
    void SetMask(const boost::intrusive_ptr<const Proc::IDataVideo>& mask) { mask_ = mask; }
    const boost::intrusive_ptr<const Proc::IDataVideo>& GetBackgroundFrame() const { return background_; }
    void SetBackgroundFrame(const boost::intrusive_ptr<const Proc::IDataVideo>& frame) { background_ = frame; }

    bool operator==(const SettingsEffectMaskBlender& other) const;
    bool operator!=(const SettingsEffectMaskBlender& other) const { return !(*this == other); }

private:
    EffectSettingsList backgroundEffects_;
    bool useExternalMask_ = false;
    bool swapFramesIfMaskFound_ = false;
    unsigned int backgroundFrameIndex_ = EffectsSettings::FRAME_INDEX_CURRENT;
    int strength_ = 0;
    boost::intrusive_ptr<const Proc::IDataVideo> mask_;
    boost::intrusive_ptr<const Proc::IDataVideo> background_;
};

} // namespace Zantro::PictureCore

// Connector signals carry it as "PictureCore::SettingsEffectMaskBlender"; the name is
// registered with the meta-type system when the library loads.
Q_DECLARE_METATYPE(Zantro::PictureCore::SettingsEffectMaskBlender)
