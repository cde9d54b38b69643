/*
 * Gives the registrator interface its out-of-line virtual destructor; everything else is left to
 * the implementer.
 */
#include "IPluginFactoryRegistrator.h"

namespace Zantro::Varnel {

IPluginFactoryRegistrator::~IPluginFactoryRegistrator() = default;

} // namespace Zantro::Varnel
