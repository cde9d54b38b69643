/*
 * Gives the factory interface its destructor, protected so that holders must go through reference
 * counting.
 */
#include "IPluginFactory.h"

namespace Zantro::Varnel {

IPluginFactory::~IPluginFactory() = default;

} // namespace Zantro::Varnel
