#pragma once

#include <PictureCore/IEffectSettings.h>
#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/StatisticSettings.h>

#include <string>

namespace Zantro::PictureCore {

// Which tool made a history entry, from which preset, and where its look begins.
class PICTURECORE_EXPORT EffectsSettingsPackage
{
public:
    // No reset index: the entry renders on the state it is applied to.
    static constexpr unsigned int RESET_INDEX_NONE = 0xFFFFFFFFu;

    const std::string& GetPackageName() const { return packageName_; }
    void SetPackageName(const std::string& name) { packageName_ = name; }
    // The id of the preset that made the entry.
    const std::string& GetPresetName() const { return presetName_; }
    void SetPresetName(const std::string& name) { presetName_ = name; }
    const std::string& GetDrawingToolName() const { return drawingToolName_; }
    void SetDrawingToolName(const std::string& name) { drawingToolName_ = name; }
    // The history position whose state the entry renders on, whatever state it is applied to:
    // the consecutive entries of one tool carry the position where the first of them began, so
    // each replaces the look of the one before instead of adding to it. RESET_INDEX_NONE, or a
    // position above the state it is applied to, renders on that state.
    unsigned int GetResetIndex() const { return resetIndex_; }
    void SetResetIndex(unsigned int index) { resetIndex_ = index; }

    friend bool operator==(const EffectsSettingsPackage& a, const EffectsSettingsPackage& b)
    {
        return a.packageName_ == b.packageName_ && a.presetName_ == b.presetName_ &&
               a.drawingToolName_ == b.drawingToolName_ && a.resetIndex_ == b.resetIndex_;
    }

private:
    std::string packageName_;
    std::string presetName_;
    std::string drawingToolName_;
    unsigned int resetIndex_ = RESET_INDEX_NONE;
};

// One history entry as tools hand it to the engine: its package, the effects in the order they
// run, the history position it applies to, how much of its input it mixes back, and the usage
// event sent when it is applied.
//
// Positions: the opened image is position 0 and entries sit at 1..N. An entry's frame index is
// the position of the state it applies to (so the entry itself becomes frame index + 1);
// FRAME_INDEX_CURRENT (all ones, -1) applies it to the current state.
class PICTURECORE_EXPORT EffectsSettings : public EffectsSettingsPackage
{
public:
    static constexpr unsigned int FRAME_INDEX_CURRENT = 0xFFFFFFFFu;
    static constexpr int BLEND_AMOUNT_MAX = 255;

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

    // The share of the unprocessed input mixed back into the effects' result, 0 (the result
    // alone) to BLEND_AMOUNT_MAX (the input alone). Clamped to that range.
    int GetBlendAmount() const { return blendAmount_; }
    void SetBlendAmount(int amount);

    // Sent when the entry is applied (empty name: nothing is sent).
    const StatisticSettings& GetStatisticSettings() const { return statistics_; }
    void SetStatisticSettings(const StatisticSettings& statistics) { statistics_ = statistics; }

private:
    EffectSettingsList effects_;
    unsigned int frameIndex_ = FRAME_INDEX_CURRENT;
    bool waitApply_ = false;
    int blendAmount_ = 0;
    StatisticSettings statistics_;
};

} // namespace Zantro::PictureCore
