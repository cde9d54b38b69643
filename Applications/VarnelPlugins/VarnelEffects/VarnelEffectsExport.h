/*
 * Marks the module's classes as exported while it is built, and as imported elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef VarnelEffects_EXPORTS
#define VARNELEFFECTS_EXPORT ZANTRO_DECL_EXPORT
#else
#define VARNELEFFECTS_EXPORT ZANTRO_DECL_IMPORT
#endif
