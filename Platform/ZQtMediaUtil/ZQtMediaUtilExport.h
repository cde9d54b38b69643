/*
 * Makes ZQTMEDIAUTIL_EXPORT export symbols while the library itself builds and import them
 * elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef ZQtMediaUtil_EXPORTS
#define ZQTMEDIAUTIL_EXPORT ZANTRO_DECL_EXPORT
#else
#define ZQTMEDIAUTIL_EXPORT ZANTRO_DECL_IMPORT
#endif
