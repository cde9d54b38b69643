/*
 * Draws a fresh hatching texture for each frame and composes it with the grey frame, leaving the
 * pixel work to six child effects. HandOn passes each part of the settings to the child that uses
 * it, while the padder and the converter get theirs in ProcessImpl. The canvas runs through noise,
 * motion blur, charcoal, grey conversion and padding in that order, since each step works on the
 * result of the one before. The composed grey frame then replaces the input.
 */
#include "EffectCreators.h"

#include <EffectParams/SettingsEffectBlurRadial.h>
#include <EffectParams/SettingsEffectCharcoal.h>
#include <EffectParams/SettingsEffectCompose.h>
#include <EffectParams/SettingsEffectSketch.h>
#include <Paramstore/Color.h>
#include <Paramstore/CropInfo.h>
#include <Paramstore/SettingsEffectNoiseVideo.h>
#include <Paramstore/SettingsEffectPad.h>

#include <algorithm>

namespace Zantro::Proc {

namespace {

// A grey pencil drawing: a hatching texture (noise smeared by a motion blur, through a
// charcoal filter) drawn on a canvas of at most 512 x 512, tiled to the frame's size and
// composed with the frame in grey.
class Sketch final : public EffectBaseOneInput<SettingsEffectSketch>
{
public:
    Sketch(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          converter_(Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT)),
          noise_(Effects().CreateEffect(SettingsEffectNoiseVideo::CLASS_ID, ImplNames::DEFAULT)),
          motion_(Effects().CreateEffect(SettingsEffectBlurRadial::CLASS_ID, ImplNames::DEFAULT)),
          charcoal_(Effects().CreateEffect(SettingsEffectCharcoal::CLASS_ID, ImplNames::DEFAULT)),
          padder_(Effects().CreateEffect(SettingsEffectPad::CLASS_ID, ImplNames::DEFAULT)),
          composer_(Effects().CreateTwoInputEffect(SettingsEffectCompose::CLASS_ID, ImplNames::DEFAULT))
    {
        // Gives the children the initial settings; SetSettings returns early on equal ones, so
        // they would otherwise never receive them.
        HandOn();
    }

    void SetSettings(const SettingsEffectSketch& settings) override
    {
        if (GetSettings() == settings)
            return;
        EffectBaseOneInput::SetSettings(settings);
        HandOn();
    }

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const Conf::FrameInfo info = frame->GetFrameInfo();
        // The amounts missing to the right and at the bottom: 1920 x 1080 gives 1408 and 568. A
        // frame of at most 512 in both directions gives zeros and skips the padder, its canvas
        // already having the frame's size.
        const CropInfo pad(0, info.width > 512 ? info.width - 512 : 0, 0, info.height > 512 ? info.height - 512 : 0);
        const bool padded = pad != CropInfo();
        // The padding follows from the frame size alone, so the padder is set up again only when
        // the geometry changes.
        if (info != geometry_) {
            geometry_ = info;
            if (padded)
                padder_->SetSettings(SettingsEffectPad(pad, SettingsEffectPad::MODE_WRAP));
        }
        FramePtr canvas =
            Frames().CreateFrame(PIX_FMT_GRAY8, Conf::FrameInfo(std::min(info.width, 512u), std::min(info.height, 512u),
                                                                info.aspectNum, info.aspectDen));
        canvas->Fill(Color::Black(Color::OPAQUE));
        noise_->Process(canvas);
        motion_->Process(canvas);
        charcoal_->Process(canvas);
        // One converter serves both canvas and frame, so the composer gets its two inputs in the
        // same format.
        converter_->SetSettings(SettingsColorspaceConverter(PIX_FMT_GRAY8, true));
        converter_->Process(canvas);
        // Must precede composing: wrapping repeats the texture every 512 pixels until the canvas
        // is as large as the frame.
        if (padded)
            padder_->Process(canvas);
        FramePtr grey = frame->Clone(IDataVideo::CLONE_VIEW);
        converter_->Process(grey);
        composer_->Process(grey, canvas);
        frame = grey;
    }

private:
    void HandOn()
    {
        const SettingsEffectSketch& s = GetSettings();
        noise_->SetSettings(s.GetNoiseSettings());
        motion_->SetSettings(s.GetMotionSettings());
        charcoal_->SetSettings(s.GetCharcoalSettings());
        composer_->SetSettings(s.GetComposeSettings());
    }

    const OneInputEffectPtr converter_;
    const OneInputEffectPtr noise_;
    const OneInputEffectPtr motion_;
    const OneInputEffectPtr charcoal_;
    const OneInputEffectPtr padder_;
    const TwoInputEffectPtr composer_;
    Conf::FrameInfo geometry_;
};

} // namespace

OneInputEffectPtr CreateSketch(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new Sketch(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
