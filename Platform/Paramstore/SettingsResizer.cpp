/*
 * Works out the size and aspect a frame gets when it is scaled, and carries the value operations
 * of these settings. GetOutputFrameSize first picks both sides from the resize mode, then evens
 * them for formats with subsampled chroma, so the rounding also reaches a frame whose mode changes
 * nothing. Equality covers every field, including those the current mode does not read.
 */
#include "SettingsResizer.h"

#include "SettingsCompare.h"

#include <ConfIface/PixFmtDescription.h>

#include <algorithm>
#include <cmath>

namespace Zantro::Proc {

namespace {

// Rounds halves up and clamps to at least 1 and at most 4294967294, one below FREE_SIDE.
std::uint32_t Side(double value)
{
    const double rounded = std::floor(value + 0.5);
    return rounded < 1.0 ? 1u : (rounded > 4294967294.0 ? 4294967294u : static_cast<std::uint32_t>(rounded));
}

// The factor that brings `side` to `target`; a free target side imposes nothing.
double Factor(std::uint32_t target, std::uint32_t side)
{
    return target == SettingsResizer::FREE_SIDE ? HUGE_VAL : double(target) / side;
}

std::uint32_t RoundUpToEven(std::uint32_t side)
{
    return side + (side & 1u);
}

} // namespace

const std::string SettingsResizer::CLASS_ID = "RESIZER";

SettingsResizer::SettingsResizer()
    : resizeMode_(RESIZE_NONE), customMode_(CUSTOM_NONE), scaleFactor_(1.0), oddWidth_(false), oddHeight_(false),
      method_(METHOD_BICUBIC)
{}

SettingsResizer::~SettingsResizer() = default;

const std::string& SettingsResizer::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsResizer::Clone() const
{
    return new SettingsResizer(*this);
}

bool SettingsResizer::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsResizer::IsEmpty() const
{
    // Only the mode decides: scaling by 1.0 still counts as work.
    return resizeMode_ != RESIZE_BY_SCALE && resizeMode_ != RESIZE_TO_FRAME;
}

Conf::FrameInfo SettingsResizer::GetOutputFrameSize(const Conf::FrameInfo& input, PixFmt format) const
{
    const std::uint32_t inW = std::max(input.width, 1u);
    const std::uint32_t inH = std::max(input.height, 1u);
    Conf::FrameInfo out(inW, inH, input.aspectNum, input.aspectDen);
    if (resizeMode_ == RESIZE_BY_SCALE) {
        out.width = Side(inW * scaleFactor_);
        out.height = Side(inH * scaleFactor_);
    } else if (resizeMode_ == RESIZE_TO_FRAME) {
        const Conf::FrameInfo& t = outputFrame_;
        const double fx = Factor(t.width, inW);
        const double fy = Factor(t.height, inH);
        if (fx == HUGE_VAL && fy == HUGE_VAL) {
            // Nothing fixed: the frame keeps its size.
        } else if (customMode_ == CUSTOM_KEEP_PROPORTIONS || fx == HUGE_VAL || fy == HUGE_VAL) {
            // The smaller factor fits both sides, and a free side's HUGE_VAL loses to the fixed
            // one. The side that set the factor takes its target directly, without rounding: 1000
            // x 3000 into 2048 x 2048 gives factors 2.048 and 0.6827, so the height is 2048 and
            // the width 682.67 becomes 683.
            const double f = std::min(fx, fy);
            out.width = fx == f && t.width != FREE_SIDE ? std::max(t.width, 1u) : Side(inW * f);
            out.height = fy == f && t.height != FREE_SIDE ? std::max(t.height, 1u) : Side(inH * f);
        } else {
            out.width = std::max(t.width, 1u);
            out.height = std::max(t.height, 1u);
        }
        // A target aspect with either part zero leaves the input's in place.
        if (t.aspectNum != 0 && t.aspectDen != 0) {
            out.aspectNum = t.aspectNum;
            out.aspectDen = t.aspectDen;
        }
    }
    if (const PixFmtDescription* d = PixFmtDescription::Find(format)) {
        if (d->GetChromaShiftW() > 0 && !oddWidth_)
            out.width = RoundUpToEven(out.width);
        if (d->GetChromaShiftH() > 0 && !oddHeight_)
            out.height = RoundUpToEven(out.height);
    }
    return out;
}

bool SettingsResizer::operator==(const SettingsResizer& other) const
{
    return resizeMode_ == other.resizeMode_ && customMode_ == other.customMode_ && outputFrame_ == other.outputFrame_ &&
           FuzzyEqual(scaleFactor_, other.scaleFactor_) && oddWidth_ == other.oddWidth_ &&
           oddHeight_ == other.oddHeight_ && method_ == other.method_;
}

} // namespace Zantro::Proc
