/*
 * Exports the library's symbols while building it, imports them elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef VarnelPresetsUtil_EXPORTS
#define VARNELPRESETSUTIL_EXPORT ZANTRO_DECL_EXPORT
#else
#define VARNELPRESETSUTIL_EXPORT ZANTRO_DECL_IMPORT
#endif
