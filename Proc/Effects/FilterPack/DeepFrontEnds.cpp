/*
 * Four effects that differ only in their models share one template, which owns a neural processor
 * for each model. The constructor creates the processors, SetSettings tells each which model to
 * use, and ProcessImpl passes the frame through them in list order. The processors get their model
 * paths only in SetSettings, so that call has to come before the first frame. The concrete classes
 * supply the model list and say whether the caller's settings are kept.
 */
#include "DeepSupport.h"
#include "EffectCreators.h"

#include <EffectParams/SettingsEffectDeepDenoiser.h>
#include <EffectParams/SettingsEffectDeepMotionDeblurer.h>
#include <EffectParams/SettingsEffectDeepNeuralProcessor.h>
#include <EffectParams/SettingsEffectDeepRestorer.h>
#include <EffectParams/SettingsEffectDeepSuperResolutor.h>

#include <vector>

namespace {

using namespace Zantro;
using namespace Zantro::Proc;

// A model of the download table as a whole-frame processor runs it.
struct DeepModel
{
    // DeepModelPath combines this with the settings to find the model; the three numbers below go
    // unchanged into the processor's settings.
    DownloadableResourse::Item item;
    int channels;
    int widthLimit;
    int heightLimit;
};

// Runs whole-frame models one after the other on the frame, each from the settings' folder.
// The denoiser keeps default settings, as its callers have always read them back.
template <class S>
class DeepProcessorFrontEnd : public EffectBaseOneInput<S>
{
    using Base = EffectBaseOneInput<S>;

public:
    // The order of models is the order in which they run.
    DeepProcessorFrontEnd(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory, std::vector<DeepModel> models,
                          bool storesSettings)
        : Base(std::move(effectFactory), std::move(frameFactory)), models_(std::move(models)),
          storesSettings_(storesSettings)
    {
        // One processor per model at the same index, a pairing SetSettings relies on. The this->
        // is needed because the base class depends on the template parameter.
        for (std::size_t i = 0; i < models_.size(); ++i)
            processors_.push_back(
                this->Effects().CreateEffect(SettingsEffectDeepNeuralProcessor::CLASS_ID, ImplNames::DEFAULT));
    }

    // The processors are given their settings every time; when they load is theirs to decide.
    void SetSettings(const S& settings) override
    {
        if (storesSettings_)
            Base::SetSettings(settings);
        // The path is built from the argument, not from GetSettings(), so the models follow the
        // caller's folder even when the base was not given the settings.
        for (std::size_t i = 0; i < models_.size(); ++i) {
            const DeepModel& m = models_[i];
            processors_[i]->SetSettings(SettingsEffectDeepNeuralProcessor(m.channels, m.widthLimit, m.heightLimit,
                                                                          DeepModelPath(settings, m.item)));
        }
    }

    // The controller stays in this object and is not passed on to the processors.
    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override
    {
        progress_ = ProgressOrStub(controller);
    }

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        progress_->SetMaximum(0);
        // All processors share the one frame pointer, so each starts from what the previous one
        // left there. An exception ends the run before the later models.
        for (const OneInputEffectPtr& processor : processors_)
            processor->Process(frame);
    }

protected:
    // Protected, so outside code cannot destroy an object through a pointer to this template; it
    // serves as a base for the final classes below.
    ~DeepProcessorFrontEnd() override = default;

private:
    const std::vector<DeepModel> models_;
    // When false, the base never receives the caller's settings, and reading them back does not
    // show the folder in use.
    const bool storesSettings_;
    std::vector<OneInputEffectPtr> processors_;
    // ProcessImpl uses this without a null check, so both the initial value and the setter go
    // through ProgressOrStub.
    boost::intrusive_ptr<Core::IProgressController> progress_ = ProgressOrStub(nullptr);
};

// Denoises, then deblurs what the denoiser made; keeps default settings, as its callers read them.
class DeepDenoiser final : public DeepProcessorFrontEnd<SettingsEffectDeepDenoiser>
{
public:
    // Two entries make two processors, both set up from the same folder. Swapping the entries
    // would deblur the noisy frame first.
    DeepDenoiser(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : DeepProcessorFrontEnd(std::move(effectFactory), std::move(frameFactory),
                                {{DownloadableResourse::DeepDenoiser, 3, 3072, 3072},
                                 {DownloadableResourse::DeepDeblurer, 3, 3072, 3072}},
                                false)
    {}
};

// A single model, and the settings are stored, so callers read back what they set.
class DeepMotionDeblurer final : public DeepProcessorFrontEnd<SettingsEffectDeepMotionDeblurer>
{
public:
    DeepMotionDeblurer(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : DeepProcessorFrontEnd(std::move(effectFactory), std::move(frameFactory),
                                {{DownloadableResourse::DeepMotionDeblurer, 3, 4096, 4096}}, true)
    {}
};

// The whole-frame restorer is the pack named "DeepRestorerEntire"; "DeepRestorer" is the tiled one's.
class DeepRestorer final : public DeepProcessorFrontEnd<SettingsEffectDeepRestorer>
{
public:
    // The only model here set up with one channel; the others use three.
    DeepRestorer(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : DeepProcessorFrontEnd(std::move(effectFactory), std::move(frameFactory),
                                {{DownloadableResourse::DeepRestorerEntire, 1, 3072, 3072}}, true)
    {}
};

// Stores its settings and runs one model, with the same limits of 4096 as the motion deblurer.
class DeepSuperResolutor final : public DeepProcessorFrontEnd<SettingsEffectDeepSuperResolutor>
{
public:
    DeepSuperResolutor(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : DeepProcessorFrontEnd(std::move(effectFactory), std::move(frameFactory),
                                {{DownloadableResourse::DeepSuperResolutor, 3, 4096, 4096}}, true)
    {}
};

} // namespace

namespace Zantro::Proc {

// The classes above are local to this source file, so other code can create them only through
// these four functions. The new effect still needs SetSettings before it is used.
OneInputEffectPtr CreateDeepDenoiser(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new DeepDenoiser(effectFactory, frameFactory);
}

OneInputEffectPtr CreateDeepMotionDeblurer(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new DeepMotionDeblurer(effectFactory, frameFactory);
}

OneInputEffectPtr CreateDeepRestorer(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new DeepRestorer(effectFactory, frameFactory);
}

OneInputEffectPtr CreateDeepSuperResolutor(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new DeepSuperResolutor(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
