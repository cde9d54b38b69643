#pragma once

#include <PictureCore/IEffectSettings.h>
#include <PictureCore/PictureCoreExport.h>

#include <string>

namespace Zantro::PictureCore {

// Which tool made a history entry and from which preset.
class PICTURECORE_EXPORT EffectsSettingsPackage
{
public:
    const std::string& GetPackageName() const { return packageName_; }
    void SetPackageName(const std::string& name) { packageName_ = name; }
    // The id of the preset that made the entry.
    const std::string& GetPresetName() const { return presetName_; }
    void SetPresetName(const std::string& name) { presetName_ = name; }
    const std::string& GetDrawingToolName() const { return drawingToolName_; }
    void SetDrawingToolName(const std::string& name) { drawingToolName_ = name; }

    friend bool operator==(const EffectsSettingsPackage& a, const EffectsSettingsPackage& b)
    {
        return a.packageName_ == b.packageName_ && a.presetName_ == b.presetName_ &&
               a.drawingToolName_ == b.drawingToolName_;
    }

private:
    std::string packageName_;
    std::string presetName_;
    std::string drawingToolName_;
};

// One history entry as tools hand it to the engine: its package, the effects in the order they
// run, and the history position it applies to.
//
// Positions: the opened image is position 0 and entries sit at 1..N. An entry's frame index is
// the position of the state it applies to (so the entry itself becomes frame index + 1);
// FRAME_INDEX_CURRENT (all ones, -1) applies it to the current state.
class PICTURECORE_EXPORT EffectsSettings : public EffectsSettingsPackage
{
public:
    static constexpr unsigned int FRAME_INDEX_CURRENT = 0xFFFFFFFFu;

    EffectsSettings();
    explicit EffectsSettings(const boost::intrusive_ptr<const IEffectSettings>& effect);
    // Copies are deep: changing an effect of a copy never changes the original.
    EffectsSettings(const EffectsSettings& other);
    EffectsSettings& operator=(const EffectsSettings& other);
    EffectsSettings(EffectsSettings&&) noexcept;
    EffectsSettings& operator=(EffectsSettings&&) noexcept;
    ~EffectsSettings();

    EffectSettingsList& Effects() { return effects_; }
    EffectSettingsConstList EffectsConst() const;
    // Replaces the effects with copies of `effects`.
    void SetEffectsConst(const EffectSettingsConstList& effects);

    unsigned int GetFrameIndex() const { return frameIndex_; }
    void SetFrameIndex(unsigned int index) { frameIndex_ = index; }

    // True when no effect has work to do: the entry leaves the image as it was.
    bool IsReset() const;
    // True when the entry brings back the opened image: it applies to position 0 and no
    // effect has work to do.
    bool IsResetAll() const { return frameIndex_ == 0 && IsReset(); }
    // Whether the entry asks to wait until it is applied (long effects show the busy state).
    bool IsWaitApply() const { return waitApply_; }
    void SetWaitApply(bool wait) { waitApply_ = wait; }

    bool IsEmpty() const { return effects_.empty(); }

private:
    EffectSettingsList effects_;
    unsigned int frameIndex_ = FRAME_INDEX_CURRENT;
    bool waitApply_ = false;
};

} // namespace Zantro::PictureCore
