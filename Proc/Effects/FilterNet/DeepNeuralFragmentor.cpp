/*
 * Tiled inference: a frame is converted, padded, cut, predicted patch by patch and stitched to its
 * own size again. SetSettings must run first, as it loads the network and sets up the converter,
 * cutter and pad from the same patch size, overlaps and crop. The stitcher is set up for each
 * frame instead, because it needs the frame's size. Patches are processed one after another, with
 * progress reported and a stop request checked after each.
 */
#include "DeepNeuralBase.h"
#include "DeepNeuralCreators.h"

#include <EffectParams/SettingsEffectCutter.h>
#include <EffectParams/SettingsEffectDeepNeuralFragmentor.h>
#include <EffectParams/SettingsEffectStitcher.h>
#include <Paramstore/SettingsEffectPad.h>

#include <CoreIface/Logging.h>
#include <CoreIface/ProgressControllerStub.h>

#include <glog/logging.h>

#include <cmath>

namespace Zantro::Proc::NN {

namespace {

// Runs a network of a fixed patch size over a frame of any size: the frame, grown by the crop
// margins, is cut into overlapping patches, each patch goes through the network, and the
// outputs are stitched back with the margins thrown away and the overlaps blended.
class DeepNeuralFragmentor final : public DeepNeuralBase<SettingsEffectDeepNeuralFragmentor>
{
public:
    // The base is constructed first, so Effects() can be used in these initializers. The stub lets
    // ProcessInternal report progress when no controller was set.
    DeepNeuralFragmentor(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
        : DeepNeuralBase(effects, frames),
          cutter_(Effects().CreateVarInputEffect(SettingsEffectCutter::CLASS_ID, ImplNames::DEFAULT)),
          pad_(Effects().CreateEffect(SettingsEffectPad::CLASS_ID, ImplNames::DEFAULT)),
          progress_(Core::ProgressControllerStub::Create()),
          stitcher_(Effects().CreateVarInputEffect(SettingsEffectStitcher::CLASS_ID, ImplNames::DEFAULT))
    {}

    // The network is loaded only for a new model part; overlaps and crop are taken either way.
    void SetSettings(const SettingsEffectDeepNeuralFragmentor& settings) override
    {
        // Seen as the base type, so that the comparison covers the model part and a new overlap or
        // crop alone does not reload the network.
        const BaseSettingsNeuralModel& current = Settings();
        const bool newModel = !IsConfigured() || !(current == settings);
        std::unique_ptr<NeuralModel> model = newModel ? LoadModel(settings) : nullptr;

        if (newModel)
            Converter().SetSettings(SettingsColorspaceConverter(PatchFormat(settings.GetNumChannels()), true));
        const CropInfo& c = settings.GetCropInfo();
        // The cutter's overlap includes the margins that the stitcher later removes. With patches
        // of 256, an overlap of 16 and margins of 8 on both sides, it is 32 and the step is 224;
        // cropped to 240, neighbours still overlap by 16.
        cutter_->SetSettings(SettingsEffectCutter(settings.GetPatchWidth(), settings.GetPatchHeight(),
                                                  settings.GetOverlapX() + int(c.left + c.right),
                                                  settings.GetOverlapY() + int(c.top + c.bottom)));
        // Mirrored margins give the patches at the frame's border picture content where the crop
        // falls.
        pad_->SetSettings(SettingsEffectPad(c, SettingsEffectPad::MODE_MIRROR));
        Commit(settings, std::move(model));
    }

    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override
    {
        progress_ = controller;
    }

protected:
    void ProcessInternal(FramePtr& frame) override
    {
        const SettingsEffectDeepNeuralFragmentor& s = Settings();
        const CropInfo& c = s.GetCropInfo();
        // Taken before padding, since the stitched size and the final region are both worked out
        // from the original size.
        const std::uint32_t w = frame->GetFrameInfo().width, h = frame->GetFrameInfo().height;

        // The caller's frame stays as given until the stitched result replaces it.
        FramePtr work = frame;
        Converter().Process(work);
        pad_->Process(work);
        std::vector<FramePtr> patches{work};
        cutter_->Process(patches);
        work.reset();

        const long long count = static_cast<long long>(patches.size());
        if (count == 0)
            ThrowEffectException("The cutter gave no patches");
        progress_->SetMaximum(count);
        progress_->SetProgress(0);
        const PixFmt format = PatchFormat(s.GetNumChannels());
        for (long long n = 0; n < count; ++n) {
            FramePtr& patch = patches[std::size_t(n)];
            const PlaneReadOnly plane = patch->GetConstPlane(0);
            const Prediction prediction = Model().Predict(plane.GetData(), std::uint64_t(plane.GetPitch()), {});
            FramePtr output = Frames().CreateFrameToOverwrite(format, patch->GetFrameInfo());
            WriteOutput(FirstOutput(prediction), output->GetPlane(0), s.GetNumChannels(), s.GetPatchWidth(),
                        s.GetPatchHeight());
            // The output takes its input's slot, so the stitcher receives the patches in the
            // cutter's order.
            patch = output;
            // On a stop, frame still points to the caller's picture, as it is replaced only after
            // stitching.
            if (progress_->CheckForStop())
                return;
            progress_->IncProgress(1);
            // Adding 0.49 before truncation rounds to the nearest percent, with exact halves going
            // down: 2 of 3 logs 67%, 1 of 8 logs 12%.
            VLOG(Core::LOG_LIFECYCLE) << n + 1 << " (" << count << "): "
                                      << static_cast<long long>(
                                             std::trunc(double(n + 1) * 100.0 / double(count) + 0.49))
                                      << "%";
        }

        // The stitcher is given the padded size but the overlap without margins. A frame 1000 wide
        // with margins of 8 is stitched as 1016, and the region set below starts at 8 and is 1000
        // wide.
        SettingsEffectStitcher stitch(int(w + c.left + c.right), int(h + c.top + c.bottom), s.GetOverlapX(),
                                      s.GetOverlapY());
        stitch.SetCropInfo(c);
        stitcher_->SetSettings(stitch);
        FramePtr result = stitcher_->Process(patches);
        result->SetRegion(c.left, c.top, w, h);
        frame = result;
    }

private:
    // Counts other than 1 map to BGR here; WriteOutput then refuses those that are not 3.
    static PixFmt PatchFormat(int channels) { return channels == 1 ? PIX_FMT_GRAY8 : PIX_FMT_BGR24; }

    const VarInputEffectPtr cutter_;
    const OneInputEffectPtr pad_;
    boost::intrusive_ptr<Core::IProgressController> progress_;
    const VarInputEffectPtr stitcher_;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> CreateDeepNeuralFragmentor(const EffectFactoryPtr& effects,
                                                                      const FrameFactoryPtr& frames)
{
    return new DeepNeuralFragmentor(effects, frames);
}

} // namespace Zantro::Proc::NN
