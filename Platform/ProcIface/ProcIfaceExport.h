/*
 * Exports marked symbols while the library is built and imports them elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef ProcIface_EXPORTS
#define PROCIFACE_EXPORT ZANTRO_DECL_EXPORT
#else
#define PROCIFACE_EXPORT ZANTRO_DECL_IMPORT
#endif
