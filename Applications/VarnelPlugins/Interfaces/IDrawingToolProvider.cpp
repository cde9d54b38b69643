/*
 * Defines the virtual destructor, so deleting through the interface reaches the implementer's own
 * destructor.
 */
#include "IDrawingToolProvider.h"

namespace Zantro::Varnel {

IDrawingToolProvider::~IDrawingToolProvider() = default;

} // namespace Zantro::Varnel
