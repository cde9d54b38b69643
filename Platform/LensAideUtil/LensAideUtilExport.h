/*
 * Exports the library's functions while building it, imports them elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef LensAideUtil_EXPORTS
#define LENSAIDEUTIL_EXPORT ZANTRO_DECL_EXPORT
#else
#define LENSAIDEUTIL_EXPORT ZANTRO_DECL_IMPORT
#endif
