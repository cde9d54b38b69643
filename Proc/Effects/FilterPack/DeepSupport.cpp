/*
 * Finds model files, runs a model once on a frame and supplies a progress controller that is never
 * null.
 */
#include "DeepSupport.h"

#include <Neural/NeuralBase.h>

#include <CoreIface/ProgressControllerStub.h>

namespace Zantro::Proc {

namespace {

struct ModelDeleter
{
    void operator()(Neural::NeuralBase* model) const { delete model; }
};

} // namespace

std::string DeepModelPath(const BaseSettingsNeural& settings, DownloadableResourse::Item item)
{
    // An empty path means that the item is not installed, and the folder from the settings is used
    // instead.
    const std::string installed = DownloadableResourse::GetInstalledPath(item);
    return installed.empty() ? settings.GetModelPath(DownloadableResourse::GetResourceName(item)) : installed;
}

std::unique_ptr<Neural::NeuralResult> RunNeural(Neural::NeuralType type, const std::string& folder,
                                                const FramePtr& frame)
{
    const std::unique_ptr<Neural::NeuralBase, ModelDeleter> model(Neural::CreateNeural(type, folder));
    if (!model)
        FILTERPACK_THROW("No model of kind " + std::to_string(int(type)));
    // The model gets a pointer of its own to work on, so the caller's const pointer cannot be
    // redirected to another frame.
    FramePtr input = frame;
    return std::unique_ptr<Neural::NeuralResult>(model->Process(input));
}

boost::intrusive_ptr<Core::IProgressController>
ProgressOrStub(const boost::intrusive_ptr<Core::IProgressController>& controller)
{
    return controller ? controller : Core::ProgressControllerStub::Create();
}

} // namespace Zantro::Proc
