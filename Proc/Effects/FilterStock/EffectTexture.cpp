/*
 * Overlays a generated texture on each photo by driving seven helper effects obtained from the
 * effect factory. The texture is generated and turned once, then kept in texture_ until Reset or a
 * change of photo size; format, fit and blend are checked again for every frame. SetSettings hands
 * the flip, transpose and generator parts to their helpers, while the other helpers are configured
 * during processing from the frame at hand. The relative position steers cropping, padding and the
 * final blend offset alike.
 */
#include "EffectTexture.h"

#include <ConfIface/ImplNames.h>
#include <CoreIface/CallStack.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <Paramstore/SettingsEffectImageBlender.h>
#include <Paramstore/SettingsEffectPad.h>
#include <Paramstore/SettingsResizer.h>
#include <ProcIface/ProcException.h>

#include <boost/throw_exception.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Zantro::Proc::Stock {

namespace {

std::uint32_t RoundUpToEven(std::uint32_t value)
{
    return value + (value & 1u);
}

// Positions come from presets: outside 0..1 they would crop or pad outside the frame.
double Clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

// Truncates: an excess of 15 at 0.5 gives 7. With position in 0..1 the result never exceeds the
// excess, which the unsigned subtractions in CropOrPad depend on.
std::uint32_t Offset(std::uint32_t excess, double position)
{
    return static_cast<std::uint32_t>(excess * position);
}

// Stops construction on a missing helper, so the processing code can use the helpers without null
// checks. A blender of the wrong type also arrives here as null, through the dynamic cast.
template <class Effect>
boost::intrusive_ptr<Effect> Require(boost::intrusive_ptr<Effect> effect, const std::string& classId)
{
    if (!effect)
        BOOST_THROW_EXCEPTION(EffectException() << TagDescription("The texture overlay needs the effect " + classId)
                                                << TagCallStack(GetCallStack()));
    return effect;
}

} // namespace

EffectTexture::EffectTexture(const boost::intrusive_ptr<IEffectFactory>& effects)
{
    const std::string& any = ImplNames::DEFAULT;
    converter_ = Require(effects->CreateEffect(SettingsColorspaceConverter::CLASS_ID, any), "converter");
    resizer_ = Require(effects->CreateEffect(SettingsResizer::CLASS_ID, any), "resizer");
    blender_ = Require(
        boost::dynamic_pointer_cast<IBlend>(effects->CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, any)),
        "blender");
    flip_ = Require(effects->CreateEffect(SettingsEffectFlip::CLASS_ID, any), "flip");
    transpose_ = Require(effects->CreateEffect(SettingsEffectTranspose::CLASS_ID, any), "transpose");
    generator_ = Require(effects->CreateEffect(SettingsEffectVideoGenerator::CLASS_ID, any), "generator");
    pad_ = Require(effects->CreateEffect(SettingsEffectPad::CLASS_ID, any), "pad");
}

EffectTexture::~EffectTexture() = default;

void EffectTexture::SetSettings(const SettingsEffectTexture& settings)
{
    EffectStock::SetSettings(settings);
    flip_->SetSettings(settings.GetFlip());
    transpose_->SetSettings(settings.GetTranspose());
    generator_->SetSettings(settings.GetTexture());
}

// Clearing outputFormat_ makes the next conversion configure the converter again. turned_ can keep
// its value because it is worked out anew with each generated texture.
void EffectTexture::Reset()
{
    texture_.reset();
    outputFormat_ = -1;
    frameInfo_ = Conf::FrameInfo(0, 0, 0, 0);
}

void EffectTexture::ProcessImpl(boost::intrusive_ptr<IDataVideo>& frame)
{
    // Blend replaces the frame, so its time and duration are saved here and put back at the end.
    const std::int64_t time = frame->GetTime();
    const std::int64_t duration = frame->GetDuration();
    const Conf::FrameInfo photo = frame->GetFrameInfo();
    // The kept texture was fitted to the previous photo size, so a new size starts again from the
    // generator.
    if (photo != frameInfo_) {
        frameInfo_ = photo;
        texture_.reset();
    }

    if (!texture_) {
        generator_->Process(texture_);
        // Without a texture the photo passes through unchanged.
        if (!texture_)
            return;
        const Conf::FrameInfo& t = texture_->GetFrameInfo();
        // Only a portrait and landscape pair is turned: a 600x800 photo with an 800x600 texture
        // is, while a square on either side never is.
        turned_ =
            (photo.width < photo.height && t.height < t.width) || (photo.height < photo.width && t.width < t.height);
        if (turned_) {
            transpose_->Process(texture_);
            flip_->Process(texture_);
        }
    }

    // The converted texture is kept, so later frames of the same format skip this step.
    if (texture_->GetPixFmt() != frame->GetPixFmt()) {
        if (frame->GetPixFmt() != outputFormat_) {
            outputFormat_ = frame->GetPixFmt();
            converter_->SetSettings(SettingsColorspaceConverter(std::vector<PixFmt>{frame->GetPixFmt()}, true));
        }
        converter_->Process(texture_);
    }

    const Position position = RelativePosition();
    if (GetSettings().GetResizeMode() == SettingsEffectTexture::ResizeMode(1))
        CropOrPad(photo, position);
    Scale(photo);
    Blend(frame, position);
    frame->SetTime(time);
    frame->SetDuration(duration);
}

// Moves the position along with a turned texture, in the order the pixels were treated: rotation
// first, then flips. For (0.2, 0.3), rotation 1 gives (0.7, 0.2), 2 gives (0.8, 0.7) and 3 gives
// (0.3, 0.8); a horizontal flip after rotation 1 then gives (0.3, 0.2).
EffectTexture::Position EffectTexture::RelativePosition() const
{
    const SettingsEffectTexture& settings = GetSettings();
    double x = settings.GetPosX();
    double y = settings.GetPosY();
    if (turned_) {
        const double px = x;
        const double py = y;
        switch (settings.GetTranspose().GetRotation()) {
        case 1:
            x = 1 - py;
            y = px;
            break;
        case 2:
            x = 1 - px;
            y = 1 - py;
            break;
        case 3:
            x = py;
            y = 1 - px;
            break;
        default:
            break;
        }
        if (settings.GetFlip().GetHorizontalFlip())
            x = 1 - x;
        if (settings.GetFlip().GetVerticalFlip())
            y = 1 - y;
    }
    return {Clamp01(x), Clamp01(y)};
}

void EffectTexture::CropOrPad(const Conf::FrameInfo& photo, Position position)
{
    // The texture may be the generator's image: narrow a view of it, never the image itself.
    texture_ = texture_->Clone(IDataVideo::CLONE_VIEW);
    Conf::FrameInfo t = texture_->GetFrameInfo();
    // A texture 1000 wide over a photo 600 wide at x = 0.25 skips 100 columns and keeps 600. The
    // size is read again after each cut because the next step builds on it.
    if (t.width > photo.width) {
        texture_->SetRegion(Offset(t.width - photo.width, position.x), 0, photo.width, t.height);
        t = texture_->GetFrameInfo();
    }
    if (t.height > photo.height) {
        texture_->SetRegion(0, Offset(t.height - photo.height, position.y), t.width, photo.height);
        t = texture_->GetFrameInfo();
    }
    if (t.width == photo.width && t.height == photo.height)
        return;
    // Neither side exceeds the photo by now, so these differences cannot wrap. The far side takes
    // the rounding remainder: 5 spare columns at 0.5 give left 2 and right 3, and the total
    // matches the photo exactly.
    const std::uint32_t left = Offset(photo.width - t.width, position.x);
    const std::uint32_t right = photo.width - left - t.width;
    const std::uint32_t top = Offset(photo.height - t.height, position.y);
    const std::uint32_t bottom = photo.height - t.height - top;
    pad_->SetSettings(SettingsEffectPad(CropInfo(left, right, top, bottom), SettingsEffectPad::Mode(1)));
    pad_->Process(texture_);
}

void EffectTexture::Scale(const Conf::FrameInfo& photo)
{
    const Conf::FrameInfo& t = texture_->GetFrameInfo();
    SettingsResizer resizer;
    resizer.SetResizeMethod(SettingsResizer::ResizeMethods(2));
    // One short side is enough to enlarge the texture, since it would leave part of the photo
    // uncovered.
    if (photo.width > t.width || photo.height > t.height) {
        resizer.SetResizeMode(SettingsResizer::ResizeModes(4));
        resizer.SetCustomMode(SettingsResizer::CustomModes(4));
        resizer.SetOutputFrameInfo(Conf::FrameInfo(RoundUpToEven(photo.width), RoundUpToEven(photo.height), 1, 1));
    } else if (std::uint64_t(photo.width) + 5 < t.width && std::uint64_t(photo.height) + 5 < t.height) {
        // Only one side is fixed, picked by comparing proportions through 64-bit cross products. A
        // 1000x2000 texture over a 500x500 photo gives 1000000 > 500000, so the width becomes 500
        // and the height stays free. If either side is within 5 pixels of the photo, the texture
        // is left unscaled.
        Conf::FrameInfo target(SettingsResizer::FREE_SIDE, SettingsResizer::FREE_SIDE, 1, 1);
        if (std::uint64_t(t.height) * photo.width > std::uint64_t(photo.height) * t.width)
            target.width = RoundUpToEven(photo.width);
        else
            target.height = RoundUpToEven(photo.height);
        resizer.SetResizeMode(SettingsResizer::ResizeModes(4));
        resizer.SetCustomMode(SettingsResizer::CustomModes(5));
        resizer.SetOutputFrameInfo(target);
    } else {
        return;
    }
    resizer_->SetSettings(resizer);
    resizer_->Process(texture_);
}

void EffectTexture::Blend(boost::intrusive_ptr<IDataVideo>& frame, Position position)
{
    const Conf::FrameInfo& photo = frame->GetFrameInfo();
    const Conf::FrameInfo& t = texture_->GetFrameInfo();
    const double alpha = GetSettings().GetAlpha() * 255 / 100;
    SettingsEffectImageBlender blend;
    blend.SetBlendAlphaMode(SettingsEffectImageBlender::BlendAlphaMode(1));
    // A larger texture is shifted left and up by its share of the excess: 400 spare columns at
    // 0.25 give -100. The signed 64-bit difference keeps the unsigned sizes from wrapping.
    blend.SetPosition(-static_cast<int>((std::int64_t(t.width) - photo.width) * position.x),
                      -static_cast<int>((std::int64_t(t.height) - photo.height) * position.y));
    // Turns a percentage into the 0 to 255 scale, so 40 becomes 102; the sign test rounds halves
    // away from zero.
    blend.SetAlpha(static_cast<int>(alpha >= 0 ? alpha + 0.5 : alpha - 0.5));
    if (blender_->GetBlendSettings() != blend)
        blender_->SetBlendSettings(blend);
    // Blending into a deep copy leaves the pixels of the incoming frame untouched for its other
    // holders.
    frame = frame->Clone(IDataVideo::CLONE_DEEP);
    blender_->Process(frame, texture_);
}

} // namespace Zantro::Proc::Stock
