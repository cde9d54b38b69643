/*
 * Selects export or import linkage according to whether PrefsHub_EXPORTS is defined.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef PrefsHub_EXPORTS
#define PREFSHUB_EXPORT ZANTRO_DECL_EXPORT
#else
#define PREFSHUB_EXPORT ZANTRO_DECL_IMPORT
#endif
