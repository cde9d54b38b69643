/*
 * Exports the library's symbols while QtPixmapUtil is built, otherwise imports them.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef QtPixmapUtil_EXPORTS
#define QTPIXMAPUTIL_EXPORT ZANTRO_DECL_EXPORT
#else
#define QTPIXMAPUTIL_EXPORT ZANTRO_DECL_IMPORT
#endif
