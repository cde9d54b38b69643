/*
 * Defines the shared settings key and the destructor; loading and saving are left to implementers.
 */
#include "IRestorable.h"

namespace Zantro::Varnel {

const std::string IRestorable::VALUE = "Value";

IRestorable::~IRestorable() = default;

} // namespace Zantro::Varnel
