/*
 * Exports symbols while DataTools itself is built and imports them elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef DataTools_EXPORTS
#define DATATOOLS_EXPORT ZANTRO_DECL_EXPORT
#else
#define DATATOOLS_EXPORT ZANTRO_DECL_IMPORT
#endif
