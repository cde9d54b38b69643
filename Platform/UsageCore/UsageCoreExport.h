/*
 * Chooses export while the module itself is built, import for its users.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef UsageCore_EXPORTS
#define USAGECORE_EXPORT ZANTRO_DECL_EXPORT
#else
#define USAGECORE_EXPORT ZANTRO_DECL_IMPORT
#endif
