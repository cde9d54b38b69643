/*
 * Selects export while the library itself is built and import for its users.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef ZQtUtil_EXPORTS
#define ZQTUTIL_EXPORT ZANTRO_DECL_EXPORT
#else
#define ZQTUTIL_EXPORT ZANTRO_DECL_IMPORT
#endif
