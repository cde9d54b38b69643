/*
 * Exports the library's symbols while it is being built and imports them elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef AppTools_EXPORTS
#define APPTOOLS_EXPORT ZANTRO_DECL_EXPORT
#else
#define APPTOOLS_EXPORT ZANTRO_DECL_IMPORT
#endif
