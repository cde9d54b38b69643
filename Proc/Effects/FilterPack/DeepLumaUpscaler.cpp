/*
 * Converts a frame to planar YUV 4:4:4, copies its first plane into a grey frame, runs a
 * one-channel neural processor on that and copies the answer back over the first plane. Two inner
 * effects, made once in the constructor, do the work. SetSettings gives both of them their
 * parameters, so it has to come before the first frame; until then they keep their defaults.
 */
#include "DeepSupport.h"
#include "EffectCreators.h"

#include <EffectParams/SettingsEffectDeepLumaUpscaler.h>
#include <EffectParams/SettingsEffectDeepNeuralProcessor.h>
#include <Paramstore/SettingsColorspaceConverter.h>

namespace {

using namespace Zantro;
using namespace Zantro::Proc;

// Sends the luma plane alone through a one-channel network: the frame comes back planar
// (PixFmt 5) with the network's output in plane 0 and its chroma as converted. The settings
// stay default, as its callers have always read them back.
class DeepLumaUpscaler final : public EffectBaseOneInput<SettingsEffectDeepLumaUpscaler>
{
public:
    DeepLumaUpscaler(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          converter_(Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT)),
          processor_(Effects().CreateEffect(SettingsEffectDeepNeuralProcessor::CLASS_ID, ImplNames::DEFAULT))
    {}

    void SetSettings(const SettingsEffectDeepLumaUpscaler& settings) override
    {
        converter_->SetSettings(SettingsColorspaceConverter(PIX_FMT_YUV444P, true));
        processor_->SetSettings(SettingsEffectDeepNeuralProcessor(
            1, 5168, 5168, DeepModelPath(settings, DownloadableResourse::DeepLumaUpscaler)));
    }

    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override
    {
        progress_ = ProgressOrStub(controller);
    }

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        progress_->SetMaximum(0);
        // Held by value, because the conversion on the next line may replace the frame that a
        // reference would point into.
        const Conf::FrameInfo info = frame->GetFrameInfo();
        converter_->Process(frame);
        FramePtr luma = Frames().CreateFrameToOverwrite(PIX_FMT_GRAY8, info);
        CopyPlane(frame->GetConstPlane(0), luma->GetPlane(0));
        processor_->Process(luma);
        // Read through luma again, since Process takes the pointer by reference and may have put
        // another frame there.
        CopyPlane(luma->GetConstPlane(0), frame->GetPlane(0));
    }

private:
    const OneInputEffectPtr converter_;
    const OneInputEffectPtr processor_;
    // Starts as the stub, so ProcessImpl can report without a null test even if no controller was
    // ever set.
    boost::intrusive_ptr<Core::IProgressController> progress_ = ProgressOrStub(nullptr);
};

} // namespace

namespace Zantro::Proc {

OneInputEffectPtr CreateDeepLumaUpscaler(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new DeepLumaUpscaler(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
