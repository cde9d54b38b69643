#pragma once

#include <PictureCore/EffectsSettings.h>
#include <PictureCore/IEffectSettings.h>
#include <PictureCore/SettingsPainterBase.h>

namespace Zantro::PictureCore {

// A painter whose runs make entries of a named package. The engine asks it what its strokes do.
class PICTURECORE_EXPORT SettingsPainterEffectsPackage : public SettingsPainterBase
{
public:
    // What a stroke at an image point does; whole-image runs (MAX_POS) only render effects.
    enum StrokeKind : int
    {
        STROKE_NONE = 0,  // points paint nothing: the run renders its effects on the whole image
        STROKE_STAMP,     // discs of the brush are added to the mask
        STROKE_ERASE,     // discs of the brush are taken from the mask
        STROKE_LASSO,     // the outline through the points is filled at the end
        STROKE_POLYGON,   // the same, point by point
        STROKE_RECTANGLE, // the rounded rectangle between the first and the last point
        STROKE_WAND,      // the region of similar colour around the point
        STROKE_CLONE,     // discs of the brush copy pixels from the point minus an offset
        STROKE_POINT,     // the points are only recorded: the run's effects are placed at them
    };

    virtual StrokeKind GetStrokeKind() const { return STROKE_NONE; }
    // Whether the mask holds marks (the brush index, written whole where a stroke covers at
    // least half a pixel) rather than soft coverage times the brush's opacity.
    virtual bool IsIndexed() const { return false; }

    const std::string& GetPackageName() const { return packageName_; }
    void SetPackageName(const std::string& name) { packageName_ = name; }
    const std::string& GetPresetName() const { return presetName_; }
    void SetPresetName(const std::string& name) { presetName_ = name; }
    // Whether the committed pixels get the alpha of the state they were painted on back.
    bool IsNeedRestoreAlpha() const { return needRestoreAlpha_; }
    void SetIsNeedRestoreAlpha(bool restore) { needRestoreAlpha_ = restore; }
    // Raised by a tool when its package changed: the next run starts a new look.
    bool IsResetBasicFrameIndex() const { return resetBasicFrameIndex_; }
    void SetResetBasicFrameIndex(bool reset) { resetBasicFrameIndex_ = reset; }
    // The history position where the tool's open edit began, recorded as the reset index of
    // the entries the runs make when their own settings carry none; RESET_INDEX_NONE: none.
    unsigned int GetPackageIndex() const { return packageIndex_; }
    void SetPackageIndex(unsigned int index) { packageIndex_ = index; }

protected:
    SettingsPainterEffectsPackage() = default;
    SettingsPainterEffectsPackage(const SettingsPainterEffectsPackage&) = default;
    ~SettingsPainterEffectsPackage() override;

private:
    std::string packageName_;
    std::string presetName_;
    bool needRestoreAlpha_ = false;
    bool resetBasicFrameIndex_ = false;
    unsigned int packageIndex_ = EffectsSettingsPackage::RESET_INDEX_NONE;
};

// Renders its effects on one input, the state the run starts from.
class PICTURECORE_EXPORT SettingsPainterEffectsPackageOneInput : public SettingsPainterEffectsPackage
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterEffectsPackageOneInput)
protected:
    SettingsPainterEffectsPackageOneInput() = default;
    SettingsPainterEffectsPackageOneInput(const SettingsPainterEffectsPackageOneInput&) = default;
};

// Renders its effects on two inputs: the state the run starts from and the opened image.
class PICTURECORE_EXPORT SettingsPainterEffectsPackageTwoInput : public SettingsPainterEffectsPackage
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterEffectsPackageTwoInput)
protected:
    SettingsPainterEffectsPackageTwoInput() = default;
    SettingsPainterEffectsPackageTwoInput(const SettingsPainterEffectsPackageTwoInput&) = default;
};

// Renders its effects and mixes the source back by the entry's blend amount.
class PICTURECORE_EXPORT SettingsPainterEffectsPackageBlendSource : public SettingsPainterEffectsPackage
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterEffectsPackageBlendSource)
protected:
    SettingsPainterEffectsPackageBlendSource() = default;
    SettingsPainterEffectsPackageBlendSource(const SettingsPainterEffectsPackageBlendSource&) = default;
};

// Paints with the brush; the effect it starts from is rendered through the painted mask.
class PICTURECORE_EXPORT SettingsPainterEffectsPackageWithBrush : public SettingsPainterEffectsPackageOneInput
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterEffectsPackageWithBrush)
public:
    // The effect a stroke's entry holds until the run is given effects of its own (copied).
    const boost::intrusive_ptr<const IEffectSettings>& GetInitialEffectSettings() const { return initial_; }
    void SetInitialEffectSettings(const boost::intrusive_ptr<const IEffectSettings>& effect);

protected:
    SettingsPainterEffectsPackageWithBrush() = default;
    SettingsPainterEffectsPackageWithBrush(const SettingsPainterEffectsPackageWithBrush&) = default;

private:
    boost::intrusive_ptr<const IEffectSettings> initial_;
};

} // namespace Zantro::PictureCore
