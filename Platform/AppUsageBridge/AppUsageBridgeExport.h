/*
 * Exports the library's symbols while AppUsageBridge_EXPORTS is defined, otherwise imports them.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef AppUsageBridge_EXPORTS
#define APPUSAGEBRIDGE_EXPORT ZANTRO_DECL_EXPORT
#else
#define APPUSAGEBRIDGE_EXPORT ZANTRO_DECL_IMPORT
#endif
