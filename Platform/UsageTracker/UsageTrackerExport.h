/*
 * Exports the module's symbols while UsageTracker_EXPORTS is defined, and imports them otherwise.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef UsageTracker_EXPORTS
#define USAGETRACKER_EXPORT ZANTRO_DECL_EXPORT
#else
#define USAGETRACKER_EXPORT ZANTRO_DECL_IMPORT
#endif
