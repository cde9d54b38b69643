#pragma once

// The creators Registrator hands to the registrar; each effect's class is private to its source.

#include <ProcIface/EffectFrame.h>

namespace Zantro::Proc::NN {

boost::intrusive_ptr<IOneInputEffectVideo> CreateDeepNeuralFragmentor(const EffectFactoryPtr& effects,
                                                                      const FrameFactoryPtr& frames);
boost::intrusive_ptr<IOneInputEffectVideo> CreateDeepNeuralPredictor(const EffectFactoryPtr& effects,
                                                                     const FrameFactoryPtr& frames);
boost::intrusive_ptr<IOneInputEffectVideo> CreateDeepNeuralProcessor(const EffectFactoryPtr& effects,
                                                                     const FrameFactoryPtr& frames);

} // namespace Zantro::Proc::NN
