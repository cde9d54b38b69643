#include "DeepSupport.h"
#include "EffectCreators.h"

#include <EffectParams/SettingsEffectDeepEnhancer.h>
#include <EffectParams/SettingsEffectDeepNeuralProcessor.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <Paramstore/SettingsEffectImageBlender.h>

#include <algorithm>
#include <cstdint>

namespace {

using namespace Zantro;
using namespace Zantro::Proc;

constexpr int DARK_MEAN = 77;
constexpr int LEAST_OPACITY = 127;

// Enhances a photo by its brightness: a dark one with the general model, a hazy bright one
// with the dehazing model, any other bright one with the general model blended over it the
// weaker the brighter it is.
class DeepEnhancer final : public EffectBaseOneInput<SettingsEffectDeepEnhancer>
{
public:
    DeepEnhancer(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          converter_(Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT)),
          processor_(Effects().CreateEffect(SettingsEffectDeepNeuralProcessor::CLASS_ID, ImplNames::DEFAULT)),
          blender_(Effects().CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT))
    {}

    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override
    {
        progress_ = ProgressOrStub(controller);
    }

protected:
    // Converter and processor are configured on every path, so a frame never meets the format
    // or the model the previous one left.
    void ProcessImpl(FramePtr& frame) override
    {
        progress_->SetMaximum(0);
        const int mean = MeanBrightness(frame);
        const std::string& folder = GetSettings().GetModelPath();
        if (mean > DARK_MEAN && RunNeural(Neural::HazeDetector, folder, frame)->GetBool()) {
            Use(DownloadableResourse::DeepEnhancerSyth);
            processor_->Process(frame);
            return;
        }
        Use(DownloadableResourse::DeepEnhancerJedi);
        if (mean <= DARK_MEAN) {
            processor_->Process(frame);
            return;
        }

        converter_->SetSettings(SettingsColorspaceConverter(PIX_FMT_BGR24, true));
        converter_->Process(frame);
        FramePtr enhanced = frame->Clone(IDataVideo::CLONE_DEEP);
        processor_->Process(enhanced);
        SettingsEffectImageBlender blend;
        blend.SetAlpha(std::max(LEAST_OPACITY, int(255.0 - double(mean))));
        blender_->SetSettings(blend);
        blender_->Process(frame, enhanced);
    }

private:
    void Use(DownloadableResourse::Item model)
    {
        processor_->SetSettings(SettingsEffectDeepNeuralProcessor(DeepModelPath(GetSettings(), model)));
    }

    // The mean of the frame's grey levels, 0 .. 255; 0 for a frame without pixels.
    int MeanBrightness(const FramePtr& frame)
    {
        converter_->SetSettings(SettingsColorspaceConverter(PIX_FMT_GRAY8, true));
        FramePtr grey = frame->Clone(IDataVideo::CLONE_VIEW);
        converter_->Process(grey);
        const PlaneReadOnly plane = grey->GetConstPlane(0);
        const std::uint64_t count = std::uint64_t(plane.GetWidth()) * plane.GetHeight();
        if (count == 0)
            return 0;
        std::uint64_t sum = 0;
        for (std::uint32_t y = 0; y < plane.GetHeight(); ++y) {
            const std::uint8_t* row = plane.GetOffsetPtr(0, y);
            for (std::uint32_t x = 0; x < plane.GetWidth(); ++x)
                sum += row[x];
        }
        return int(std::uint8_t(sum / count));
    }

    const OneInputEffectPtr converter_;
    const OneInputEffectPtr processor_;
    const TwoInputEffectPtr blender_;
    boost::intrusive_ptr<Core::IProgressController> progress_ = ProgressOrStub(nullptr);
};

} // namespace

namespace Zantro::Proc {

OneInputEffectPtr CreateDeepEnhancer(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new DeepEnhancer(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
