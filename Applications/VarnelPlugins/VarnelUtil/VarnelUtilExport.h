/*
 * Exports the library's symbols while it is built and imports them elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef VarnelUtil_EXPORTS
#define VARNELUTIL_EXPORT ZANTRO_DECL_EXPORT
#else
#define VARNELUTIL_EXPORT ZANTRO_DECL_IMPORT
#endif
