// Every stylise effect through the factory, as the engine asks for it, on scikit-image's
// photos: the size stays, the picture changes, and the same input gives the same bytes.

#include "StyliseFixture.h"

#include <EffectParams/SettingsEffectBlurBokeh.h>
#include <EffectParams/SettingsEffectBlurRadial.h>
#include <EffectParams/SettingsEffectColoredGlass.h>
#include <EffectParams/SettingsEffectPixelate.h>
#include <EffectParams/SettingsEffectShapeMask.h>
#include <EffectParams/SettingsEffectSketch.h>
#include <EffectParams/SettingsEffectTiltShift.h>
#include <EffectParams/SettingsEffectVideoGenerator.h>
#include <EffectParams/SettingsEffectVignette.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <Paramstore/SettingsEffectNoiseVideo.h>
#include <Paramstore/SettingsEffectOilPaint.h>

#include <algorithm>
#include <memory>
#include <numeric>

using namespace Zantro;
using namespace Zantro::Proc;
using namespace Zantro::Proc::Testing;

namespace {

using StylisePhoto = StyliseFixture;

// Builds the settings that the test below runs through the factory. The last three entries rely on
// their defaults; the others set values explicitly.
std::vector<std::shared_ptr<SettingsBase>> Effects()
{
    SettingsEffectBlurBokeh bokeh;
    bokeh.SetBokeh(SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::Prefix(2), "heart"));
    bokeh.SetStrength(0.8);
    SettingsEffectBlurRadial zoom;
    zoom.SetStrength(0.3);
    // Copied from zoom, so it keeps strength 0.3 and differs only in its angle. The directional
    // case further down starts from defaults instead and sets its own strength.
    SettingsEffectBlurRadial twist = zoom;
    twist.SetAngle(30);
    SettingsEffectBlurRadial motion;
    motion.SetMode(SettingsEffectBlurRadial::Directional);
    motion.SetStrength(0.05);
    motion.SetAngle(20);
    SettingsEffectColoredGlass glass;
    glass.SetColor(Color(30, 90, 200, 255));
    glass.SetAlpha(40);
    SettingsEffectOilPaint oil;
    oil.SetRadius(4);
    oil.SetDynRatio(20);
    SettingsEffectPixelate pixelate;
    pixelate.SetStrength(20);
    // Each make_shared names the concrete class, so the whole object is copied and only the
    // pointer is converted to the base; copying through SettingsBase would slice off the
    // parameters.
    return {
        std::make_shared<SettingsEffectBlurBokeh>(bokeh),    std::make_shared<SettingsEffectBlurRadial>(zoom),
        std::make_shared<SettingsEffectBlurRadial>(twist),   std::make_shared<SettingsEffectBlurRadial>(motion),
        std::make_shared<SettingsEffectColoredGlass>(glass), std::make_shared<SettingsEffectOilPaint>(oil),
        std::make_shared<SettingsEffectPixelate>(pixelate),  std::make_shared<SettingsEffectShapeMask>(),
        std::make_shared<SettingsEffectTiltShift>(),         std::make_shared<SettingsEffectVignette>(),
    };
}

// Each run creates a new effect from the same settings, so equal bytes also show that the result
// doesn't hang on state left by an earlier run.
TEST_F(StylisePhoto, EveryEffectChangesThePhotoAlikeTwice)
{
    for (const char* name : {"coffee.png", "chelsea.png"}) {
        const auto photo = Photo(name);
        for (const auto& settings : Effects()) {
            SCOPED_TRACE(testing::Message() << name << ", " << settings->GetClassId());
            std::vector<std::vector<std::vector<std::uint8_t>>> results;
            for (int run = 0; run < 2; ++run) {
                auto effect = EffectFactory()->CreateEffect(settings->GetClassId(), ImplNames::DEFAULT, settings.get());
                // Process may swap the frame it is given, so it gets a clone; photo has to stay as
                // loaded because the second run starts from it and the last check compares against
                // it.
                boost::intrusive_ptr<IDataVideo> frame = photo->Clone(IDataVideo::CLONE_VIEW);
                effect->Process(frame);
                // The frame info must match for the shape mask too, although its pixel format
                // changes, which is why the format is checked separately.
                EXPECT_EQ(frame->GetFrameInfo(), photo->GetFrameInfo());
                // The shape mask is a mask; everything else keeps packed blue-green-red.
                EXPECT_EQ(frame->GetPixFmt(),
                          settings->GetClassId() == SettingsEffectShapeMask::CLASS_ID ? PIX_FMT_GRAY8 : PIX_FMT_BGR24);
                results.push_back(AllBytes(*frame));
            }
            EXPECT_EQ(results[0], results[1]);
            EXPECT_NE(results[0], AllBytes(*photo));
        }
    }
}

// The noise comes from a fixed sequence through the spy, so that the sketch is reproducible.
TEST_F(StylisePhoto, SketchDrawsAPencilTextureIntoTheGreyPhoto)
{
    for (const char* name : {"coffee.png", "chelsea.png"}) {
        SCOPED_TRACE(name);
        const auto photo = Photo(name);
        std::vector<std::vector<std::uint8_t>> results;
        for (int run = 0; run < 2; ++run) {
            auto spies = NewSpyFactory();
            // Has to come before the next statement: the noise spy can be looked up only once the
            // sketch effect has requested its noise effect from the factory.
            auto effect = Spied(spies, SettingsEffectSketch());
            // Stands in for the real noise effect, which isn't called at all. The canvas is filled
            // in place with seed 11, so both runs draw on identical noise.
            spies->One(SettingsEffectNoiseVideo::CLASS_ID).script = [](boost::intrusive_ptr<IDataVideo>& canvas) {
                Randomize(*canvas, 11);
            };
            boost::intrusive_ptr<IDataVideo> frame = photo->Clone(IDataVideo::CLONE_VIEW);
            effect->Process(frame);
            // An ASSERT, since the statistics below read every byte as one grey level and would
            // mean nothing in another format.
            ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
            EXPECT_EQ(frame->GetFrameInfo(), photo->GetFrameInfo());
            results.push_back(Bytes(*frame));
        }
        EXPECT_EQ(results[0], results[1]);
        boost::intrusive_ptr<IDataVideo> grey = photo->Clone(IDataVideo::CLONE_VIEW);
        const SettingsColorspaceConverter toGrey(PIX_FMT_GRAY8, true);
        // The same photo converted to grey by the real factory gives the baseline, so the
        // brightness check measures the drawing and not the loss of colour.
        EffectFactory()->CreateEffect(toGrey.GetClassId(), ImplNames::DEFAULT, &toGrey)->Process(grey);
        const auto plain = Bytes(*grey);
        // The start value 0.0 makes accumulate sum in double. The vector must not be empty, or the
        // division is 0 / 0.
        const auto mean = [](const std::vector<std::uint8_t>& v) {
            return std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
        };
        // Colour dodge of the charcoal texture: a light drawing on white with dark strokes
        // where the photo is dark.
        EXPECT_GT(mean(results[0]), mean(plain) + 50);
        const auto dark = std::count_if(results[0].begin(), results[0].end(), [](std::uint8_t v) { return v < 96; });
        // The dark share, levels 0 to 95, is bounded on both sides: a blank white sheet fails the
        // lower limit and a mostly black one the upper. For 600 by 400 pixels, more than 2400 and
        // fewer than 120000 must be dark.
        EXPECT_GT(double(dark) / double(results[0].size()), 0.01);
        EXPECT_LT(double(dark) / double(results[0].size()), 0.5);
    }
}

} // namespace
