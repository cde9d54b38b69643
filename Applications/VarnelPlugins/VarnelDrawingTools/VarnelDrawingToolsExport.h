/*
 * Exports the library's symbols while VarnelDrawingTools_EXPORTS is defined, otherwise imports
 * them.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef VarnelDrawingTools_EXPORTS
#define VARNELDRAWINGTOOLS_EXPORT ZANTRO_DECL_EXPORT
#else
#define VARNELDRAWINGTOOLS_EXPORT ZANTRO_DECL_IMPORT
#endif
