#pragma once

#include <Neural/DownloadableResourse.h>
#include <Neural/NeuralResult.h>

#include <ProcIface/IDataVideo.h>
#include <ProcIface/IEffectFactory.h>

#include <CoreIface/IRefCountable.h>

#include <boost/intrusive_ptr.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Zantro::Proc::Neural {

class SettingsNeural;

// A loaded neural model: takes a frame and returns a typed result. Objects come from
// CreateNeural, configured; the caller owns them (through intrusive_ptr, or delete).
class NEURAL_EXPORT NeuralBase : public virtual IRefCountable
{
public:
    // Creates the resizer and colour-space converter that bring frames to the model's patch.
    explicit NeuralBase(const boost::intrusive_ptr<IEffectFactory>& effects);
    ~NeuralBase() override;

    NeuralBase(const NeuralBase&) = delete;
    NeuralBase& operator=(const NeuralBase&) = delete;

    // Runs the model on frame (any size and format the resizer and converter take; frame is
    // left as it is) and returns a new result for the caller to delete. Failures of the effects
    // and the runtime pass through; an output too short for the model's decoding throws
    // NeuralException ModelOutputTooShort.
    virtual NeuralResult* Process(boost::intrusive_ptr<IDataVideo>& frame);

    unsigned int AddRef() const override;
    unsigned int GetRefCount() const override;
    unsigned int Release() const override;

protected:
    // The runtime's outputs for frame brought to the patch size and the model's pixel format.
    // Without a loaded model throws NeuralException ModelLoadFailed.
    std::vector<std::vector<float>> ProcessImpl(boost::intrusive_ptr<IDataVideo>& frame);
    // Loads the model when the settings differ from the current ones (the layer list aside).
    // A model that cannot be loaded throws NeuralException ModelLoadFailed with the runtime's
    // message and leaves model and settings as they were, so a retry loads again.
    void SetSettings(const SettingsNeural& settings);
    // The model file of item beside the program, else in folder (empty: the downloadable-resources
    // "libraries" folder).
    // A file that is not there throws NeuralException ModelFileNotFound naming that path.
    static std::string GetModelPath(DownloadableResourse::Item item, const std::string& folder);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Proc::Neural
