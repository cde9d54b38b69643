/*
 * Exports the module's symbols in its own build and imports them elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef VarnelBorder_EXPORTS
#define VARNELBORDER_EXPORT ZANTRO_DECL_EXPORT
#else
#define VARNELBORDER_EXPORT ZANTRO_DECL_IMPORT
#endif
