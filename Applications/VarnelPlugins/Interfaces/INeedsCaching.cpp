/*
 * Defines the virtual destructor, the one virtual function here; it makes the type polymorphic, so
 * dynamic_cast can test for the mark.
 */
#include "INeedsCaching.h"

namespace Zantro::Varnel {

INeedsCaching::~INeedsCaching() = default;

} // namespace Zantro::Varnel
