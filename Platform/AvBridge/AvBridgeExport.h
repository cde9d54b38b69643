/*
 * Exports the library's symbols while AvBridge_EXPORTS is defined, otherwise imports them.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef AvBridge_EXPORTS
#define AVBRIDGE_EXPORT ZANTRO_DECL_EXPORT
#else
#define AVBRIDGE_EXPORT ZANTRO_DECL_IMPORT
#endif
