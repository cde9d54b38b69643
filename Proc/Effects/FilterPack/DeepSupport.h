#pragma once

// What the deep effects share: the model files of the download table, one model run whose
// model and result are released on the way out, and the progress controller to report to.

#include "EffectBase.h"

#include <EffectParams/BaseSettingsNeural.h>
#include <Neural/CreateNeural.h>
#include <Neural/DownloadableResourse.h>
#include <Neural/NeuralResult.h>

#include <CoreIface/IProgressController.h>

#include <memory>
#include <string>

namespace Zantro::Proc {

// The model file of item beside the program, else in the folder of settings.
std::string DeepModelPath(const BaseSettingsNeural& settings, DownloadableResourse::Item item);

// The result of a model of type, loaded from folder, on frame (left as it is).
std::unique_ptr<Neural::NeuralResult> RunNeural(Neural::NeuralType type, const std::string& folder,
                                                const FramePtr& frame);

// controller, or one that takes every report when none was set.
boost::intrusive_ptr<Core::IProgressController>
ProgressOrStub(const boost::intrusive_ptr<Core::IProgressController>& controller);

} // namespace Zantro::Proc
