/*
 * Marks the library's classes as exported while it is built, imported elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef GeneralUsageBridge_EXPORTS
#define GENERALUSAGEBRIDGE_EXPORT ZANTRO_DECL_EXPORT
#else
#define GENERALUSAGEBRIDGE_EXPORT ZANTRO_DECL_IMPORT
#endif
