/*
 * Exports the factory library's symbols in its own build and imports them elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef VarnelFactory_EXPORTS
#define VARNELFACTORY_EXPORT ZANTRO_DECL_EXPORT
#else
#define VARNELFACTORY_EXPORT ZANTRO_DECL_IMPORT
#endif
