/*
 * Switches between exporting and importing the module's symbols, depending on
 * VarnelDenoise_EXPORTS.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef VarnelDenoise_EXPORTS
#define VARNELDENOISE_EXPORT ZANTRO_DECL_EXPORT
#else
#define VARNELDENOISE_EXPORT ZANTRO_DECL_IMPORT
#endif
