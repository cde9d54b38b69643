/*
 * Replaces an image with a mask of its size in which a pixel holds either the foreground or the
 * background value from the settings. A frame passes through the neural model, whose float output
 * becomes a small grey frame; the resizer brings that to the image's dimensions and the cut is
 * made last. The second input is ignored. The resizer's settings persist between calls and follow
 * the image's frame info, while the model lives for a single call.
 */
#include "SegmentationBranches.h"

#include <EffectParams/SettingsEffectSegmentation.h>
#include <Neural/CreateNeural.h>
#include <Neural/NeuralResult.h>
#include <Paramstore/SettingsResizer.h>

#include <memory>
#include <string>

namespace {

using namespace Zantro;
using namespace Zantro::Proc;

constexpr int MAP_SIDE = 512;
// Model outputs from 229.5 / 255 up are foreground.
constexpr int THRESHOLD = 230;

struct ModelDeleter
{
    void operator()(Neural::NeuralBase* model) const { delete model; }
};

// The segmentation model's 512 x 512 map of foreground likelihoods, brought to the image and
// thresholded.
class AutoImpl final : public EffectBaseTwoInput<SettingsEffectSegmentation>
{
public:
    AutoImpl(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseTwoInput(std::move(effectFactory), std::move(frameFactory)),
          resizer_(Effects().CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT))
    {}

protected:
    void ProcessImpl(FramePtr& image, const ConstFramePtr&) override
    {
        const Conf::FrameInfo& info = image->GetFrameInfo();
        // Reconfigures the resizer only when the frame info changes. lastInfo_ is stored after
        // SetSettings, so if that throws, the next call tries again.
        if (!(info == lastInfo_)) {
            SettingsResizer resize;
            resize.SetOutputFrameInfo(info);
            resize.SetResizeMode(SettingsResizer::RESIZE_TO_FRAME);
            resize.SetCustomMode(SettingsResizer::CUSTOM_EXACT);
            resize.SetResizeMethod(SettingsResizer::METHOD_BILINEAR);
            resize.SetOddWidthAllowed(true);
            resize.SetOddHeightAllowed(true);
            resizer_->SetSettings(resize);
            lastInfo_ = info;
        }

        const SettingsEffectSegmentation& s = GetSettings();
        std::vector<float> map;
        {
            // The scope frees the result and then the model, in reverse order of declaration,
            // before the mask is built; map keeps its own values.
            const std::unique_ptr<Neural::NeuralBase, ModelDeleter> model(
                Neural::CreateNeural(Neural::Segmentation, s.GetModelPath()));
            // A separate handle: if Process puts another frame into it, image still refers to the
            // source.
            FramePtr input = image;
            const std::unique_ptr<Neural::NeuralResult> result(model->Process(input));
            map = result->GetFloatVectorResult();
        }
        // The loops below read 512 * 512 = 262144 values, so a shorter map would be read past its
        // end. Extra values are ignored.
        if (map.size() < std::size_t(MAP_SIDE) * MAP_SIDE)
            FILTERPACK_THROW("The segmentation model returned " + std::to_string(map.size()) + " values, not " +
                             std::to_string(MAP_SIDE * MAP_SIDE));

        FramePtr mask = Frames().CreateFrame(PIX_FMT_GRAY8, Conf::FrameInfo(MAP_SIDE, MAP_SIDE, 1, 1));
        {
            const PlaneWritable plane = mask->GetPlane(0);
            for (int y = 0; y < MAP_SIDE; ++y) {
                std::uint8_t* row = plane.GetOffsetPtr(0, std::size_t(y));
                for (int x = 0; x < MAP_SIDE; ++x) {
                    const float v = 255.0f * map[std::size_t(y) * MAP_SIDE + std::size_t(x)];
                    // The negated test sends NaN to 0 along with negative values, and the cap
                    // keeps the cast within a byte's range. An output of 0.5 gives 127.5, stored
                    // as 127.
                    row[x] = !(v > 0.0f) ? 0 : v >= 255.0f ? 255 : std::uint8_t(v);
                }
            }
        }
        resizer_->Process(mask);

        const std::uint8_t foreground = std::uint8_t(s.GetForeground());
        const std::uint8_t background = std::uint8_t(s.GetBackground());
        const PlaneWritable plane = mask->GetPlane(0);
        // Cutting after the resize keeps the mask two-valued: grey levels interpolated along an
        // edge fall to one side or the other.
        for (std::uint32_t y = 0; y < plane.GetHeight(); ++y) {
            std::uint8_t* row = plane.GetOffsetPtr(0, y);
            for (std::uint32_t x = 0; x < plane.GetWidth(); ++x)
                row[x] = row[x] < THRESHOLD ? background : foreground;
        }
        image = mask;
    }

private:
    const OneInputEffectPtr resizer_;
    Conf::FrameInfo lastInfo_{0, 0, 0, 0};
};

} // namespace

namespace Zantro::Proc {

TwoInputEffectPtr CreateAutoSegmentation(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new AutoImpl(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
