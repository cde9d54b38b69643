/*
 * Defines the implementation names, whose text must match between registering and looking up an
 * effect.
 */
#include "ImplNames.h"

namespace Zantro {

const std::string ImplNames::DEFAULT = "DEFAULT";
const std::string ImplNames::ZANTRO = "ZANTRO";
const std::string ImplNames::STOCK = "STOCK";
const std::string ImplNames::NN = "NN";
const std::string ImplNames::PLATFORM = "PLATFORM";

} // namespace Zantro
