/*
 * Exports the module's classes when EffectParams_EXPORTS is defined, otherwise imports them.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef EffectParams_EXPORTS
#define EFFECTPARAMS_EXPORT ZANTRO_DECL_EXPORT
#else
#define EFFECTPARAMS_EXPORT ZANTRO_DECL_IMPORT
#endif
