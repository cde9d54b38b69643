#pragma once

#include <Paramstore/SettingsBase.h>

#include <ConfIface/FrameInfo.h>
#include <ConfIface/PixFmt.h>

#include <cstdint>

namespace Zantro::Proc {

// Scales a frame, by a factor or to a target frame description.
class PARAMSTORE_EXPORT SettingsResizer : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // A target side of this value is taken from the frame's proportions.
    static constexpr std::uint32_t FREE_SIDE = 0xFFFFFFFFu;

    enum ResizeModes : int
    {
        RESIZE_NONE = 0,     // the frame keeps its size
        RESIZE_BY_SCALE = 3, // both sides times the scale factor
        RESIZE_TO_FRAME = 4, // to the target frame description, read by the custom mode
    };

    // How RESIZE_TO_FRAME reads the target. Every value but CUSTOM_KEEP_PROPORTIONS gives
    // exactly the target size.
    enum CustomModes : int
    {
        CUSTOM_NONE = 0,
        CUSTOM_EXACT = 1,
        // The largest size with the frame's proportions that fits the target.
        CUSTOM_KEEP_PROPORTIONS = 5,
    };

    // Interpolation. Filtering methods average when they shrink, so a large reduction does
    // not alias.
    enum ResizeMethods : int
    {
        METHOD_FAST_BILINEAR = 0, // bilinear without averaging
        METHOD_BILINEAR = 1,
        METHOD_BICUBIC = 2,
        METHOD_LANCZOS = 3,
        METHOD_POINT = 4, // nearest neighbour: hard pixel blocks
        METHOD_AREA = 5,
        METHOD_BICUBLIN = 6, // bicubic for the first plane, bilinear for the others
    };

    SettingsResizer();
    SettingsResizer(const SettingsResizer&) = default;
    SettingsResizer& operator=(const SettingsResizer&) = default;
    ~SettingsResizer() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // RESIZE_NONE.
    bool IsEmpty() const override;

    ResizeModes GetResizeMode() const { return resizeMode_; }
    void SetResizeMode(ResizeModes mode) { resizeMode_ = mode; }
    CustomModes GetCustomMode() const { return customMode_; }
    void SetCustomMode(CustomModes mode) { customMode_ = mode; }
    // The target of RESIZE_TO_FRAME; its aspect, when not 0, becomes the output's.
    const Conf::FrameInfo& GetOutputFrameInfo() const { return outputFrame_; }
    void SetOutputFrameInfo(const Conf::FrameInfo& info) { outputFrame_ = info; }
    double GetScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(double factor) { scaleFactor_ = factor; }
    // Whether an odd width (height) may stay odd in a format whose chroma is subsampled in
    // that direction; when not, it is rounded up to even. Other formats keep odd sizes.
    bool IsOddWidthAllowed() const { return oddWidth_; }
    void SetOddWidthAllowed(bool allowed) { oddWidth_ = allowed; }
    bool IsOddHeightAllowed() const { return oddHeight_; }
    void SetOddHeightAllowed(bool allowed) { oddHeight_ = allowed; }
    ResizeMethods GetResizeMethod() const { return method_; }
    void SetResizeMethod(ResizeMethods method) { method_ = method; }

    // The description of the frame these settings make from a frame described by input (at
    // least 1 x 1). With a format, the even rounding of the odd-size flags applies too.
    Conf::FrameInfo GetOutputFrameSize(const Conf::FrameInfo& input, PixFmt format = PIX_FMT_NONE) const;

    bool operator==(const SettingsResizer& other) const;
    bool operator!=(const SettingsResizer& other) const { return !(*this == other); }

private:
    ResizeModes resizeMode_;
    CustomModes customMode_;
    Conf::FrameInfo outputFrame_;
    double scaleFactor_;
    bool oddWidth_;
    bool oddHeight_;
    ResizeMethods method_;
};

} // namespace Zantro::Proc
